#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

// The words the user taught the checker, shared by every forum and language:
// a UTF-8 file of one word a line, kept with the settings.
class PersonalWordList
{
public:
    static QString fileName() { return QStringLiteral("mots-personnels.txt"); }

    // Reads the list in `folder`; none there, or one that cannot be read, is
    // an empty list.
    explicit PersonalWordList(const QString &folder);

    const QSet<QString> &words() const { return m_words; }

    // Adds `word` to the file as it is now on disk. The word counts at once;
    // when the file cannot be written it still counts until the program
    // closes, and FileError says why. False for no word (blanks, too long).
    bool add(const QString &word);

    // What the file can hold on a line: no blank, no control character, not
    // empty, no longer than any word the checker asks about.
    static bool isStorable(QStringView word);

private:
    QString m_path;
    QSet<QString> m_words;
};
