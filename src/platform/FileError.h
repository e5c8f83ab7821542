#pragma once

#include <QString>

#include <stdexcept>

// A failed file or settings operation inside a command. The window's error
// boundary catches it, shows its message and lets the program go on.
class FileError : public std::runtime_error
{
public:
    // Why it failed, as far as the user can act on it; Other leaves it to
    // the system's words.
    enum class Cause { Other, PermissionDenied, NoSpace, ReadOnlyFileSystem, FolderGone, NameTooLong, TooBig };

    explicit FileError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    // `reason` in the system's words (or the program's own, for a limit of its own).
    FileError(const QString &path, Cause cause, const QString &reason)
        : std::runtime_error((path + QStringLiteral(": ") + reason).toStdString()),
          m_message(path + QStringLiteral(": ") + reason), m_path(path), m_cause(cause), m_reason(reason) {}

    // "path: reason", the way the system words it; for what the user sees
    // of a known cause, see i18n/FailureText.h.
    static FileError fromErrno(const QString &path, int errorNumber);
    static Cause causeOf(int errorNumber);

    QString message() const { return m_message; }
    // Empty for a failure given only as a message.
    QString path() const { return m_path; }
    Cause cause() const { return m_cause; }
    // The system's own words for it, without the path.
    QString reason() const { return m_reason; }

private:
    QString m_message;
    QString m_path;
    Cause m_cause = Cause::Other;
    QString m_reason;
};
