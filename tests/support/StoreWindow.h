#pragma once

#include "ProgramFolder.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

class DropDownList;

// A shown main window on a temporary store, opened on the forum "Forum1":
//   Forum1: Aide.txt, Bonjour.txt with the subcategories Court and Long,
//           Merci.txt
//   Forum2: Salut.txt
// plus the `extra` files (paths under the store, with their content).
class StoreWindow
{
public:
    explicit StoreWindow(const QMap<QString, QByteArray> &extra = {});

    TForm1 *operator->() const { return m_window.form.get(); }
    ScriptedDialogs &dialogs() const { return *m_window.dialogs; }
    Services &services() const { return *m_window.services; }
    const TestProgramFolder &folder() const { return m_folder; }

    // A setting as the file has it once the writes left to the background
    // are done.
    QString setting(const QString &key) const;

    // Paths in the store, e.g. "Forum1/Aide.txt".
    QString path(const QString &inStore) const;
    // Content of a file of the store; "<missing>" when there is none.
    QByteArray file(const QString &inStore) const;
    // Every entry of a forum folder, "name=content", in name order.
    QStringList forumContents(const QString &forum = QStringLiteral("Forum1")) const;

    // Chooses a canned speech with the mouse, as the user does.
    void clickCanned(const QString &title);
    // Picks an entry of a drop-down list as the user does: the list reports
    // the entry once it is the current one.
    static void pick(DropDownList *list, const QString &entry);
    // The next prompt is validated with `text`.
    void answerPrompt(const QString &text);
    QStringList entries(const DropDownList *list) const;
    QStringList messages() const;

private:
    TestProgramFolder m_folder;
    TestWindow m_window;
};
