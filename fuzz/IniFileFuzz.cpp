/*
 * Feeds arbitrary bytes to IniFile as a settings file and checks its reading and writing. Each run
 * overwrites one scratch file, reads the same key from every section found plus a fixed extra one,
 * then writes a new key into the first section. The values read before the write are compared with
 * those read after it, and no section may have vanished.
 */
#include "FuzzCheck.h"

#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const QString kKey = QStringLiteral("Langue");
const QString kWrittenKey = QStringLiteral("Fuzzed");
const QString kWrittenValue = QStringLiteral("written value");

QString scratchFile()
{
    // Static, so the process makes one folder and every run reuses the same path in it.
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("configuration.ini"));
}

} // namespace

// Any file can be read as settings, and a key written into it reads back
// without changing what the other keys read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = scratchFile();
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file opens");
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    IniFile ini(path);
    const QStringList fileSections = ini.sections();
    // The extra name keeps the list non-empty, so first() is valid even for an empty input.
    const QStringList sections = fileSections + QStringList{QStringLiteral("Tessaloquin")};
    QStringList before;
    for (const QString &section : std::as_const(sections)) {
        before.append(ini.readString(section, kKey));
        require(ini.readString(section, kKey).size() <= 2047, "values are cut at 2047 characters");
        require(ini.valueExists(section, kKey) || ini.readString(section, kKey, QStringLiteral("d")) == u'd',
                "a missing key reads as its default");
        ini.readInteger(section, kKey, 0);
    }

    ini.writeString(sections.first(), kWrittenKey, kWrittenValue);
    require(ini.readString(sections.first(), kWrittenKey) == kWrittenValue, "the written key reads back");
    for (qsizetype i = 0; i < sections.size(); ++i)
        require(ini.readString(sections[i], kKey) == before[i], "other keys keep their values");
    const QStringList after = ini.sections();
    for (const QString &section : fileSections)
        require(after.contains(section, Qt::CaseInsensitive), "every section stays");
    require(after.contains(sections.first(), Qt::CaseInsensitive), "the written section is there");
    return 0;
}
