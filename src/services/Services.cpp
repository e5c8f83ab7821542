#include "Services.h"

#include "ForumLanguageGuesser.h"
#include "fields/BuiltIns.h"
#include "fields/ForumFieldNames.h"
#include "find/StoreIndex.h"
#include "i18n/UiTextKeys.h"
#include "platform/SaveLeftovers.h"
#include "spell/SpellingSession.h"
#include "store/CannedFile.h"
#include "store/ForumTexts.h"
#include "store/StoreWatcher.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

Services::Services(const ProgramPaths &paths)
    : m_paths(paths), m_settings(paths.settingsFile), m_texts(paths.languageFile),
      m_watcher(std::make_unique<StoreWatcher>()),
      m_findIndex(std::make_unique<StoreIndex>(m_work.findReading(), m_work.closing())),
      m_spelling(std::make_unique<SpellingSession>(
          Dictionaries(Dictionaries::defaultFolders(QProcessEnvironment::systemEnvironment())), paths.settingsFolder(),
          m_work.spelling())),
      m_languageGuesser(std::make_unique<ForumLanguageGuesser>(m_settings, *m_spelling, m_work.spelling(),
                                                               m_work.closing())),
      m_fieldNames(std::make_unique<fields::ForumFieldNames>(m_work.fieldNames()))
{
    // Before any window's connection: what the lists show next is read from
    // an index that has heard of the change.
    connect(m_watcher.get(), &StoreWatcher::changed, this, &Services::storeChanged);
}

Services::~Services()
{
    // The one place the program waits for its background work, and not
    // forever: no job writes a text, so one cut off at the bound loses
    // nothing.
    m_work.finish(BackgroundWork::kClosingBound);
}

void Services::openStore()
{
    // The value is kept as written, so that a settings file that cannot be
    // written still gives the store its folder.
    QString root = m_settings.read(setting::StoreFolder);
    if (root.isEmpty()) {
        root = m_paths.defaultStore;
        m_settings.write(setting::StoreFolder, root);
    }
    if (!root.endsWith(u'/')) {
        root += u'/';
        m_settings.write(setting::StoreFolder, root);
    }
    m_store.setRoot(root);
    QDir().mkdir(root);
    // Saves killed before their end leave files that sync tools would carry
    // everywhere. Each forum's are cleared as it is scanned.
    saveleftovers::removeOld(QFileInfo(m_paths.settingsFile).path());
    // Read in the background: nobody waits for it, and the window shows
    // first.
    m_firstPaint.then(this, [this, root] { m_findIndex->rebuild(root); });
}

void Services::sweepLeftovers(const QStringList &folders)
{
    m_work.housekeeping().start([folders, closing = m_work.closing()] {
        for (const QString &folder : folders) {
            if (closing.stop_requested())
                return;
            saveleftovers::removeOld(folder);
        }
    });
}

void Services::rememberForum(const QString &forum)
{
    // One thread: a later choice is written after an earlier one.
    m_work.settingsWriting().start([this, forum] { m_settings.write(setting::Forum, forum); });
}

void Services::setLanguage(const QString &language)
{
    m_texts.setLanguage(language);
    m_qtTranslation.follow(language);
}

void Services::setPickShortcut(QKeyCombination keys)
{
    m_settings.write(setting::PickShortcut, keys);
    emit pickShortcutChanged(keys);
}

std::optional<QString> Services::textOf(const store::CannedFile &file) const
{
    if (m_openTextLookup)
        if (std::optional<QString> edited = m_openTextLookup(file))
            return edited;
    const store::ForumFolder folder(m_store.forumFolder(file.forum()));
    if (const std::optional<textfile::FileText> read = folder.read(file.fileName()))
        return read->text;
    return std::nullopt;
}

std::optional<QString> Services::textToCopy(const store::CannedFile &file, const QString &storedText,
                                            const fields::AskValues &ask)
{
    QString text = storedText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A text without fields never waits on the clipboard's owner.
    const auto builtIns = [this] {
        return fields::builtInValues(fields::interfaceLocale(m_texts.language()), QDateTime::currentDateTime(),
                                     QApplication::clipboard()->text());
    };
    return fields::textToCopy(text, m_fieldValues[file], builtIns, ask);
}

fields::FieldsDialogTexts Services::fieldsDialogTexts() const
{
    return {text(uitext::ChampsTitre), text(uitext::ChampsAutres), text(uitext::Valider), text(uitext::Annuler)};
}

QString Services::previewFolder()
{
    if (!m_previewFolder)
        m_previewFolder = std::make_unique<QTemporaryDir>();
    return m_previewFolder->path() + u'/';
}

void Services::storeChanged(const QStringList &paths)
{
    // The watch is on the store's root, its forum folders and the open
    // files.
    for (const QString &path : paths) {
        const std::optional<store::StorePlace> place = store::placeInStore(m_store.root(), path);
        if (!place)
            continue;
        if (place->fileName.isEmpty())
            m_findIndex->updateFolder(path);
        else
            m_findIndex->updateFile(path);
        if (!place->forum.isEmpty())
            m_fieldNames->forget(m_store.forumFolder(place->forum));
    }
}
