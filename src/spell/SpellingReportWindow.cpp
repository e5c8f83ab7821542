/*
 * Shows the misspelled words of one forum beside the texts that hold the selected word, and lets
 * the user accept a word or open a text. check() starts a run by asking the session for the
 * dictionary; startCheck() launches the background job once it is ready, and showReport() takes
 * the result. m_stage tells how far the run has come, and showStatus() sets the status line, the
 * bar and the buttons from it, so it must follow a change of stage or of rows. Signals can arrive
 * late, so their handlers look at m_stage first. settled() marks the end of a run, whether
 * reported, stopped or impossible.
 */
#include "SpellingReportWindow.h"

#include "MisspelledWordsModel.h"
#include "SpellingSession.h"
#include "platform/FileError.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// A text of the language file with "%1" in it, filled with `value`.
QString filled(const QString &text, const QString &value)
{
    // QString::arg() warns about a text with no marker: a translation without "%1" is shown as it
    // stands.
    return text.contains(QLatin1String("%1")) ? text.arg(value) : text;
}

QString shownName(const spellingreport::CannedPlace &place)
{
    return place.isSubcat() ? place.title() + QStringLiteral(" \u203A ") + place.subcat() : place.title();
}

} // namespace

SpellingReportWindow::SpellingReportWindow(SpellingSession &session, QThreadPool &checking, TextLookup lookup,
                                           QWidget *parent)
    : QWidget(parent, Qt::Window), m_session(session), m_checking(checking), m_lookup(std::move(lookup))
{
    setObjectName(QStringLiteral("SpellingReportWindow"));
    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    statusLine->setWordWrap(true);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->hide();

    m_model = new MisspelledWordsModel(this);
    wordList = new QTreeView(this);
    wordList->setObjectName(QStringLiteral("wordList"));
    wordList->setModel(m_model);
    wordList->setRootIsDecorated(false);
    // Rows are all alike: a report of thousands of words draws at once.
    wordList->setUniformRowHeights(true);
    wordList->setSelectionMode(QAbstractItemView::SingleSelection);
    wordList->header()->setStretchLastSection(false);
    wordList->header()->setSectionResizeMode(MisspelledWordsModel::WordColumn, QHeaderView::Stretch);
    // Fitted to its contents, the column would measure every row.
    wordList->header()->setSectionResizeMode(MisspelledWordsModel::CountColumn, QHeaderView::Fixed);
    // Room for a count of seven digits in the list's own font.
    wordList->header()->resizeSection(MisspelledWordsModel::CountColumn,
                                      wordList->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));

    textList = new QListWidget(this);
    textList->setObjectName(QStringLiteral("textList"));
    textList->setUniformItemSizes(true);

    addButton = new QPushButton(this);
    addButton->setObjectName(QStringLiteral("addButton"));
    ignoreButton = new QPushButton(this);
    ignoreButton->setObjectName(QStringLiteral("ignoreButton"));

    auto *lists = new QHBoxLayout;
    lists->addWidget(wordList, 1);
    lists->addWidget(textList, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(ignoreButton);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(statusLine);
    layout->addWidget(progressBar);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    // Measured in the font's own units, about 90 characters by 30 lines, so the window grows with
    // the text size.
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 30);

    // Connected once for the window's life: the watcher stays, and startCheck() puts a new future
    // into it for each run.
    connect(&m_watcher, &QFutureWatcherBase::progressRangeChanged, progressBar, &QProgressBar::setRange);
    connect(&m_watcher, &QFutureWatcherBase::progressValueChanged, progressBar, &QProgressBar::setValue);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &SpellingReportWindow::showReport);
    // The dictionary announced may be another language's, or arrive after a stop: only the one
    // being waited for starts the check.
    connect(&m_session, &SpellingSession::dictionaryReady, this, [this](const QString &id) {
        if (m_stage == Stage::WaitingForDictionary && id == m_language)
            startCheck();
    });
    connect(&m_session, &SpellingSession::dictionaryFailed, this, &SpellingReportWindow::dictionaryFailed);
    // The selection model comes with the model, so this has to follow setModel(), which would
    // replace it.
    connect(wordList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showTextsOf(current.row()); });
    // A word chosen opens the first text that holds it.
    connect(wordList, &QTreeView::activated, this, [this] { chooseText(0); });
    connect(textList, &QListWidget::activated, this, [this](const QModelIndex &index) { chooseText(index.row()); });
    connect(addButton, &QPushButton::clicked, this, [this] { acceptSelectedWord(true); });
    connect(ignoreButton, &QPushButton::clicked, this, [this] { acceptSelectedWord(false); });
    // Last, because it ends in showStatus(), which uses the labels, bar and buttons made above.
    ApplyUITexts();
}

