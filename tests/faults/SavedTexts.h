#pragma once

#include <QString>

#include <optional>

// The texts that the save loop writes, one per file, round and save number.
// Each names itself on its first line and has a length of its own, so a file
// tells which text it should hold and a cut one never passes for whole.
namespace savedtexts {

constexpr int kFiles = 6;

QString fileName(int file);
QString text(int file, int round, int save);

struct Origin {
    int file;
    int round;
    int save;
};
// Which text `content` claims to be, read from its first line.
std::optional<Origin> originOf(const QString &content);

} // namespace savedtexts
