#include "Unit1.h"

#include "SettingKeys.h"

#include "platform/FileError.h"

QString TForm1::readSetting(const TextSetting &key) const
{
    return ConfigIni->readString(QLatin1String(key.section), QLatin1String(key.name));
}

std::optional<int> TForm1::readSetting(const NumberSetting &key) const
{
    if (!settingExists(key))
        return key.defaultValue;
    const std::optional<int> stored =
        IniFile::parseInteger(ConfigIni->readString(QLatin1String(key.section), QLatin1String(key.name)));
    if (stored && key.inRange(*stored))
        return stored;
    return std::nullopt;
}

bool TForm1::settingExists(const NumberSetting &key) const
{
    return ConfigIni->valueExists(QLatin1String(key.section), QLatin1String(key.name));
}

// Settings are the window's state, not the user's text: a refused write is
// reported when writes begin to fail, and whatever asked for it goes on, so a
// program folder that cannot be written neither breaks start-up with a box
// per setting nor keeps the window from closing.
void TForm1::writeSetting(const char *section, const char *name, const QString &value)
{
    writeSettings([&] { ConfigIni->writeString(QLatin1String(section), QLatin1String(name), value); });
}

void TForm1::writeSettings(const std::function<void()> &write)
{
    try {
        write();
        m_settingsWriteFailing = false;
    } catch (const FileError &error) {
        if (!m_settingsWriteFailing)
            tell(error.message(), DialogType::Error);
        m_settingsWriteFailing = true;
    }
}

void TForm1::writeSetting(const TextSetting &key, const QString &value)
{
    writeSetting(key.section, key.name, value);
}

void TForm1::writeSettingInteger(const NumberSetting &key, int value)
{
    writeSetting(key.section, key.name, QString::number(value));
}

void TForm1::writeDefaultWhenMissing(const NumberSetting &key)
{
    if (key.defaultValue && !settingExists(key))
        writeSetting(key.section, key.firstWrittenAs ? key.firstWrittenAs : key.name, QString::number(*key.defaultValue));
}
