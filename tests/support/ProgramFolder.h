#pragma once

#include "Form1Driver.h"
#include "ScriptedDialogs.h"
#include "app/Unit1.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A temporary program folder for one test: a small language file, and room
// for a settings file and a store made by the test.
class TestProgramFolder
{
public:
    // With `languageFile` empty, a small fixture with the sections
    // "Français" and "Espagnol" is written.
    explicit TestProgramFolder(const QByteArray &languageFile = defaultLanguageFile());

    // The folder, with a trailing "/".
    QString path() const { return m_dir.path() + u'/'; }
    QString filePath(const QString &relative) const { return path() + relative; }

    void write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;
    bool exists(const QString &relative) const;
    void makeFolder(const QString &relative) const;
    void remove(const QString &relative) const;

    // Writes the settings file with these "key=value" lines.
    void writeSettings(const QStringList &lines) const;
    QString setting(const QString &key) const;

    static QByteArray defaultLanguageFile();

private:
    QTemporaryDir m_dir;
};

// A main window on a program folder, answering its dialogs from a script.
// The services outlive the window, as in the program.
struct TestWindow {
    TestWindow() = default;
    TestWindow(TestWindow &&) = default;
    // The window shown goes before the services it shows.
    TestWindow &operator=(TestWindow &&other) noexcept
    {
        form.reset();
        services = std::move(other.services);
        form = std::move(other.form);
        dialogs = other.dialogs;
        return *this;
    }

    std::unique_ptr<Services> services;
    std::unique_ptr<TForm1> form;
    ScriptedDialogs *dialogs = nullptr;

    TForm1 *operator->() const { return form.get(); }
    TForm1 *get() const { return form.get(); }
};

TestWindow openWindow(const TestProgramFolder &folder);
// With the system's own dialogs, for tests of the boxes themselves; `dialogs`
// is then null.
TestWindow openWindowWithRealDialogs(const TestProgramFolder &folder);
