/*
 * Checks many texts on a pool thread and gathers their misspelled words into one report. start()
 * is given the texts, while startForum() reads them from the folder in the worker; both then run
 * check(), which feeds the texts to a Tally in turn and publishes its sorted entries. The job owns
 * its texts and its WordCheck, so the caller's may go away. A cancelled run ends without a result,
 * which whoever reads the future must allow for.
 */
#include "SpellingReport.h"

#include "WordSplitter.h"
#include "store/ForumTexts.h"

#include <QHash>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace spellingreport {
namespace {

// Where each misspelled word was met, kept apart from the check of each word
// so that a word repeated across the texts is asked once.
class Tally
{
public:
    // Keeps a reference: the WordCheck must outlive the Tally.
    explicit Tally(const WordCheck &check)
        : m_check(check)
    {
    }

    void add(const Text &text)
    {
        for (const spell::WordSpan &span : spell::splitWords(text.text).words) {
            const QString word = spell::dictionaryForm(QStringView(text.text).sliced(span.start, span.length));
            auto known = m_misspelled.find(word);
            // A new misspelled word is given the index its entry is about to have. With 3 entries
            // it gets 3, equal to the size, and the test below appends the entry; at the next
            // meeting 3 is less than 4 and only the count grows.
            if (known == m_misspelled.end())
                known = m_misspelled.insert(word, m_check.isMisspelled(word) ? m_entries.size() : -1);
            if (*known < 0)
                continue;
            if (*known == m_entries.size())
                m_entries.append({word, 0, {}});
            Entry &entry = m_entries[*known];
            ++entry.count;
            // Texts are added one after the other, so comparing with the last id is enough to list
            // each text once.
            if (entry.texts.isEmpty() || entry.texts.constLast() != text.id)
                entry.texts.append(text.id);
        }
    }

    QList<Entry> entries()
    {
        // To be called once, after the last add(): sorting makes the indexes in m_misspelled
        // stale, and the list is moved out.
        std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
            if (a.count != b.count)
                return a.count > b.count;
            // Words that differ only in case, such as "Paris" and "paris", fall back on the exact
            // comparison, which gives them a fixed order.
            const int order = a.word.compare(b.word, Qt::CaseInsensitive);
            return order != 0 ? order < 0 : a.word < b.word;
        });
        return std::move(m_entries);
    }

private:
    const WordCheck &m_check;
    // Each word met: its place in m_entries, -1 when it is spelled right.
    QHash<QString, qsizetype> m_misspelled;
    QList<Entry> m_entries;
};

void check(QPromise<Report> &promise, const QList<Text> &texts, const WordCheck &check, Report report)
{
    promise.setProgressRange(0, int(texts.size()));
    Tally tally(check);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (promise.isCanceled())
            return;
        tally.add(texts[i]);
        // Recorded for every text, misspelled words or not; entries hold only ids, and this leads
        // from an id to its file.
        report.places.insert(texts[i].id, texts[i].place);
        promise.setProgressValue(int(i + 1));
    }
    report.words = tally.entries();
    promise.addResult(std::move(report));
}

} // namespace

QList<Text> forumTexts(const QString &forumFolder, QStringList &unreadable)
{
    QList<Text> texts;
    store::readForum(
        forumFolder,
        [&](const CannedPlace &place, const textfile::FileText &text) {
            // The file name serves as the id, the key of Report::places.
            texts.append({place.fileName(), text.text, place});
        },
        [&](const CannedPlace &place) { unreadable.append(place.fileName()); });
    return texts;
}

QFuture<Report> start(QThreadPool &pool, QList<Text> texts, WordCheck wordCheck)
{
    return QtConcurrent::run(&pool, [texts = std::move(texts), wordCheck = std::move(wordCheck)](QPromise<Report> &promise) {
        check(promise, texts, wordCheck, {});
    });
}

QFuture<Report> startForum(QThreadPool &pool, QString forumFolder, WordCheck wordCheck)
{
    return QtConcurrent::run(&pool, [forumFolder = std::move(forumFolder), wordCheck = std::move(wordCheck)](QPromise<Report> &promise) {
        Report report;
        // The progress range is set in check(), so no progress is counted while the folder is
        // being read.
        const QList<Text> texts = forumTexts(forumFolder, report.unreadable);
        check(promise, texts, wordCheck, std::move(report));
    });
}

} // namespace spellingreport
