#include "app/Unit1.h"

#include "editor/NameMatch.h"
#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Makes a found row the current canned speech, even when it already is, so
// the text being left is written back first. Finding nothing changes nothing.
void selectFound(TForm1 &form, QListWidget *list, int row)
{
    if (row < 0)
        return;
    list->setCurrentRow(row);
    form.SelectCanned(row);
}

} // namespace

int TForm1::FindCanned(const QString &text, SearchDirection direction) const
{
    // Forwards starts at the top when no row is selected; backwards then finds
    // nothing. The search never wraps around the ends of the list.
    const int selected = Canned->currentRow();
    int row = 0;
    int step = 1;
    if (direction == SearchDirection::Forwards) {
        row = selected + 1;
    } else if (direction == SearchDirection::Backwards) {
        row = selected - 1;
        step = -1;
    }
    const QStringList &titles = m_lists.names(StoreLists::Kind::Titles);
    for (; row >= 0 && row < titles.size(); row += step)
        if (nameContains(titles.at(row), text))
            return row;
    return -1;
}

void TForm1::RechercheChange()
{
    selectFound(*this, Canned, FindCanned(Recherche->text(), SearchDirection::FromTop));
}

void TForm1::RechercheClick()
{
    if (SearchPromptShown && Recherche->text() == LocalText(uitext::Recherche)) {
        SearchPromptShown = false;
        Recherche->clear();
    }
}

void TForm1::RechercheKeyDown(QKeyEvent *event)
{
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_A)
        Recherche->selectAll();
}

void TForm1::RechercheEnter()
{
    // Only the text the box found: never one that stayed selected while the
    // box holds a name that no longer matches it, nor one whose write-back
    // failed and kept the text left in the editor.
    const QString title = openText().isOpen() ? openText().title() : QString();
    if (!title.isEmpty() && title == selectedCannedName() && nameContains(title, Recherche->text()))
        copyWholeText();
}

void TForm1::SuivantClick()
{
    selectFound(*this, Canned, FindCanned(Recherche->text(), SearchDirection::Forwards));
}

void TForm1::PrecedentClick()
{
    selectFound(*this, Canned, FindCanned(Recherche->text(), SearchDirection::Backwards));
}
