#pragma once

#include <QString>

// A caption as it is read aloud: "&Yes" shows as "Yes" with Y underlined and
// is read "Yes"; "&&" shows one "&".
inline QString withoutMnemonic(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype k = 0; k < caption.size(); ++k) {
        if (caption[k] == u'&' && k + 1 < caption.size())
            ++k;
        plain.append(caption[k]);
    }
    return plain;
}
