#include "Unit1.h"

#include "platform/FileError.h"

namespace {
const QString kSection = QStringLiteral("Tessaloquin");
}

QString TForm1::readSetting(const QString &key, const QString &defaultValue) const
{
    return ConfigIni->readString(kSection, key, defaultValue);
}

int TForm1::readSettingInteger(const QString &key, int defaultValue) const
{
    return ConfigIni->readInteger(kSection, key, defaultValue);
}

bool TForm1::settingExists(const QString &key) const
{
    return ConfigIni->valueExists(kSection, key);
}

// Settings are the window's state, not the user's text: a refused write is
// reported when writes begin to fail, and whatever asked for it goes on, so a
// program folder that cannot be written neither breaks start-up with a box
// per setting nor keeps the window from closing.
void TForm1::writeSetting(const QString &key, const QString &value)
{
    try {
        ConfigIni->writeString(kSection, key, value);
        m_settingsWriteFailing = false;
    } catch (const FileError &error) {
        if (!m_settingsWriteFailing)
            dialogs().showError(this, error.message());
        m_settingsWriteFailing = true;
    }
}

void TForm1::writeSettingInteger(const QString &key, int value)
{
    writeSetting(key, QString::number(value));
}
