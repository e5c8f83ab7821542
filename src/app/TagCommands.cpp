/*
 * Puts forum tags around the editor's selection, on behalf of the tag buttons, their keys and the
 * pop-up menu. A handler settles on an opening and a closing tag, and AddBBCode makes the edit.
 * Tags that depend on the forum's dialect are looked up at the moment of the click, so a change of
 * dialect needs no new connections; other menu entries write fixed pairs. Handlers that first ask
 * for a value write nothing when the question is cancelled.
 */
#include "app/Unit1.h"

#include "bbcode/TagForms.h"
#include "i18n/UiTextKeys.h"
#include "platform/ColumnMenu.h"
#include "platform/WorkingSet.h"

#include <QAction>
#include <QCursor>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace {

void addTags(TForm1 &form, const TagPair &tags)
{
    form.AddBBCode(tags.opening, tags.closing);
}

// A button the dialect hides writes nothing.
void addButtonTags(TForm1 &form, TagButton button)
{
    if (const std::optional<TagPair> tags = buttonTags(button, form.dialect()))
        addTags(form, *tags);
}

// Asks for a colour, opening on the last one chosen, and wraps the selection
// in its tags; a cancelled chooser writes nothing.
void addChosenColour(TForm1 &form, Dialect dialect, QColor &lastChosen)
{
    QColor chosen;
    if (!form.dialogs().chooseColor(&form, lastChosen, &chosen))
        return;
    // Refers to the form's own colour, so the next chooser opens on it; a cancelled one leaves it
    // unchanged. The code below is made of red, green and blue, without the alpha.
    lastChosen = chosen;
    addTags(form, colourTags(dialect, colourCode(chosen.red(), chosen.green(), chosen.blue())));
}

} // namespace

QList<std::pair<windowkeys::Key, QPushButton *>> TForm1::keyedTagButtons() const
{
    using windowkeys::Key;
    // A pair added here gets its shortcut from createTagKeys with no further change.
    return {{Key::Bold, b}, {Key::Italic, i}, {Key::Underline, u}, {Key::Link, URL}};
}

// Needs the buttons to exist, and is to run once: a second run would give two actions the same
// shortcut, which Qt treats as ambiguous and triggers neither.
void TForm1::createTagKeys()
{
    for (const auto &[key, button] : keyedTagButtons()) {
        auto *action = new QAction(this);
        action->setShortcut(windowkeys::sequence(key));
        // The action is in no menu, so it must be added to the window for its shortcut to work.
        addAction(action);
        // The key does what its button does in the dialect, and nothing
        // where the dialect hides the button.
        QPushButton *tagButton = button;
        connect(action, &QAction::triggered, tagButton, [this, tagButton] {
            // Asks whether the button itself is hidden, whatever the state of the window. A
            // disabled button ignores click(), so its key does nothing either.
            if (tagButton->isVisibleTo(this))
                tagButton->click();
        });
    }
}

void TForm1::AddBBCode(const QString &opening, const QString &closing)
{
    // One edit of the document: a single undo step, and the text around the
    // selection is left as it is. The caret ends after the closing tag.
    QTextCursor cursor = Canned2->textCursor();
    // Qt gives the paragraph breaks of a selection as U+2029, and insertText turns them back into
    // paragraphs, so a selection over several lines keeps them. With "abc" selected, the sub entry
    // gives "[sub]abc[/sub]"; with nothing selected, the two tags stand side by side.
    const QString selected = cursor.selectedText();
    Canned2->setFocus();
    cursor.insertText(opening + selected + closing);
    // textCursor() returned a copy, so the editor's own caret moves when the copy is handed back.
    Canned2->setTextCursor(cursor);
}

void TForm1::bClick() { addButtonTags(*this, TagButton::Bold); }
void TForm1::iClick() { addButtonTags(*this, TagButton::Italic); }
void TForm1::uClick() { addButtonTags(*this, TagButton::Underline); }
void TForm1::List2Click() { addButtonTags(*this, TagButton::List); }
void TForm1::CrochetClick() { addButtonTags(*this, TagButton::ListItem); }
void TForm1::ImgClick() { addButtonTags(*this, TagButton::Image); }
void TForm1::Button8Click() { addButtonTags(*this, TagButton::Strike); }
void TForm1::QuoteClick() { addButtonTags(*this, TagButton::Quote); }
void TForm1::CodeClick() { addButtonTags(*this, TagButton::Code); }

void TForm1::CouleurClick()
{
    // CCM and Muxxu give the colour button a fixed tag of their own.
    const Dialect dialect = ForumDialect;
    // These two dialects skip the chooser, so the last chosen colour stays as it was.
    if (dialect == Dialect::CCM)
        AddBBCode(QStringLiteral("<code>"), QStringLiteral("</code>"));
    else if (dialect == Dialect::Muxxu)
        AddBBCode(QStringLiteral("[spoil]"), QStringLiteral("[/spoil]"));
    else
        addChosenColour(*this, dialect, LastChosenColor);
    TrimWorkingSet();
}

void TForm1::URLClick()
{
    // An empty address that was confirmed still counts as an answer and is passed to linkTags.
    const TitleAnswer address = AskTitle(QStringLiteral("URL"), QString());
    if (address.validated)
        addTags(*this, linkTags(ForumDialect, address.text));
}

void TForm1::TailleClick()
{
    const TitleAnswer size = AskTitle(LocalText(uitext::Taille), QString());
    if (!size.validated)
        return;
    // The answer is free text; when it yields no tags the user is told and the document is left
    // untouched.
    const std::optional<TagPair> tags = sizeTags(size.text);
    if (!tags) {
        dialogs().showError(this, QStringLiteral("'%1' is not a valid integer value").arg(size.text));
        return;
    }
    addTags(*this, *tags);
}

void TForm1::ListClick()
{
    // popup() returns at once; the entry picked later runs its own handler below. The menu opens
    // at the mouse pointer, even if the button was pressed from the keyboard.
    PopupMenu1->popup(QCursor::pos());
}

void TForm1::left1Click() { AddBBCode(QStringLiteral("[left]"), QStringLiteral("[/left]")); }
void TForm1::center1Click() { AddBBCode(QStringLiteral("[center]"), QStringLiteral("[/center]")); }
void TForm1::right1Click() { AddBBCode(QStringLiteral("[right]"), QStringLiteral("[/right]")); }
void TForm1::codebox1Click() { AddBBCode(QStringLiteral("[codebox]"), QStringLiteral("[/codebox]")); }
void TForm1::email1Click() { AddBBCode(QStringLiteral("[email]"), QStringLiteral("[/email]")); }
void TForm1::Indent1Click() { AddBBCode(QStringLiteral("[indent]"), QStringLiteral("[/indent]")); }
// The list type stands in the opening tag alone, so this entry and the next close with the same
// "[/list]".
void TForm1::Lista1Click() { AddBBCode(QStringLiteral("[list=a]"), QStringLiteral("[/list]")); }
void TForm1::N1Click() { AddBBCode(QStringLiteral("[list=1]"), QStringLiteral("[/list]")); }
// Unlike its neighbours, this entry takes its tags from the dialect.
void TForm1::Spoiler1Click() { addTags(*this, spoilerTags(ForumDialect)); }
void TForm1::sub1Click() { AddBBCode(QStringLiteral("[sub]"), QStringLiteral("[/sub]")); }
void TForm1::sup1Click() { AddBBCode(QStringLiteral("[sup]"), QStringLiteral("[/sup]")); }
void TForm1::php1Click() { AddBBCode(QStringLiteral("[php]"), QStringLiteral("[/php]")); }