SpellingReportWindow::~SpellingReportWindow()
{
    // The check runs on copies of all it reads; it need not be waited for.
    m_watcher.cancel();
}

void SpellingReportWindow::check(const QString &forum, const QString &forumFolder, const QString &language)
{
    // Comes before the fields change: if a run is still going, its settled() is emitted while they
    // describe the former forum.
    stop();
    m_forum = forum;
    m_forumFolder = forumFolder;
    m_language = language;
    m_model->setEntries({});
    textList->clear();
    setWindowTitle(filled(LocalText(uitext::OrthoTitre), m_forum));
    // A window the user has open stays where they put it.
    if (!isVisible() && parentWidget())
        windowplacement::centreOnOwner(this, parentWidget());
    show();
    raise();
    activateWindow();
    // Ready starts the job at once; Loading leaves it to dictionaryReady or dictionaryFailed. The
    // other three share one stage, and showStatus() asks the session again which of them to
    // explain.
    switch (m_session.request(language)) {
    case DictionaryState::Ready:
        startCheck();
        return;
    case DictionaryState::Loading:
        m_stage = Stage::WaitingForDictionary;
        break;
    case DictionaryState::Off:
    case DictionaryState::Missing:
    case DictionaryState::Unreadable:
        m_stage = Stage::NotChecked;
        break;
    }
    showStatus();
    // No job and no awaited dictionary will end this run later, so it ends here.
    if (m_stage == Stage::NotChecked)
        emit settled();
}

void SpellingReportWindow::stop()
{
    // With no run under way nothing changes: a finished report keeps its stage, and settled() is
    // not emitted twice.
    if (!isChecking())
        return;
    m_watcher.cancel();
    // Leaving Checking makes showReport() ignore the finished signal that the cancelled job still
    // sends.
    m_stage = Stage::Stopped;
    showStatus();
    emit settled();
}

bool SpellingReportWindow::isChecking() const
{
    return m_stage == Stage::WaitingForDictionary || m_stage == Stage::Checking;
}

void SpellingReportWindow::ApplyUITexts()
{
    // Before the first check() there is no forum to name in the title.
    if (!m_forum.isEmpty())
        setWindowTitle(filled(LocalText(uitext::OrthoTitre), m_forum));
    m_model->setHeaders(LocalText(uitext::OrthoMot), LocalText(uitext::OrthoNombre));
    textList->setToolTip(LocalText(uitext::OrthoTextes));
    addButton->setText(LocalText(uitext::AjouterAuDictionnaire));
    ignoreButton->setText(LocalText(uitext::IgnorerMot));
    showStatus();
}

void SpellingReportWindow::closeEvent(QCloseEvent *event)
{
    // A closed window leaves no job running for it; a report already shown is kept.
    stop();
    QWidget::closeEvent(event);
}

