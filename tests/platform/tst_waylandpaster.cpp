/*
 * Checks what the Wayland paster reports for each way its key-sending program can behave. Every
 * row puts a script, or a path where nothing exists, in the sender's place, runs one paste and
 * compares the outcome. A sender that works also leaves its arguments in a file, which shows what
 * it was asked to press.
 */
#include "platform/WaylandPaster.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The paste key sender, replaced by small scripts that stand for wtype: one
// that sends, one refused by the compositor, one that never ends. The real
// wtype on a real compositor is the Wayland end-to-end test's.
class WaylandPasterTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void theWindowIsNotKnown();
    void outcomeOfTheKeySender_data();
    void outcomeOfTheKeySender();

private:
    QString script(const QString &name, const QByteArray &body) const;

    std::unique_ptr<QTemporaryDir> m_folder;
};

void WaylandPasterTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

QString WaylandPasterTest::script(const QString &name, const QByteArray &body) const
{
    const QString path = m_folder->filePath(name);
    QFile file(path);
    // QVERIFY returns without a value, which does not fit a function that returns a path, so a
    // failure ends the run.
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body + '\n') < 0)
        qFatal("cannot write %s", qPrintable(path));
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void WaylandPasterTest::theWindowIsNotKnown()
{
    WaylandPaster paster;
    QVERIFY(!paster.activeWindow().has_value());
}

void WaylandPasterTest::outcomeOfTheKeySender_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Paster::Outcome>("outcome");
    // printf repeats its format for each argument, so each is followed by a blank. "$0" is the
    // script's own path, which puts the file beside it.
    QTest::newRow("sent") << QStringLiteral("sends") << QByteArray("printf '%s ' \"$@\" >\"$0.arguments\"")
                          << Paster::Outcome::Pasted;
    QTest::newRow("missing") << QString() << QByteArray() << Paster::Outcome::CopiedNoKeySender;
    QTest::newRow("refused") << QStringLiteral("refused")
                             << QByteArray("echo 'Compositor does not support the virtual keyboard protocol' >&2; exit 1")
                             << Paster::Outcome::CopiedNoKeySender;
    // With exec the sleep takes the shell's place, so ending the sender's process ends the sleep
    // too.
    QTest::newRow("never ends") << QStringLiteral("hangs") << QByteArray("exec sleep 600")
                                << Paster::Outcome::CopiedNoKeySender;
}

void WaylandPasterTest::outcomeOfTheKeySender()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, body);
    QFETCH(Paster::Outcome, outcome);
    const QString sender = name.isEmpty() ? m_folder->filePath(QStringLiteral("absent")) : script(name, body);
    // A short bound: the hanging sender must be given up, whatever the machine.
    WaylandPaster paster(sender, name == u"hangs" ? 300 : 30000);
    QCOMPARE(paster.paste(std::nullopt, 0), outcome);
    if (outcome == Paster::Outcome::Pasted) {
        QFile arguments(sender + QStringLiteral(".arguments"));
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        // Control goes down, v is typed, and Control is let go again; without the last part it
        // would stay pressed.
        QCOMPARE(arguments.readAll(), QByteArray("-M ctrl v -m ctrl "));
    }
}

QTEST_GUILESS_MAIN(WaylandPasterTest)
#include "tst_waylandpaster.moc"
