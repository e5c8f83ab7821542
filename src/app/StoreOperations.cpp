#include "app/Unit1.h"

#include "i18n/FailureText.h"
#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "store/CommandRules.h"
#include "store/ForumListing.h"
#include "store/NameRules.h"
#include "store/StoreLayout.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

// Lets the window repaint after a folder listing. Input waits in its queue
// until the command that runs the listing has finished.
void handlePendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void TForm1::SetUpStoreRoot()
{
    m_services.openStore();
}

void TForm1::ScanDirectory(const QString &folder)
{
    const QStringList names = store::forumFolders(store::slach(folder));
    m_lists.addAll(StoreLists::Kind::Forums, names);
    if (!names.isEmpty())
        handlePendingEvents();
}

void TForm1::Scan(const QString &folder)
{
    const QStringList titles = store::listedForum(store::slach(folder))->titles;
    m_lists.addAll(StoreLists::Kind::Titles, titles);
    if (!titles.isEmpty())
        handlePendingEvents();
}

bool TForm1::forumChosen() const
{
    return Forum->currentIndex() >= 0;
}

QString TForm1::selectedCannedName() const
{
    return m_lists.names(StoreLists::Kind::Titles).value(Canned->currentRow());
}

int TForm1::rowOfTitle(const QString &title) const
{
    return int(store::indexOfName(m_lists.names(StoreLists::Kind::Titles), title));
}

void TForm1::showFile(const QString &title, const QString &subcat)
{
    // Read first: a file that cannot be read leaves the editor as it was.
    loadEditorText(m_openText.open(store().currentFolder(), store().currentForum(), title, subcat));
    if (m_openText.takeReadOnlyNotice())
        tell(LocalText(uitext::LectureSeule).arg(QFileInfo(m_openText.shownPath()).fileName()),
             DialogType::Information);
}

void TForm1::leaveOpenText(Leaving how)
{
    afterWriteBack(how == Leaving::ForAnotherCanned ? m_openText.saveBeforeLeaving() : m_openText.save());
    if (how == Leaving::ForAnotherForum)
        dropOpenText();
}

void TForm1::dropOpenText()
{
    m_openText.forget();
    Canned2->clear();
    m_lists.clear(StoreLists::Kind::Subcats);
}

bool TForm1::FillSubcatList(const QString &title)
{
    m_lists.clear(StoreLists::Kind::Subcats);
    // Only names whose file is there: with canned speeches N and N.x, the
    // subcategories of N.x also match N's pattern but are not N's files.
    const QStringList names = store().subcats(title);
    if (names.isEmpty())
        return false;
    m_lists.replace(StoreLists::Kind::Subcats, names);
    SubcatList->setCurrentIndex(0);
    handlePendingEvents();
    showFile(title, names.first());
    return true;
}

void TForm1::UpdateSubcatControls()
{
    const QString title = m_openText.title();
    if (!FillSubcatList(title) && m_openText.showsSubcat()) {
        // The shown subcategory has gone: the editor keeps its text, which
        // goes to the main file when it is written back; a read-only text
        // goes nowhere, and the main file is shown.
        if (m_openText.isReadOnly())
            showFile(title);
        else
            m_openText.adopt({});
    }
}

void TForm1::updateControlStates()
{
    const CommandRules rules = commandRules();
    SubcatList->setEnabled(rules.subcatChoice());
    subcatinc->setEnabled(rules.subcatChoice());
    Button2->setEnabled(rules.subcatDelete());
    Button4->setEnabled(rules.subcatRename());
    Canned2->setEnabled(rules.editing());
    Canned2->setReadOnly(!rules.changingText());
    BBCode->setEnabled(rules.tagging());
}

CommandRules TForm1::commandRules() const
{
    return CommandRules(m_openText, forumChosen(), selectedCannedName());
}

QStringList TForm1::writeBackLines(const OpenText::Outcome &outcome)
{
    QStringList lines;
    if (outcome.folderRemade)
        lines.append(LocalText(uitext::DossierRefait).arg(m_openText.forum(), m_openText.title()));
    for (qsizetype i = 0; i < outcome.conflictCopies.size(); ++i) {
        // The file whose write then failed does not hold the text.
        const bool written = !outcome.failedFile.endsWith(u'/' + outcome.conflictedFiles.at(i));
        lines.append(LocalText(written ? uitext::ConflitGarde : uitext::ConflitCopie)
                         .arg(outcome.conflictedFiles.at(i), outcome.conflictCopies.at(i)));
    }
    return lines;
}

void TForm1::afterWriteBack(const OpenText::Outcome &outcome)
{
    QStringList lines = writeBackLines(outcome);
    // The text stays in the editor; saying so again at each attempt to leave
    // it would only be in the way.
    const bool failureNews = outcome.failed() && !outcome.failureRepeated;
    FailureText failure;
    if (failureNews) {
        failure = failureText(m_services.texts(), *outcome.failure);
        lines.append(LocalText(uitext::EcritureRefusee).arg(failure.text));
    }
    if (!lines.isEmpty())
        tell(lines.join(u'\n'), failureNews ? DialogType::Error : DialogType::Information, failure.detail);
    if (outcome.failed())
        throw CommandStopped();
}

void TForm1::tell(const QString &text, DialogType type, const QString &details)
{
    if (m_life == Life::EndingUnattended)
        qWarning().noquote() << text << details;
    else if (type == DialogType::Error)
        dialogs().showError(this, text, details);
    else
        dialogs().showMessage(this, details.isEmpty() ? text : text + QStringLiteral("\n\n") + details);
}

void TForm1::tellFailure(const FileError &error)
{
    const FailureText words = failureText(m_services.texts(), error);
    tell(words.text, DialogType::Error, words.detail);
}

void TForm1::openList(DropDownList *list)
{
    if (!list->isDroppedDown())
        list->showPopup();
    list->setFocus();
}
