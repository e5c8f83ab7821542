#include "FindWindow.h"

#include "FindResultModel.h"
#include "RichTextDelegate.h"
#include "SearchRunner.h"
#include "StoreIndex.h"

#include "platform/WindowPlacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace {

// A text of the language file with "%1" in it, filled with `count`.
QString withCount(const QString &text, qsizetype count)
{
    return text.contains(QLatin1String("%1")) ? text.arg(count) : text;
}

} // namespace

FindWindow::FindWindow(StoreIndex &index, QThreadPool &searching, TextLookup lookup, QWidget *parent)
    : QWidget(parent, Qt::Window), m_index(index), m_lookup(std::move(lookup))
{
    setObjectName(QStringLiteral("FindWindow"));
    searchField = new QLineEdit(this);
    searchField->setObjectName(QStringLiteral("searchField"));
    searchField->installEventFilter(this);

    m_model = new FindResultModel(this);
    m_search = new SearchRunner(searching, this);
    resultList = new QListView(this);
    resultList->setObjectName(QStringLiteral("resultList"));
    resultList->setModel(m_model);
    // Rows are all alike: the view then asks the model only for the rows it
    // shows, and only those read their file for the context.
    resultList->setUniformItemSizes(true);
    resultList->setItemDelegate(new RichTextDelegate(FindResultModel::RichTextRole, 2, resultList));
    resultList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing stays in the search field when a row is clicked; Tab reaches the
    // list, where a screen reader reads the rows.
    resultList->setFocusPolicy(Qt::TabFocus);
    resultList->installEventFilter(this);

    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(searchField);
    layout->addWidget(resultList, 1);
    layout->addWidget(statusLine);
    setTabOrder(searchField, resultList);

    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 30);

    connect(searchField, &QLineEdit::textChanged, this, &FindWindow::runSearch);
    connect(m_search, &SearchRunner::found, this,
            [this](const FindQuery &query, const SearchOutcome &outcome) { showResults(query, outcome.results); });
    connect(&m_index, &StoreIndex::changed, this, &FindWindow::runSearch);
    connect(resultList, &QListView::activated, this, [this] { chooseSelected(); });
    ApplyUITexts();
}

void FindWindow::popUp()
{
    // A window the user has open stays where they put it.
    if (!isVisible() && parentWidget())
        windowplacement::centreOnOwner(this, parentWidget());
    show();
    raise();
    activateWindow();
    searchField->setFocus();
    searchField->selectAll();
    m_selectOnFocus = !searchField->hasFocus();
    runSearch();
}

void FindWindow::ApplyUITexts()
{
    setWindowTitle(LocalText(uitext::ChercherTextes));
    searchField->setPlaceholderText(LocalText(uitext::ChercherAide));
    searchField->setAccessibleName(LocalText(uitext::ChercherTextes));
    searchField->setAccessibleDescription(LocalText(uitext::ChercherAide));
    resultList->setAccessibleName(LocalText(uitext::NomResultats));
    runSearch();
}

bool FindWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window takes the focus after popUp(), and the field drops its
    // selection then: select again once the field has it.
    if (watched == searchField && event->type() == QEvent::FocusIn && m_selectOnFocus) {
        m_selectOnFocus = false;
        QMetaObject::invokeMethod(searchField, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // In the list too, which opens on a plain Enter by itself.
        if (enter && (key->modifiers() & Qt::ControlModifier)) {
            chooseSelected(Choice::Copy);
            return true;
        }
    }
    if (watched == searchField && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Down:
            moveSelection(1);
            return true;
        case Qt::Key_Up:
            moveSelection(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseSelected();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

QString FindWindow::LocalText(const UiTextKey &key) const
{
    return m_lookup(key);
}


void FindWindow::runSearch()
{
    // A hidden window searches again when it pops up.
    if (!isVisible())
        return;
    m_search->start(m_index.snapshot(), parseQuery(searchField->text()), kShownResults);
}

void FindWindow::showResults(const FindQuery &query, const SearchResults &results)
{
    // The selected result stays selected when the index changes under it.
    const int selected = resultList->currentIndex().row();
    const std::optional<DocumentName> kept =
        selected >= 0 ? std::optional<DocumentName>(m_model->nameAt(selected)) : std::nullopt;

    const qsizetype shown = qsizetype(results.shown.size());
    m_model->setResults(m_index.storeRoot(), query, results.shown);
    const int row = kept ? std::max(m_model->rowOf(*kept), 0) : 0;
    if (shown > 0)
        resultList->setCurrentIndex(m_model->index(row));

    QStringList status;
    if (!m_index.isReady())
        status << LocalText(uitext::ChercherLecture);
    else if (query.holdsNoWords())
        status << LocalText(uitext::ChercherSansMots);
    else if (!query.isEmpty() && shown == 0)
        status << LocalText(uitext::ChercherAucun);
    if (results.notShown > 0)
        status << withCount(LocalText(uitext::ChercherAutres), results.notShown);
    if (m_index.unreadableFiles() > 0)
        status << withCount(LocalText(uitext::ChercherIllisibles), m_index.unreadableFiles());
    statusLine->setText(status.join(QStringLiteral(" \u2014 ")));
}

void FindWindow::moveSelection(int step)
{
    // Keys typed before these move through their results.
    m_search->finish();
    const int count = m_model->rowCount();
    if (count == 0)
        return;
    const int row = std::clamp(resultList->currentIndex().row() + step, 0, count - 1);
    resultList->setCurrentIndex(m_model->index(row));
}

void FindWindow::chooseSelected(Choice choice)
{
    m_search->finish();
    const int row = resultList->currentIndex().row();
    if (row < 0)
        return;
    const FindResult result = m_model->resultAt(row);
    if (choice == Choice::Copy)
        emit resultToCopy(result);
    else
        emit resultChosen(result);
    close();
}
