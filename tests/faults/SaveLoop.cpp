#include "SavedTexts.h"

#include "platform/FileError.h"
#include "store/OpenText.h"

#include <QString>

#include <cstdio>

// Writes the texts of one round into a forum folder, file after file, through
// the open text as the editor writes a canned speech back, until it is killed.
// Usage: tq_save_loop FOLDER ROUND
int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int round = QString::fromLocal8Bit(argv[2]).toInt();
    QString typed;
    OpenText openText([] { return QStringLiteral("conflict"); }, [&typed] { return typed; });
    // A refused save ends the loop before the kill, which the test sees.
    try {
        for (int save = 0;; ++save) {
            const int file = save % savedtexts::kFiles;
            openText.open(folder, QStringLiteral("Forum"), savedtexts::fileName(file).chopped(4));
            typed = savedtexts::text(file, round, save);
            openText.markAsModified();
            if (const OpenText::Outcome outcome = openText.save(); outcome.failed())
                throw *outcome.failure;
            // Told once the first save is done, so that the kill that follows
            // falls among saves however slow the build is.
            if (save == 0) {
                std::puts("saving");
                std::fflush(stdout);
            }
        }
    } catch (const FileError &error) {
        std::fputs(qPrintable(error.message()), stderr);
        return 1;
    }
}
