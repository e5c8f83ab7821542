#pragma once

#include <QString>
#include <QTemporaryDir>

#include <array>

// A store of generated moderators' answers for the benchmarks that search:
// eight forums, a tenth of the canned speeches with two subcategories, texts
// of 150 to 700 bytes of French with accents and markup, in Windows-1252 and
// UTF-8. The same store for the same count, written once per run.
namespace generatedstore {

inline constexpr std::array<const char *, 8> kForums = {
    "Accueil", "Aide technique", "Comptes", "Facturation", "Jeux", "Mod\u00e9ration", "Musique", "S\u00e9curit\u00e9"};

struct Store {
    QTemporaryDir dir;
    // The store's root, ending with a slash.
    QString root;
    qint64 textBytes = 0;
    int files = 0;
};

const Store &store(int cannedCount);

} // namespace generatedstore
