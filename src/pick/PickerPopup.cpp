/*
 * Shows a frameless search window whose typed text goes straight to the PickModel, and whose rows
 * come back through rowsChanged. popUp() opens a session by setting m_open; pickSelected() or
 * cancel() ends it by clearing that flag, hiding the window and emitting one signal for the owner.
 * Arrows and Enter are caught by an event filter on the line and the list, while Escape arrives in
 * keyPressEvent(). While the index is not ready, a timer keeps the status line up to date.
 */
#include "PickerPopup.h"

#include "PickModel.h"
#include "RecentUse.h"

#include "find/FindResultModel.h"
#include "find/RichTextDelegate.h"
#include "find/StoreIndex.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kLinesPerRow = 2;
constexpr int kWidthInCharacters = 80;
constexpr int kReadingShownEveryMs = 250;

// A text of the language file with "%1" in it, filled with `value`.
QString filled(const QString &text, const QString &value)
{
    // QString::arg() warns about a text without a place marker, so a translation that leaves out
    // "%1" is shown as it stands.
    return text.contains(QLatin1String("%1")) ? text.arg(value) : text;
}

} // namespace

PickerPopup::PickerPopup(StoreIndex &index, QThreadPool &searching, const RecentUse &recent, TextLookup lookup,
                         QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_index(index), m_recent(recent), m_lookup(std::move(lookup)), m_model(new PickModel(index, searching, this)),
      m_readingShown(new QTimer(this))
{
    // showStatus() starts the timer again as long as the index is not ready, so the updates end by
    // themselves once it is, or at the first timeout with the popup hidden.
    m_readingShown->setSingleShot(true);
    m_readingShown->setInterval(kReadingShownEveryMs);
    connect(m_readingShown, &QTimer::timeout, this, [this] {
        if (isVisible())
            showStatus();
    });
    setObjectName(QStringLiteral("PickerPopup"));
    searchField = new QLineEdit(this);
    searchField->setObjectName(QStringLiteral("searchField"));
    searchField->installEventFilter(this);

    forumLine = new QLabel(this);
    forumLine->setObjectName(QStringLiteral("forumLine"));

    resultList = new QListView(this);
    resultList->setObjectName(QStringLiteral("resultList"));
    resultList->setModel(m_model->rows());
    resultList->setUniformItemSizes(true);
    auto *delegate = new RichTextDelegate(FindResultModel::RichTextRole, kLinesPerRow, resultList);
    resultList->setItemDelegate(delegate);
    resultList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing stays in the line; Tab reaches the list for a screen reader.
    resultList->setFocusPolicy(Qt::TabFocus);
    resultList->installEventFilter(this);

    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(searchField);
    layout->addWidget(forumLine);
    layout->addWidget(resultList, 1);
    layout->addWidget(statusLine);
    setTabOrder(searchField, resultList);

    const QFontMetrics metrics = fontMetrics();
    // An invalid index gives a row height before there are rows. The larger of the two heights
    // counts: a hint of 30 against two text lines of 17 gives 34 for each row.
    const int rowHeight = delegate->sizeHint(QStyleOptionViewItem(), {}).height();
    resultList->setMinimumHeight(int(PickModel::kShownRows) * std::max(rowHeight, kLinesPerRow * metrics.lineSpacing())
                                 + 2 * resultList->frameWidth());
    resize(metrics.averageCharWidth() * kWidthInCharacters, sizeHint().height());

    connect(searchField, &QLineEdit::textChanged, m_model, &PickModel::search);
    connect(m_model, &PickModel::rowsChanged, this, &PickerPopup::showRows);
    connect(resultList, &QListView::activated, this, [this] { pickSelected(PasteOrCopy::Paste); });
    ApplyUITexts();
}

void PickerPopup::popUp(const QString &frontForum)
{
    m_frontForum = frontForum;
    // The context goes in before clear(), which may already start a search through textChanged.
    m_model->setContext(m_recent.entries(), frontForum);
    searchField->clear();
    // clear() emits nothing when the line was empty already, so the search for the new context is
    // asked for here.
    m_model->search({});
    forumLine->setVisible(!frontForum.isEmpty());
    ApplyUITexts();
    placeOnPointerScreen();
    m_open = true;
    show();
    raise();
    activateWindow();
    searchField->setFocus();
}

void PickerPopup::ApplyUITexts()
{
    setWindowTitle(LocalText(uitext::PickTitre));
    setAccessibleName(LocalText(uitext::PickTitre));
    searchField->setPlaceholderText(LocalText(uitext::PickAide));
    searchField->setAccessibleName(LocalText(uitext::PickNomRecherche));
    searchField->setAccessibleDescription(LocalText(uitext::PickDescRecherche));
    resultList->setAccessibleName(LocalText(uitext::PickNomListe));
    resultList->setAccessibleDescription(LocalText(uitext::PickDescListe));
    forumLine->setText(filled(LocalText(uitext::PickForum), m_frontForum));
    showStatus();
}

bool PickerPopup::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == searchField || watched == resultList) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
            // The list moves its own selection; only arrows pressed in the line need passing on.
            if (watched == resultList)
                break;
            moveSelection(key->key() == Qt::Key_Down ? 1 : -1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Taken from the list as well: its activated signal is connected to Paste and would
            // lose the Ctrl.
            pickSelected(key->modifiers() & Qt::ControlModifier ? PasteOrCopy::Copy : PasteOrCopy::Paste);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PickerPopup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        cancel();
    else
        QWidget::keyPressEvent(event);
}

