#include "Unit1.h"

#include "platform/Controls.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "platform/SortedItems.h"
#include "platform/WorkingSet.h"
#include "store/StoreLayout.h"

#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScreen>

#include <cmath>

namespace {

// Values beyond these would make fonts and windows too large to draw; a
// hand-edited setting out of range counts as no number at all.
constexpr int kLargestFontSize = 200;
constexpr int kSmallestScale = 25;
constexpr int kLargestScale = 400;

int settingInRange(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest ? value : 0;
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
    setWindowTitle(QStringLiteral("Tessaloquin 1.39"));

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
    ScanDirectory(StoreRoot);

    const QString rememberedForum = readSetting(QStringLiteral("Langue"));
    CurrentForum = store::isForumName(rememberedForum) ? rememberedForum : QString();

    for (const QString &language : LangIni->sections())
        sorteditems::add(Langue2, language);
    // Settings just written are used as written, not read back: a settings
    // file that cannot be written must not cost the window its language,
    // store or scale.
    QString language = readSetting(QStringLiteral("Langue2"));
    if (language.isEmpty()) {
        language = guessLanguage(userProfileDir);
        writeSetting(QStringLiteral("Langue2"), language);
    }
    Langue2->setCurrentIndex(sorteditems::indexOf(Langue2, language));

    if (!CurrentForum.isEmpty() && fileio::isDirectory(StoreRoot + CurrentForum)) {
        Forum->setCurrentIndex(sorteditems::indexOf(Forum, CurrentForum));
        Scan(StoreRoot + CurrentForum);
    } else {
        Canned->clear();
        BBCode->setEnabled(false);
        dialogs().showMessage(this, LocalText(QStringLiteral("ChoisirForum")));
    }
    if (Canned->currentRow() < 0) {
        Canned2->setEnabled(false);
        BBCode->setEnabled(false);
    }

    writeSetting(QStringLiteral("Langue2"), Langue2->currentIndex() < 0 ? QString() : Langue2->currentText());
    ApplyUITexts();

    if (!settingExists(QStringLiteral("Scale")))
        writeSetting(QStringLiteral("Scale"), QStringLiteral("100"));
    if (!settingExists(QStringLiteral("FontSize")))
        writeSetting(QStringLiteral("Fontsize"), QStringLiteral("8"));
    EditorFontSize = settingInRange(readSettingInteger(QStringLiteral("FontSize"), 0), -kLargestFontSize, kLargestFontSize);
    if (EditorFontSize == 0) {
        writeSetting(QStringLiteral("FontSize"), QStringLiteral("8"));
    } else if (EditorFontSize > 0) {
        QFont font = Canned2->font();
        font.setPointSize(EditorFontSize);
        Canned2->setFont(font);
    }

    const bool maximized = readSettingInteger(QStringLiteral("Maximized"), 0) == 1;
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        resize(QSize(readSettingInteger(QStringLiteral("Width"), width()),
                     readSettingInteger(QStringLiteral("Height"), height()))
                   .boundedTo(screen()->availableGeometry().size()));

    const int storedScale = settingExists(QStringLiteral("Scale")) ? readSettingInteger(QStringLiteral("Scale"), 0) : 100;
    const int scale = settingInRange(storedScale, kSmallestScale, kLargestScale);
    if (scale == 100) {
        DisplayScale = 100;
    } else {
        DisplayScale = scale;
        if (DisplayScale == 0) {
            writeSetting(QStringLiteral("Scale"), QStringLiteral("100"));
        } else {
            scaleBy(DisplayScale);
            Canned->setItemHeight(roundHalfEven(Canned->itemHeight() * DisplayScale / 100.0));
            if (maximized)
                setWindowState(windowState() | Qt::WindowMaximized);
        }
    }

    if (settingExists(QStringLiteral("Splitter")))
        setCannedWidth(readSettingInteger(QStringLiteral("Splitter"), Canned->width()));
    else
        writeSettingInteger(QStringLiteral("Splitter"), 150);

    if (!settingExists(QStringLiteral("Profile")))
        writeSettingInteger(QStringLiteral("Profile"), 0);
    ApplyDialect(readSettingInteger(QStringLiteral("Profile"), 0));

    if (Canned->count() > 0)
        DisableSubcatControls();
    TrimWorkingSet();
}