void SpellingReportWindow::keyPressEvent(QKeyEvent *event)
{
    // Goes through close(), so Escape stops a running check just as the window's button does.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

QString SpellingReportWindow::LocalText(const UiTextKey &key) const
{
    return m_lookup(key);
}

void SpellingReportWindow::startCheck()
{
    // Set before the future is handed over, since showReport() accepts a result in this stage
    // only.
    m_stage = Stage::Checking;
    // An empty range shows a busy bar until the job knows how many texts there are.
    progressBar->setRange(0, 0);
    progressBar->show();
    showStatus();
    // Setting a new future also drops the former one, whose signals no longer reach the window.
    m_watcher.setFuture(spellingreport::startForum(m_checking, m_forumFolder, m_session.wordCheck(m_language)));
}

void SpellingReportWindow::dictionaryFailed(const QString &id)
{
    // Only the dictionary this run waits for can end it; a failure for another language is not its
    // concern.
    if (m_stage != Stage::WaitingForDictionary || id != m_language)
        return;
    m_stage = Stage::NotChecked;
    showStatus();
    emit settled();
}

void SpellingReportWindow::showReport()
{
    // A stopped check's end, or that of one replaced since.
    if (m_stage != Stage::Checking || m_watcher.isCanceled() || m_watcher.future().resultCount() == 0)
        return;
    // Stored before the first row is selected below: selecting it calls showTextsOf(), which looks
    // up the places in m_report.
    m_report = m_watcher.result();
    m_stage = Stage::Shown;
    m_model->setEntries(m_report.words);
    if (m_model->rowCount() > 0)
        wordList->setCurrentIndex(m_model->index(0, 0));
    showStatus();
    emit settled();
}

void SpellingReportWindow::showStatus()
{
    progressBar->setVisible(m_stage == Stage::Checking);
    // Goes by the rows left, not by the report as it came: once the last word is accepted, the
    // buttons go grey and the line says that there are none.
    const bool listed = m_stage == Stage::Shown && m_model->rowCount() > 0;
    addButton->setEnabled(listed);
    ignoreButton->setEnabled(listed);
    QStringList status;
    switch (m_stage) {
    case Stage::Idle:
        break;
    case Stage::WaitingForDictionary:
        status << LocalText(uitext::OrthoChargement);
        break;
    case Stage::Checking:
        status << LocalText(uitext::OrthoVerification);
        break;
    case Stage::Shown:
        // The number is of different words still listed, not of their occurrences: a word met 12
        // times counts as one.
        status << (listed ? filled(LocalText(uitext::OrthoResultat), QString::number(m_model->rowCount()))
                          : LocalText(uitext::OrthoAucune));
        // Added after the result, so that a report with no misspelled word does not hide that some
        // files were not checked.
        if (!m_report.unreadable.isEmpty())
            status << filled(LocalText(uitext::ChercherIllisibles), QString::number(m_report.unreadable.size()));
        break;
    case Stage::Stopped:
        status << LocalText(uitext::OrthoInterrompue);
        break;
    case Stage::NotChecked: {
        // Missing and Unreadable name the package to install; any other state gets the text for
        // checking turned off.
        const DictionaryState state = m_session.state(m_language);
        const QString package = Dictionaries::packageFor(m_language);
        status << (state == DictionaryState::Missing      ? filled(LocalText(uitext::DictionnaireAbsent), package)
                   : state == DictionaryState::Unreadable ? filled(LocalText(uitext::DictionnaireIllisible), package)
                                                          : LocalText(uitext::OrthoDesactivee));
        break;
    }
    }
    statusLine->setText(status.join(QStringLiteral(" \u2014 ")));
}

void SpellingReportWindow::showTextsOf(int row)
{
    textList->clear();
    // An invalid index has row -1: this is what arrives when the word list loses its current row.
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Added in the order of entry.texts, which chooseText() relies on: a row of this list is an
    // index into that one.
    for (const QString &id : m_model->entryAt(row).texts)
        textList->addItem(shownName(m_report.places.value(id)));
    textList->setCurrentRow(0);
}

void SpellingReportWindow::chooseText(int textRow)
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const spellingreport::Entry &entry = m_model->entryAt(row);
    // Activating a word passes 0, its first text; activating a text passes that text's own row.
    if (textRow < 0 || textRow >= entry.texts.size())
        return;
    emit textChosen(m_forum, m_report.places.value(entry.texts[textRow]), entry.word);
}

// The row leaves the list before the word is saved and does not come back if the file cannot be
// written; the failure is then announced by personalListNotWritten().
void SpellingReportWindow::acceptSelectedWord(bool addToList)
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // A copy, not a reference: removeRow() takes away the entry it comes from, and the word is
    // still needed below.
    const QString word = m_model->entryAt(row).word;
    m_model->removeRow(row);
    // The next word moves up into the freed row and is selected, so words can be accepted one
    // after another. After the last of 5 rows (4) is removed, min(4, 3) selects the new last one.
    if (m_model->rowCount() > 0)
        wordList->setCurrentIndex(m_model->index(std::min(row, m_model->rowCount() - 1), 0));
    showStatus();
    if (!addToList) {
        m_session.ignore(word);
        return;
    }
    try {
        m_session.addToPersonalList(word);
    } catch (const FileError &error) {
        emit personalListNotWritten(error);
    }
}

int SpellingReportWindow::selectedRow() const
{
    // Gives -1 when no word is current, which the callers test before they use it.
    return wordList->currentIndex().row();
}