void PickerPopup::changeEvent(QEvent *event)
{
    // Another window took the focus: the user went elsewhere.
    if (event->type() == QEvent::ActivationChange && m_open && isVisible() && !isActiveWindow())
        cancel();
    QWidget::changeEvent(event);
}

QString PickerPopup::LocalText(const UiTextKey &key) const
{
    return m_lookup(key);
}

void PickerPopup::showRows()
{
    // Selecting the first row lets Enter pick it without an arrow key before.
    if (m_model->rows()->rowCount() > 0)
        resultList->setCurrentIndex(m_model->rows()->index(0));
    showStatus();
}

void PickerPopup::showStatus()
{
    QString status;
    // Tested before the row count, since an empty list does not mean "nothing found" while the
    // store is still being read.
    if (!m_index.isReady()) {
        const qsizetype listed = m_index.filesBeingRead();
        status = listed > 0 ? filled(LocalText(uitext::PickLecture), QString::number(listed))
                            : LocalText(uitext::ChercherLecture);
        // The count grows while the store is read; the rows come when it ends.
        m_readingShown->start();
    }
    else if (!m_model->query().isEmpty() && m_model->rows()->rowCount() == 0)
        status = LocalText(uitext::PickAucun);
    statusLine->setText(status);
    statusLine->setVisible(!status.isEmpty());
}

void PickerPopup::moveSelection(int step)
{
    // Keys typed before these move through their rows.
    m_model->finish();
    const int count = m_model->rows()->rowCount();
    // With no rows the upper bound below would be -1, and std::clamp needs it to be no less than
    // the lower one.
    if (count == 0)
        return;
    // Without a current row, row() is -1, so Down gives 0 and Up gives -2, clamped to 0. In a list
    // of five, Down on row 4 stays on 4.
    const int row = std::clamp(resultList->currentIndex().row() + step, 0, count - 1);
    resultList->setCurrentIndex(m_model->rows()->index(row));
}

void PickerPopup::pickSelected(PasteOrCopy use)
{
    // The search is finished before the row is read, so that Enter right after typing picks from
    // the rows of that text.
    m_model->finish();
    const int row = resultList->currentIndex().row();
    if (!m_open || row < 0)
        return;
    const store::CannedFile file = m_model->fileAt(row);
    // Cleared before hide(): the loss of focus that follows could otherwise reach cancel() through
    // changeEvent() and emit cancelled() besides picked().
    m_open = false;
    hide();
    emit picked(file, use);
}

void PickerPopup::cancel()
{
    // A second call, or one after a pick, ends here, so the owner hears of one outcome per
    // session.
    if (!m_open)
        return;
    m_open = false;
    hide();
    emit cancelled();
}

void PickerPopup::placeOnPointerScreen()
{
    // Where the desktop lets a program place its windows; on Wayland the
    // compositor places it.
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // screenAt() returns null when the pointer lies on no known screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}
