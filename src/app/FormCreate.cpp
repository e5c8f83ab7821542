#include "Unit1.h"

#include "find/StoreIndex.h"
#include "i18n/UiTextKeys.h"
#include "platform/Controls.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/SaveLeftovers.h"
#include "platform/SortedItems.h"
#include "platform/WorkingSet.h"
#include "SettingKeys.h"
#include "store/NameRules.h"
#include "store/StoreLayout.h"
#include "Version.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

// Rounds half to the even neighbour, as the window's scaling does.
int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

// The first UI language, guessed from the name of the user's desktop folder.
QString guessLanguage(const QString &profileDir)
{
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
    if (!openProgramFiles()) {
        m_startedUp = false;
        return;
    }
    scanStore();
    applySettings();
    sweepOtherForums();
    updateControlStates();
    followStore();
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

bool TForm1::openProgramFiles()
{
    if (!fileio::exists(m_paths.languageFile)) {
        dialogs().showMessage(this, QStringLiteral("File \"langues.ini\" is missing in directory"));
        return false;
    }
    ConfigIni = std::make_unique<IniFile>(m_paths.settingsFile);
    LangIni = std::make_unique<IniFile>(m_paths.languageFile);
    return true;
}

void TForm1::scanStore()
{
    SetUpStoreRoot();
    // Saves killed before their end leave files that sync tools would carry
    // everywhere. Each forum's are cleared as it is scanned.
    saveleftovers::removeOld(QFileInfo(m_paths.settingsFile).path());
    // Read in the background: the window does not wait for it.
    findIndex().rebuild(store().root());
    ScanDirectory(store().root());
}

// Settings just written are used as written, not read back: a settings file
// that cannot be written must not cost the window its language, store or
// scale.
void TForm1::applySettings()
{
    applyLanguageSetting();
    openRememberedForum();

    writeSetting(setting::Language, m_language);
    ApplyUITexts();

    applyDisplaySettings();

    writeDefaultWhenMissing(setting::Profile);
    // A dialect that cannot be read is the menu's first.
    const std::optional<int> profile = readSetting(setting::Profile);
    ApplyDialect(profile ? dialectAt(*profile) : Dialect::BBcode);
}

// The current forum was cleared by its scan. The others are cleared in a
// worker thread: nothing is saved in a forum before it is scanned, and a scan
// waits for this sweep, so it never runs beside a save in the same folder.
void TForm1::sweepOtherForums()
{
    QStringList folders;
    for (const QString &forum : sorteditems::texts(Forum))
        if (forum != store().currentForum())
            folders.append(store().forumFolder(forum));
    m_leftoverSweep = QtConcurrent::run(&m_work.housekeeping(), [folders, closing = m_work.closing()] {
        for (const QString &folder : folders) {
            if (closing.stop_requested())
                return;
            saveleftovers::removeOld(folder);
        }
    });
}

void TForm1::applyLanguageSetting()
{
    for (const QString &language : LangIni->sections())
        sorteditems::add(Langue2, language);
    QString language = readSetting(setting::Language);
    if (language.isEmpty()) {
        language = guessLanguage(programfolder::userProfileDir());
        writeSetting(setting::Language, language);
    }
    showLanguage(language);
}

void TForm1::openRememberedForum()
{
    // The forum named exactly, else one named in another case: a store made
    // by hand may hold both.
    const QString remembered = readSetting(setting::Forum);
    const int forumRow = store::isForumName(remembered) ? int(store::indexOfName(sorteditems::texts(Forum), remembered)) : -1;
    if (forumRow >= 0) {
        Forum->setCurrentIndex(forumRow);
        store().setCurrentForum(Forum->itemText(forumRow));
        Scan(store().currentFolder());
    } else {
        Canned->clear();
        dialogs().showMessage(this, LocalText(uitext::ChoisirForum));
    }
}

void TForm1::applyDisplaySettings()
{
    writeDefaultWhenMissing(setting::Scale);
    writeDefaultWhenMissing(setting::FontSize);
    // A size that cannot be read is put back to its default, and the editor
    // keeps the list's font size.
    EditorFontSize = readSetting(setting::FontSize).value_or(0);
    if (EditorFontSize == 0) {
        writeSettingInteger(setting::FontSize, *setting::FontSize.defaultValue);
    } else if (EditorFontSize > 0) {
        QFont font = Canned2->font();
        font.setPointSize(EditorFontSize);
        Canned2->setFont(font);
    }

    // A width or height that cannot be read keeps the designed one.
    const bool maximized = readSetting(setting::Maximized) == 1;
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        resize(QSize(readSetting(setting::Width).value_or(width()), readSetting(setting::Height).value_or(height()))
                   .boundedTo(screen()->availableGeometry().size()));

    // A scale that cannot be read is put back to its default, and the window
    // keeps its designed size without the gap the scale makes.
    DisplayScale = readSetting(setting::Scale).value_or(0);
    if (DisplayScale == 0) {
        writeSettingInteger(setting::Scale, *setting::Scale.defaultValue);
    } else if (DisplayScale != 100) {
        scaleBy(DisplayScale);
        Canned->setItemHeight(roundHalfEven(Canned->itemHeight() * DisplayScale / 100.0));
        if (maximized)
            setWindowState(windowState() | Qt::WindowMaximized);
    }

    // A width that cannot be read keeps the list's.
    if (settingExists(setting::Splitter))
        setCannedWidth(readSetting(setting::Splitter).value_or(Canned->width()));
    else
        writeDefaultWhenMissing(setting::Splitter);
}
