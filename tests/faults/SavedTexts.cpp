/*
 * Builds texts from three numbers and reads those numbers back, so a checker can pass the result
 * of originOf to text() again and compare the whole content with what a file holds.
 */
#include "SavedTexts.h"

#include <QRegularExpression>

namespace savedtexts {

QString fileName(int file)
{
    return QStringLiteral("Texte%1.txt").arg(file);
}

QString text(int file, int round, int save)
{
    QString result = QStringLiteral("file %1 round %2 save %3\r\n").arg(file).arg(round).arg(save);
    // From a few bytes to some hundred kilobytes, so that writes take time.
    const int lines = (round * 7919 + save * 104729 + file * 31) % 3000;
    // Round 1, save 0, file 2 gives (7919 + 62) % 3000 = 1981 lines.
    for (int line = 0; line < lines; ++line)
        result += QStringLiteral("ligne %1 du texte %2, \u00e9crite puis r\u00e9crite\r\n").arg(line).arg(save);
    return result + QStringLiteral("fin");
}

std::optional<Origin> originOf(const QString &content)
{
    // The line end is part of the pattern, so a text cut within its first line yields nullopt.
    static const QRegularExpression firstLine(QStringLiteral("^file (\\d+) round (\\d+) save (\\d+)\r\n"));
    const QRegularExpressionMatch match = firstLine.match(content);
    if (!match.hasMatch())
        return std::nullopt;
    return Origin{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

} // namespace savedtexts
