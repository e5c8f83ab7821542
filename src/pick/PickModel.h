#pragma once

#include "find/FindQuery.h"
#include "find/TextIndex.h"
#include "store/CannedFile.h"

#include <QObject>

#include <vector>

class FindResultModel;
class QThreadPool;
class SearchRunner;
class StoreIndex;

// The picker's rows for what the user typed: the find index searched off this
// thread, as the find window searches it, then put in the picker's order
// (PickRanking.h); with nothing typed, the texts used last. The rows are
// shown as the find window shows its results, and follow the index.
class PickModel : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype kShownRows = 10;

    // Searches `index` on `searching`; both outlive this.
    PickModel(StoreIndex &index, QThreadPool &searching, QObject *parent = nullptr);

    // The texts used last, most recent first, and the forum in front of the
    // user (empty when none); they count from the next search.
    void setContext(std::vector<store::CannedFile> recent, QString frontForum);
    void search(const QString &typed);
    // Waits for the latest search to give its rows.
    void finish();

    FindResultModel *rows() const { return m_rows; }
    store::CannedFile fileAt(int row) const;
    // What the rows were found for.
    const FindQuery &query() const { return m_query; }

signals:
    void rowsChanged();

private:
    void showFound(const FindQuery &query, const SearchOutcome &outcome);

    StoreIndex &m_index;
    SearchRunner *m_search = nullptr;
    FindResultModel *m_rows = nullptr;
    std::vector<store::CannedFile> m_recent;
    QString m_frontForum;
    QString m_typed;
    FindQuery m_query;
};
