#pragma once

#include "Settings.h"
#include "fields/FieldValues.h"
#include "fields/FieldsDialog.h"
#include "i18n/LanguageTexts.h"
#include "i18n/QtTranslation.h"
#include "platform/BackgroundWork.h"
#include "platform/FirstPaint.h"
#include "platform/ProgramPaths.h"
#include "store/CannedFile.h"
#include "store/Store.h"

#include <QHash>
#include <QKeyCombination>
#include <QObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class ForumLanguageGuesser;
class SpellingSession;
class StoreIndex;
class StoreWatcher;
namespace fields {
class ForumFieldNames;
}

// What the program keeps while it runs, whichever window shows it: the
// settings and language texts, the store and the watch on it, the find index,
// the spelling, the fields' names and values, and the work running in the
// background. main() makes it before any window, and it outlives them all, so
// a window never tears down what another front end still uses.
class Services : public QObject
{
    Q_OBJECT
public:
    explicit Services(const ProgramPaths &paths);
    ~Services() override;

    const ProgramPaths &paths() const { return m_paths; }
    // The program's thread pools; finished when the services go.
    BackgroundWork &work() { return m_work; }
    // When the first window was painted: the work that may wait until then.
    FirstPaint &firstPaint() { return m_firstPaint; }
    Settings &settings() { return m_settings; }
    const Settings &settings() const { return m_settings; }
    LanguageTexts &texts() { return m_texts; }
    const LanguageTexts &texts() const { return m_texts; }
    QString text(const UiTextKey &key) const { return m_texts.text(key); }
    // The interface language, a section of the language file: its texts and
    // Qt's own, for every front end at once.
    void setLanguage(const QString &language);

    Store &store() { return m_store; }
    const Store &store() const { return m_store; }
    StoreWatcher &watcher() { return *m_watcher; }
    StoreIndex &findIndex() { return *m_findIndex; }
    SpellingSession &spelling() { return *m_spelling; }
    const SpellingSession &spelling() const { return *m_spelling; }
    // The spelling language of forums never chosen for, guessed from their texts.
    ForumLanguageGuesser &languageGuesser() { return *m_languageGuesser; }
    fields::ForumFieldNames &fieldNames() { return *m_fieldNames; }
    // What a copy of `storedText`, the text of `file` (as its file holds it,
    // CR LF), puts on the clipboard: the text, its fields filled in through
    // `ask`; none when the user cancels. The values given are kept, for this
    // run, for the next copy of the same file only.
    std::optional<QString> textToCopy(const store::CannedFile &file, const QString &storedText,
                                      const fields::AskValues &ask);
    // The fields dialog's words, in the interface language.
    fields::FieldsDialogTexts fieldsDialogTexts() const;
    // A personal word list that cannot be written is said once a run: true
    // the first time only.
    bool spellingFailureIsNews() { return !std::exchange(m_spellingFailureTold, true); }

    // The store's folder as the settings give it, made when it is not there
    // (one level only: a store that cannot be made shows no forum), and the
    // find index's reading of it begun (after the first paint while
    // firstPaint() holds work).
    void openStore();
    // Clears the leftovers of killed saves in `folders`, in the background;
    // closing stops it between folders. Only leftovers an hour old go, so it
    // may run beside a save or a scan in the same folder.
    void sweepLeftovers(const QStringList &folders);

    // The forum a window shows, written down in the background: the window
    // shows its list first. Such writes keep their order.
    void rememberForum(const QString &forum);
    // Returns once the settings written in the background are in the file.
    void waitForSettingsWrites() { m_work.settingsWriting().waitForDone(); }

    // The picker's desktop-wide shortcut, as the settings give it; setting
    // it writes it down and tells the front end that binds it.
    QKeyCombination pickShortcut() const { return m_settings.read(setting::PickShortcut); }
    void setPickShortcut(QKeyCombination keys);

    // A window that has a canned speech open and edited gives its text: it
    // is what the user sees, written back first where it can be. Empty when
    // that window goes.
    using OpenTextLookup = std::function<std::optional<QString>(const store::CannedFile &file)>;
    void setOpenTextLookup(OpenTextLookup lookup) { m_openTextLookup = std::move(lookup); }
    // The text of `file` as the user last sees it: a window's edit, else the
    // file as the editor would open it; none when it is gone or unreadable.
    std::optional<QString> textOf(const store::CannedFile &file) const;

    // Where the preview page is written; removed with its content when the
    // program ends or forgetPreviews() is called.
    QString previewFolder();
    void forgetPreviews() { m_previewFolder.reset(); }

signals:
    void pickShortcutChanged(QKeyCombination keys);

private:
    void storeChanged(const QStringList &paths);

    // Before everything that runs on its pools.
    BackgroundWork m_work;
    FirstPaint m_firstPaint;
    ProgramPaths m_paths;
    Settings m_settings;
    LanguageTexts m_texts;
    QtTranslation m_qtTranslation;
    Store m_store;
    std::unique_ptr<StoreWatcher> m_watcher;
    std::unique_ptr<StoreIndex> m_findIndex;
    std::unique_ptr<SpellingSession> m_spelling;
    std::unique_ptr<ForumLanguageGuesser> m_languageGuesser;
    std::unique_ptr<fields::ForumFieldNames> m_fieldNames;
    QHash<store::CannedFile, fields::FieldValues> m_fieldValues;
    std::unique_ptr<QTemporaryDir> m_previewFolder;
    bool m_spellingFailureTold = false;
    OpenTextLookup m_openTextLookup;
};
