#include "Unit1.h"

#include "SettingKeys.h"

#include "platform/FileError.h"

namespace {
const QString kSection = QStringLiteral("Tessaloquin");
}

QString TForm1::readSetting(const SettingKey &key, const QString &defaultValue) const
{
    return ConfigIni->readString(kSection, QLatin1String(key.name), defaultValue);
}

int TForm1::readSettingInteger(const SettingKey &key, int defaultValue) const
{
    return ConfigIni->readInteger(kSection, QLatin1String(key.name), defaultValue);
}

bool TForm1::settingExists(const SettingKey &key) const
{
    return ConfigIni->valueExists(kSection, QLatin1String(key.name));
}

// Settings are the window's state, not the user's text: a refused write is
// reported when writes begin to fail, and whatever asked for it goes on, so a
// program folder that cannot be written neither breaks start-up with a box
// per setting nor keeps the window from closing.
void TForm1::writeSetting(const SettingKey &key, const QString &value)
{
    try {
        ConfigIni->writeString(kSection, QLatin1String(key.name), value);
        m_settingsWriteFailing = false;
    } catch (const FileError &error) {
        if (!m_settingsWriteFailing)
            tell(error.message(), DialogType::Error);
        m_settingsWriteFailing = true;
    }
}

void TForm1::writeSettingInteger(const SettingKey &key, int value)
{
    writeSetting(key, QString::number(value));
}
