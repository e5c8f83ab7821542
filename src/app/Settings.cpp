#include "Unit1.h"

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

void TForm1::writeSetting(const QString &key, const QString &value)
{
    ConfigIni->writeString(kSection, key, value);
}

void TForm1::writeSettingInteger(const QString &key, int value)
{
    ConfigIni->writeInteger(kSection, key, value);
}
