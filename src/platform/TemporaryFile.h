#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>

namespace fileio {

// How every temporary file is named: this prefix, then ten letters or digits.
inline constexpr char kTemporaryPrefix[] = "~tessaloquin-";
inline constexpr int kTemporaryRandomLength = 10;

// The file a save is written to before it takes its target's place. Its name
// ("~tessaloquin-" and ten letters) holds no dot, so no listing of the store
// can ever take a leftover of a killed save for a canned speech (".txt") or a
// subcategory ("title.name"). It is never more open than the file it is to
// become: it has the mode of the file it replaces from the start, and a new
// file is readable by its owner only until its bytes are on disk.
class TemporaryFile
{
public:
    // `targetMode`: the mode of the file it replaces, none for a new file.
    TemporaryFile(const QString &folder, std::optional<mode_t> targetMode);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    // Why it could not be made.
    int error() const { return m_error; }
    QByteArray path() const { return m_path; }

    // Each false with errno set.
    bool write(const QByteArray &bytes);
    // Gives the file its final mode and puts its bytes on disk.
    bool finish();

    // Another entry has taken the name or the file went under another one:
    // nothing is removed at the end.
    void release() { m_owned = false; }

    // A name of the same kind in `folder`, free when it was drawn.
    static QByteArray drawName(const QString &folder);

private:
    QByteArray m_path;
    int m_descriptor = -1;
    int m_error = 0;
    bool m_owned = true;
    std::optional<mode_t> m_targetMode;
};

} // namespace fileio
