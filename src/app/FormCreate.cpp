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

#include <cmath>

namespace {

// A hand-edited number out of its range counts as no number at all.
int inRangeOrZero(const SettingKey &key, int value)
{
    return key.inRange(value) ? value : 0;
}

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

    SearchPromptShown = true;
    const QString userProfileDir = programfolder::userProfileDir();

    if (!fileio::exists(m_paths.languageFile)) {
        dialogs().showMessage(this, QStringLiteral("File \"langues.ini\" is missing in directory"));
        m_startedUp = false;
        return;
    }
    ConfigIni = std::make_unique<IniFile>(m_paths.settingsFile);
    LangIni = std::make_unique<IniFile>(m_paths.languageFile);

    SetUpStoreRoot();
    // Saves killed before their end leave files that sync tools would carry
    // everywhere.
    saveleftovers::removeOld(QFileInfo(m_paths.settingsFile).path());
    for (const QString &forum : store().forums())
        saveleftovers::removeOld(store().forumFolder(forum));
    // Read in the background: the window does not wait for it.
    findIndex().rebuild(store().root());
    ScanDirectory(store().root());
    const QString rememberedForum = readSetting(setting::Forum);

    for (const QString &language : LangIni->sections())
        sorteditems::add(Langue2, language);
    // Settings just written are used as written, not read back: a settings
    // file that cannot be written must not cost the window its language,
    // store or scale.
    QString language = readSetting(setting::Language);
    if (language.isEmpty()) {
        language = guessLanguage(userProfileDir);
        writeSetting(setting::Language, language);
    }
    Langue2->setCurrentIndex(sorteditems::indexOf(Langue2, language));

    // The forum named exactly, else one named in another case: a store made
    // by hand may hold both.
    const int forumRow = store::isForumName(rememberedForum) ? int(store::indexOfName(sorteditems::texts(Forum), rememberedForum)) : -1;
    if (forumRow >= 0) {
        Forum->setCurrentIndex(forumRow);
        store().setCurrentForum(Forum->itemText(forumRow));
        Scan(store().currentFolder());
    } else {
        Canned->clear();
        dialogs().showMessage(this, LocalText(uitext::ChoisirForum));
    }
    updateControlStates();

    writeSetting(setting::Language, Langue2->currentIndex() < 0 ? QString() : Langue2->currentText());
    ApplyUITexts();

    if (!settingExists(setting::Scale))
        writeSettingInteger(setting::Scale, setting::Scale.defaultValue);
    if (!settingExists(setting::FontSize))
        writeSettingInteger(setting::FontSizeFirstWritten, setting::FontSize.defaultValue);
    EditorFontSize = inRangeOrZero(setting::FontSize, readSettingInteger(setting::FontSize, 0));
    if (EditorFontSize == 0) {
        writeSettingInteger(setting::FontSize, setting::FontSize.defaultValue);
    } else if (EditorFontSize > 0) {
        QFont font = Canned2->font();
        font.setPointSize(EditorFontSize);
        Canned2->setFont(font);
    }

    const bool maximized = readSettingInteger(setting::Maximized, 0) == 1;
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        resize(QSize(readSettingInteger(setting::Width, width()),
                     readSettingInteger(setting::Height, height()))
                   .boundedTo(screen()->availableGeometry().size()));

    const int storedScale = settingExists(setting::Scale) ? readSettingInteger(setting::Scale, 0) : setting::Scale.defaultValue;
    const int scale = inRangeOrZero(setting::Scale, storedScale);
    if (scale == 100) {
        DisplayScale = 100;
    } else {
        DisplayScale = scale;
        if (DisplayScale == 0) {
            writeSettingInteger(setting::Scale, setting::Scale.defaultValue);
        } else {
            scaleBy(DisplayScale);
            Canned->setItemHeight(roundHalfEven(Canned->itemHeight() * DisplayScale / 100.0));
            if (maximized)
                setWindowState(windowState() | Qt::WindowMaximized);
        }
    }

    if (settingExists(setting::Splitter))
        setCannedWidth(readSettingInteger(setting::Splitter, Canned->width()));
    else
        writeSettingInteger(setting::Splitter, setting::Splitter.defaultValue);

    if (!settingExists(setting::Profile))
        writeSettingInteger(setting::Profile, setting::Profile.defaultValue);
    ApplyDialect(readSettingInteger(setting::Profile, setting::Profile.defaultValue));

    updateControlStates();
    followStore();
    TrimWorkingSet();
}
