#pragma once

#include <QString>

// Makes a folder read-only for the file operations of this thread while the
// guard lives. Root passes every permission check, so as root the thread
// meanwhile accesses files as the user nobody (setfsuid: file access only, this
// thread only); the folders above must let that user through.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // Whether making an entry in the folder really fails now; a test that
    // relies on the fault checks this first.
    bool refusesWrites() const;

    // Lets every user read and go through `folder` and every folder in it.
    static void openToEveryone(const QString &folder);

private:
    QString m_folder;
    bool m_asNobody = false;
};
