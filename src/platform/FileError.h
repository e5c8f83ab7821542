#pragma once

#include <QString>

#include <stdexcept>

// A failed file or settings operation inside a command. The window's error
// boundary catches it, shows its message and lets the program go on.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    // "path: reason", the way the system words it.
    static FileError fromErrno(const QString &path, int errorNumber);

    QString message() const { return m_message; }

private:
    QString m_message;
};
