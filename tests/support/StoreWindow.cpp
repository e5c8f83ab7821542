/*
 * Sets up a store on disk, opens the main window on it, and lets tests act through the widgets and
 * check the resulting files. The store, the settings and the permissions are all in place before
 * the window opens. Failed preconditions end the run through qFatal.
 */
#include "StoreWindow.h"

#include "ReadOnlyFolder.h"
#include "platform/Controls.h"

#include <QDir>
#include <QtTest>

StoreWindow::StoreWindow(const QMap<QString, QByteArray> &extra)
{
    QMap<QString, QByteArray> files = {
        {QStringLiteral("Forum1/Aide.txt"), "Aide\r\nligne 2"},
        {QStringLiteral("Forum1/Bonjour.txt"), "Bonjour principal"},
        {QStringLiteral("Forum1/Bonjour.Court"), "Bonjour court"},
        {QStringLiteral("Forum1/Bonjour.Long"), "Bonjour long"},
        {QStringLiteral("Forum1/Merci.txt"), "Merci"},
        {QStringLiteral("Forum2/Salut.txt"), "Salut"},
    };
    // An extra file with the same path replaces the standard one, so passing "Forum1/Aide.txt"
    // changes its content.
    files.insert(extra);
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        m_folder.write(QStringLiteral("Canneds/") + file.key(), file.value());
    m_folder.writeSettings({QStringLiteral("Langue=Forum1"), QStringLiteral("Langue2=Fran\u00e7ais")});
    // Tests of read-only folders act as another user, who must reach the store.
    ReadOnlyFolder::openToEveryone(m_folder.path());

    m_window = openWindow(m_folder);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.form.get()))
        qFatal("the window did not show");
}

QString StoreWindow::setting(const QString &key) const
{
    // Without this wait, the file could still hold the value from before a background write.
    m_window.services->waitForSettingsWrites();
    return m_folder.setting(key);
}

QString StoreWindow::path(const QString &inStore) const
{
    return m_folder.filePath(QStringLiteral("Canneds/") + inStore);
}

QByteArray StoreWindow::file(const QString &inStore) const
{
    QFile file(path(inStore));
    // A file that exists but cannot be opened also gives "<missing>"; an empty file gives an empty
    // array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList StoreWindow::forumContents(const QString &forum) const
{
    QStringList contents;
    const QDir dir(path(forum));
    // Hidden and system entries are included, so a stray dot file left in the folder shows up in
    // comparisons.
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        contents << name + u'=' + QString::fromLatin1(file(forum + u'/' + name));
    return contents;
}

void StoreWindow::clickCanned(const QString &title)
{
    const QList<QListWidgetItem *> items = ui(m_window).Canned->findItems(title, Qt::MatchExactly);
    // Zero matches or duplicate titles both stop here, since the click would have no definite
    // target.
    if (items.size() != 1)
        qFatal("no single row %s", qPrintable(title));
    const QPoint centre = ui(m_window).Canned->visualItemRect(items.first()).center();
    QTest::mouseClick(ui(m_window).Canned->viewport(), Qt::LeftButton, {}, centre);
}

void StoreWindow::pick(DropDownList *list, const QString &entry)
{
    const int index = list->findText(entry, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0)
        qFatal("no entry %s", qPrintable(entry));
    list->setCurrentIndex(index);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so it is
    // emitted by hand, even when the entry was already current.
    emit list->activated(index);
}

void StoreWindow::answerPrompt(const QString &text)
{
    m_window.dialogs->promptAnswers.enqueue({text, true});
}

QStringList StoreWindow::entries(const DropDownList *list) const
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

QStringList StoreWindow::messages() const
{
    return m_window.dialogs->texts(ShownDialog::Message);
}
