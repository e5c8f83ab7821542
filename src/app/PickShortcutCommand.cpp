#include "app/Unit1.h"

#include "i18n/UiTextKeys.h"
#include "platform/ShortcutDialog.h"

#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>

// The quick picker's desktop-wide shortcut, shown and changed from the
// language group's menu; the picker binds whatever the services hold.

void TForm1::createLanguageGroupMenu()
{
    LanguageGroupMenu = new QMenu(this);
    LanguageGroupMenu->setObjectName(QStringLiteral("LanguageGroupMenu"));
    PickShortcutEntry = LanguageGroupMenu->addAction(QString());
    PickShortcutEntry->setObjectName(QStringLiteral("PickShortcutEntry"));
    connect(PickShortcutEntry, &QAction::triggered, this, [this] { guarded([this] { changePickShortcut(); }); });
    ForumsEtLangues->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ForumsEtLangues, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) { LanguageGroupMenu->popup(ForumsEtLangues->mapToGlobal(position)); });
    connect(&m_services, &Services::pickShortcutChanged, this, &TForm1::showPickShortcut);
}

void TForm1::showPickShortcut()
{
    PickShortcutEntry->setText(LocalText(uitext::RaccourciSelecteur)
                                   .arg(QKeySequence(m_services.pickShortcut()).toString(QKeySequence::NativeText)));
}

void TForm1::changePickShortcut()
{
    ShortcutDialog dialog({LocalText(uitext::RaccourciTitre), LocalText(uitext::RaccourciAide),
                           LocalText(uitext::Valider), LocalText(uitext::Annuler)},
                          m_services.pickShortcut(), this);
    if (dialogs().execDialog(&dialog) && dialog.chosen() != QKeyCombination())
        m_services.setPickShortcut(dialog.chosen());
}

std::optional<QString> TForm1::editedTextOf(const store::CannedFile &file)
{
    if (!openText().isOpen() || !openText().isModified() || openText().shownFile() != file)
        return std::nullopt;
    // Written back first, as leaving the text would; a write that fails is
    // told, and the text given is the window's all the same.
    guarded([this] { leaveOpenText(Leaving::ForACommand); });
    return editorText();
}
