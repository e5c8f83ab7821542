#include "Unit1.h"

#include "i18n/InterfaceLocale.h"
#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "platform/NameOrder.h"
#include "platform/ProgramFolder.h"
#include "platform/SaveLeftovers.h"
#include "platform/WorkingSet.h"
#include "store/NameRules.h"
#include "store/StoreLayout.h"
#include "Version.h"

#include <QDir>
#include <QGroupBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>

#include <cmath>

namespace {

// Rounds half to the even neighbour, as the window's scaling does.
int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

// The first UI language: the desktop's own when the language file has it;
// else guessed from the name of the user's desktop folder, a rule made for
// Windows that never gives English.
QString guessLanguage(const QStringList &languages, const QString &profileDir)
{
    const QString desktopLanguage = i18n::sectionForDesktop(QLocale::system().uiLanguages(), languages);
    if (!desktopLanguage.isEmpty())
        return desktopLanguage;
    const QDir profile(profileDir);
    if (profile.exists(QStringLiteral("Bureau")) || profile.exists(QStringLiteral("Desktop")))
        return QStringLiteral("Français");
    if (profile.exists(QStringLiteral("Escritorio")))
        return QStringLiteral("Espagnol");
    return QStringLiteral("Français");
}

} // namespace

void TForm1::FormCreate()
{
    setWindowTitle(QStringLiteral("Tessaloquin " TESSALOQUIN_SHORT_VERSION));
    fitControlsToWindow();
    SearchPromptShown = true;
    if (!languageFileFound()) {
        m_life = Life::NotStarted;
        return;
    }
    scanStore();
    applySettings();
    sweepOtherForums();
    updateControlStates();
    followStore();
    forumShown();
    TrimWorkingSet();
}

void TForm1::fitControlsToWindow()
{
    // The list takes the left edge; the editor is placed by FormResize only.
    const int clientWidth = width();
    const int clientHeight = height();
    CannedLimits.setMaxHeight(clientHeight - 100);
    ListSplitter->setMinSize(30);
    CannedLimits.setMinWidth(clientWidth / 5);
    setCannedWidth(clientWidth / 5);
    EditorLimits.setMaxHeight(clientHeight - 135);
    EditorLimits.setMaxWidth(clientWidth - Canned->width());
    Canned2->setGeometry(Canned->width() + 5, Canned2->y(), clientWidth - Canned->width(), clientHeight - 135);
}

bool TForm1::languageFileFound()
{
    if (m_services.texts().fileExists())
        return true;
    dialogs().showMessage(this, QStringLiteral("File \"langues.ini\" is missing in directory"));
    return false;
}

void TForm1::scanStore()
{
    SetUpStoreRoot();
    ScanDirectory(store().root());
}

// Settings just written are used as written, not read back: a settings file
// that cannot be written must not cost the window its language, store or
// scale.
void TForm1::applySettings()
{
    applyLanguageSetting();
    openRememberedForum();

    settings().write(setting::Language, m_services.texts().language());
    ApplyUITexts();

    applyDisplaySettings();

    settings().writeDefaultWhenMissing(setting::Profile);
    // A dialect that cannot be read is the menu's first.
    const std::optional<int> profile = settings().read(setting::Profile);
    ApplyDialect(profile ? dialectAt(*profile) : Dialect::BBcode);
}

// The current forum was cleared by its scan; the others are cleared in the
// background.
void TForm1::sweepOtherForums()
{
    QStringList folders;
    for (const QString &forum : m_lists.names(StoreLists::Kind::Forums))
        if (forum != store().currentForum())
            folders.append(store().forumFolder(forum));
    m_services.sweepLeftovers(folders);
}

void TForm1::applyLanguageSetting()
{
    QStringList languages = m_services.texts().languages();
    NameOrder().sort(languages);
    {
        // Filling the selector chooses nothing: showLanguage does.
        const QSignalBlocker blocker(Langue2);
        Langue2->addItems(languages);
        Langue2->setCurrentIndex(-1);
    }
    QString language = settings().read(setting::Language);
    if (language.isEmpty()) {
        language = guessLanguage(languages, programfolder::userProfileDir());
        settings().write(setting::Language, language);
    }
    showLanguage(language);
}

void TForm1::openRememberedForum()
{
    // The forum named exactly, else one named in another case: a store made
    // by hand may hold both.
    const QString remembered = settings().read(setting::Forum);
    const QStringList &forums = m_lists.names(StoreLists::Kind::Forums);
    const int forumRow = store::isForumName(remembered) ? int(store::indexOfName(forums, remembered)) : -1;
    if (forumRow >= 0) {
        Forum->setCurrentIndex(forumRow);
        store().setCurrentForum(forums.at(forumRow));
        saveleftovers::removeOld(store().currentFolder());
        Scan(store().currentFolder());
    } else {
        m_lists.clear(StoreLists::Kind::Titles);
        dialogs().showMessage(this, LocalText(uitext::ChoisirForum));
    }
}

void TForm1::applyDisplaySettings()
{
    settings().writeDefaultWhenMissing(setting::Scale);
    settings().writeDefaultWhenMissing(setting::FontSize);
    // A size that cannot be read is put back to its default, and the editor
    // keeps the list's font size.
    const int editorFontSize = settings().read(setting::FontSize).value_or(0);
    if (editorFontSize == 0) {
        settings().write(setting::FontSize, *setting::FontSize.defaultValue);
    } else if (editorFontSize > 0) {
        QFont font = Canned2->font();
        font.setPointSize(editorFontSize);
        Canned2->setFont(font);
    }

    // A width or height that cannot be read keeps the designed one.
    const bool maximized = settings().read(setting::Maximized) == 1;
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        resize(QSize(settings().read(setting::Width).value_or(width()),
                     settings().read(setting::Height).value_or(height()))
                   .boundedTo(screen()->availableGeometry().size()));

    // A scale that cannot be read is put back to its default, and the window
    // keeps its designed size without the gap the scale makes.
    DisplayScale = settings().read(setting::Scale).value_or(0);
    if (DisplayScale == 0) {
        settings().write(setting::Scale, *setting::Scale.defaultValue);
    } else if (DisplayScale != 100) {
        scaleBy(DisplayScale);
        Canned->setItemHeight(roundHalfEven(Canned->itemHeight() * DisplayScale / 100.0));
        if (maximized)
            setWindowState(windowState() | Qt::WindowMaximized);
    }

    // A width that cannot be read keeps the list's.
    if (settings().exists(setting::Splitter))
        setCannedWidth(settings().read(setting::Splitter).value_or(Canned->width()));
    else
        settings().writeDefaultWhenMissing(setting::Splitter);
}
