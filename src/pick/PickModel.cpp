/*
 * Turns typed text into the picker's rows. A search runs over a snapshot of the index, and its
 * outcome comes back through showFound, which ranks it, or lists the recent texts for an empty
 * query, before filling the row model. A change of the index starts the same path again.
 */
#include "PickModel.h"

#include "PickRanking.h"

#include "find/FindResultModel.h"
#include "find/SearchRunner.h"
#include "find/StoreIndex.h"

PickModel::PickModel(StoreIndex &index, QThreadPool &searching, QObject *parent)
    : QObject(parent), m_index(index), m_search(new SearchRunner(searching, this)), m_rows(new FindResultModel(this))
{
    connect(m_search, &SearchRunner::found, this, &PickModel::showFound);
    connect(&m_index, &StoreIndex::changed, this, [this] { search(m_typed); });
}

void PickModel::setContext(std::vector<store::CannedFile> recent, QString frontForum)
{
    m_recent = std::move(recent);
    m_frontForum = std::move(frontForum);
}

void PickModel::search(const QString &typed)
{
    // Kept so that a change of the index can repeat the search with the same text.
    m_typed = typed;
    const std::shared_ptr<const TextIndex> snapshot = m_index.snapshot();
    // Nothing is listed by the search itself: the rows are picked from
    // everything it found, in the picker's order.
    m_search->start(snapshot, parseQuery(typed), 0);
}

void PickModel::finish()
{
    m_search->finish();
}

store::CannedFile PickModel::fileAt(int row) const
{
    return m_rows->nameAt(row);
}

void PickModel::showFound(const FindQuery &query, const SearchOutcome &outcome)
{
    // Set before rowsChanged goes out, so that a listener calling query() gets the one these rows
    // answer.
    m_query = query;
    const std::shared_ptr<const TextIndex> index = m_index.snapshot();
    std::vector<FoundDocument> shown = query.isEmpty()
                                           ? pick::recentInIndex(m_recent, *index, kShownRows)
                                           : pick::rankFound(*index, outcome, m_recent, m_frontForum, kShownRows);
    m_rows->setResults(m_index.storeRoot(), query, std::move(shown));
    emit rowsChanged();
}
