/*
 * Adds a submenu of field names to the editor's context menu and inserts the chosen one into the
 * text. fillFieldMenu lists the built-in names, then those found for the current forum, then an
 * entry that asks for a new name; it runs once as the menu is built and again whenever the submenu
 * opens. Both kinds of choice end in insertField.
 */
#include "app/Unit1.h"

#include "fields/FieldNames.h"
#include "fields/ForumFieldNames.h"
#include "i18n/UiTextKeys.h"
#include "store/CommandRules.h"
#include "store/ForumTexts.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

void TForm1::addFieldEntries(QMenu *menu)
{
    menu->addSeparator();
    QMenu *fieldMenu = menu->addMenu(LocalText(uitext::InsererChamp));
    fieldMenu->setObjectName(QStringLiteral("InsertFieldMenu"));
    const bool changing = commandRules().changingText();
    // When the text may not be changed, the submenu stays visible but disabled, and is left empty.
    fieldMenu->menuAction()->setEnabled(changing);
    if (!changing)
        return;
    // The entries are made as the submenu opens: the forum's texts, read
    // meanwhile from here, may have given more names by then.
    fillFieldMenu(fieldMenu);
    connect(fieldMenu, &QMenu::aboutToShow, this, [this, fieldMenu] { guarded([&] { fillFieldMenu(fieldMenu); }); });
}

void TForm1::fillFieldMenu(QMenu *menu)
{
    // Clearing also deletes the entries the menu owns, with their connections, so a refill leaves
    // no doubles.
    menu->clear();
    const auto addNames = [&](const QStringList &names) {
        for (const QString &name : names)
            connect(menu->addAction(name), &QAction::triggered, this,
                    [this, name] { guarded([&] { insertField(name); }); });
    };
    addNames(fields::builtInNames(m_services.texts().language()));
    const QString folder = store().currentFolder();
    // The reader holds its own copy of folder and so does not depend on this call's local
    // variable. editorText() passes on what the editor shows, written to disk or not.
    const QStringList used = m_services.fieldNames().names(
        folder, [folder](const auto &take) { store::forEachText(folder, take); }, editorText());
    if (!used.isEmpty())
        menu->addSeparator();
    addNames(used);
    menu->addSeparator();
    QAction *newField = menu->addAction(LocalText(uitext::NouveauChamp));
    newField->setObjectName(QStringLiteral("NewField"));
    connect(newField, &QAction::triggered, this, [this] { guarded([this] { insertNewField(); }); });
}

void TForm1::insertField(const QString &name)
{
    // As typing would: over the selection, one step to undo.
    Canned2->insertPlainText(fields::fieldText(name));
    Canned2->setFocus();
}

void TForm1::insertNewField()
{
    const TitleAnswer answer = AskTitle(LocalText(uitext::NomChamp), QString());
    if (!answer.validated)
        return;
    // A refused name leaves the text as it was, and the user has to choose the entry again.
    if (!fields::isFieldName(answer.text)) {
        dialogs().showMessage(this, LocalText(uitext::NomChampRefuse));
        return;
    }
    insertField(answer.text);
}
