/*
 * Writes a store of generated French canned speeches to disk and keeps it for later calls with the
 * same count. A single random generator with a fixed seed decides words, markup, lengths and
 * encodings, so one draw added or moved changes everything generated after it. Each text is made
 * in UTF-8, encoded just before it is written, and then counted in the store's totals.
 */
#include "GeneratedStore.h"

#include "platform/TextCodec.h"
#include "store/CannedFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace generatedstore {

namespace {

// Words of moderators' answers, the frequent ones first.
const char *const kWords[] = {
    "le", "la", "de", "et", "les", "des", "un", "une", "vous", "à", "est", "pour", "votre", "en", "que", "qui",
    "pas", "sur", "dans", "il", "ne", "avec", "ce", "merci", "bonjour", "forum", "message", "sujet", "réponse",
    "compte", "mot", "passe", "règles", "modération", "été", "élève", "déjà", "très", "après", "où", "même",
    "problème", "question", "téléchargement", "connexion", "adresse", "courriel", "navigateur", "paramètres",
    "profil", "pseudo", "avatar", "signature", "facture", "paiement", "abonnement", "remboursement", "commande",
    "livraison", "délai", "bloqué", "depuis", "hier", "aujourd'hui", "demain", "semaine", "jeu", "partie",
    "serveur", "mise à jour", "mot de passe", "règles du forum", "version", "fichier", "image", "lien", "page",
    "catégorie", "section",
    "publication", "commentaire", "avertissement", "bannissement", "spam", "publicité", "doublon", "titre",
    "clair", "précis", "détaillé", "écrire", "lire", "consulter", "vérifier", "réessayer", "redémarrer",
    "effacer", "cache", "cookies", "sécurité", "confidentialité", "données", "personnelles", "équipe",
    "disposition", "patience", "compréhension", "cordialement", "n'hésitez", "contacter", "support",
    "musique", "album", "concert", "fête", "noël", "hôpital", "forêt", "garçon", "cœur", "œuvre", "naïf",
    "façon", "reçu", "général", "intérêt", "être", "avoir", "faire", "pouvoir", "falloir", "voir"};


class TextMaker
{
public:
    std::string sentence()
    {
        std::string text;
        const int words = 6 + int(m_random() % 10);
        for (int i = 0; i < words; ++i) {
            std::string word = pickWord();
            // Only an ASCII letter is raised: "été" starts with a two-byte character and stays as
            // it is. Done before the markup, so that the word is capitalised and not its tag.
            if (i == 0 && word[0] >= 'a' && word[0] <= 'z')
                word[0] = char(word[0] - 'a' + 'A');
            // One draw for all the tags, so a word gets one at most: 0 to 3 bold, 4 a colour, 5 a
            // link, the other 94 in 100 none.
            const unsigned markup = m_random() % 100;
            if (markup < 4)
                word = "[b]" + word + "[/b]";
            else if (markup == 4)
                word = "[color=#c00000]" + word + "[/color]";
            else if (markup == 5)
                word = "[url=https://forum.example.org/viewtopic.php?t=" + std::to_string(m_random() % 100000) + "]"
                       + word + "[/url]";
            text += (i ? " " : "") + word;
        }
        return text + (m_random() % 5 == 0 ? " ?" : ".");
    }

    // About `size` bytes of text in paragraphs, CR LF between lines.
    std::string text(size_t size)
    {
        std::string text;
        // The size is checked between sentences, so a text ends past it by up to a sentence and
        // its separator.
        while (text.size() < size)
            text += sentence() + (m_random() % 3 == 0 ? "\r\n\r\n" : " ");
        return text;
    }

    // The number keeps titles distinct within a store when the same two words are drawn again.
    std::string title(int number)
    {
        std::string title = pickWord() + " " + pickWord();
        return title + " " + std::to_string(number);
    }

    // From 150 to 699 bytes.
    size_t textSize() { return 150 + m_random() % 550; }
    bool inUtf8() { return m_random() % 10 < 3; }

private:
    // Frequent words come up more: the rank of a word is drawn by a power law.
    std::string pickWord()
    {
        const size_t count = std::size(kWords);
        const double u = double(m_random()) / double(std::mt19937::max());
        // Cubing favours low ranks: half the draws have u under 0.5, thus fall in the first eighth
        // of the list. When u is exactly 1 the product equals the count, which the minimum brings
        // back to the last word.
        return kWords[std::min(count - 1, size_t(double(count) * u * u * u))];
    }

    std::mt19937 m_random{20240611};
};

void writeFile(const QString &path, const std::string &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

const Store &store(int cannedCount)
{
    // Entries are never removed, so a returned reference stays valid until the program exits.
    static std::map<int, std::unique_ptr<Store>> made;
    std::unique_ptr<Store> &store = made[cannedCount];
    if (store)
        return *store;
    store = std::make_unique<Store>();
    store->root = store->dir.path() + QStringLiteral("/Canneds/");
    TextMaker maker;
    const auto write = [&](const QString &path) {
        const std::string utf8 = maker.text(maker.textSize());
        // The words use only letters that Windows-1252 has, "œ" included. An "é" takes one byte
        // there and two in UTF-8, and textBytes counts the bytes as written.
        const std::string bytes = maker.inUtf8() ? utf8 : textcodec::encode(utf8, textcodec::Encoding::Windows1252);
        writeFile(path, bytes);
        store->textBytes += qint64(bytes.size());
        ++store->files;
    };
    // The count must be a positive multiple of the number of forums, or the index below leaves the
    // list. With eight forums, 10,000 gives 1,250 each, and i = 1,250 opens the second.
    const int perForum = cannedCount / int(kForums.size());
    for (int i = 0; i < cannedCount; ++i) {
        const QString forum = store->root + QString::fromUtf8(kForums[i / perForum]);
        QDir().mkpath(forum);
        const QString title = QString::fromStdString(maker.title(i));
        write(store::CannedFile({}, title).pathIn(forum));
        // Two more files under the same title for one in ten: a count of 10,000 makes 12,000
        // files.
        if (i % 10 == 0) {
            write(store::CannedFile({}, title, QStringLiteral("Court")).pathIn(forum));
            write(store::CannedFile({}, title, QStringLiteral("Long")).pathIn(forum));
        }
    }
    return *store;
}

} // namespace generatedstore
