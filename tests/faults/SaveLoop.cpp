#include "SavedTexts.h"

#include "platform/TextFile.h"

#include <QString>

#include <cstdio>

// Writes the texts of one round into a forum folder, file after file, the
// way the editor writes a canned speech back, until it is killed.
// Usage: tq_save_loop FOLDER ROUND
int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]) + u'/';
    const int round = QString::fromLocal8Bit(argv[2]).toInt();
    for (int save = 0;; ++save) {
        const int file = save % savedtexts::kFiles;
        textfile::save(folder + savedtexts::fileName(file), savedtexts::text(file, round, save));
        // Told once the first save is done, so that the kill that follows
        // falls among saves however slow the build is.
        if (save == 0) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
