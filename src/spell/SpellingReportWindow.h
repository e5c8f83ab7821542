#pragma once

#include "SpellingReport.h"

#include "i18n/UiTextKeys.h"
#include "platform/FileError.h"

#include <QFutureWatcher>
#include <QWidget>

#include <functional>

class MisspelledWordsModel;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeView;
class SpellingSession;

// The spelling report of a forum: every canned speech checked in the
// background, each misspelled word listed once with its count and the texts
// that hold it. Choosing a text asks the owner to open it; the word can be
// added to the personal list or ignored from here. It writes no text.
// Modeless; its owner keeps one and checks again with it.
class SpellingReportWindow : public QWidget
{
    Q_OBJECT
public:
    using TextLookup = std::function<QString(const UiTextKey &key)>;

    // Checks on `checking`, which outlives the window.
    SpellingReportWindow(SpellingSession &session, QThreadPool &checking, TextLookup lookup,
                         QWidget *parent = nullptr);
    ~SpellingReportWindow() override;

    // Shows the window and checks the forum's texts in `language`, once its
    // dictionary is loaded. A check under way stops first.
    void check(const QString &forum, const QString &forumFolder, const QString &language);
    // Stops the check under way, if any; the window says so.
    void stop();
    bool isChecking() const;
    // The forum checked last.
    QString forum() const { return m_forum; }
    void ApplyUITexts();

    QLabel *statusLine = nullptr;
    QProgressBar *progressBar = nullptr;
    QTreeView *wordList = nullptr;
    QListWidget *textList = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *ignoreButton = nullptr;

signals:
    // The user chose a text of `forum` that holds `word`.
    void textChosen(const QString &forum, const spellingreport::CannedPlace &place, const QString &word);
    // The personal list could not be written (why, in the system's words);
    // the word counts until the program closes.
    void personalListNotWritten(const FileError &error);
    // The report has been shown or the check stopped: for tests and the
    // benchmarks, which wait for it.
    void settled();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Stage { Idle, WaitingForDictionary, Checking, Shown, Stopped, NotChecked };

    QString LocalText(const UiTextKey &key) const;
    void startCheck();
    void dictionaryFailed(const QString &id);
    void showReport();
    void showStatus();
    void showTextsOf(int row);
    void chooseText(int textRow);
    // Adds the selected word to the personal list, or ignores it; it leaves
    // the report.
    void acceptSelectedWord(bool addToList);
    int selectedRow() const;

    SpellingSession &m_session;
    QThreadPool &m_checking;
    TextLookup m_lookup;
    MisspelledWordsModel *m_model = nullptr;
    QFutureWatcher<spellingreport::Report> m_watcher;
    spellingreport::Report m_report;
    Stage m_stage = Stage::Idle;
    QString m_forum;
    QString m_forumFolder;
    QString m_language;
};
