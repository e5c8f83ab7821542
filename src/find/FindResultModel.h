#pragma once

#include "FindResult.h"
#include "ResultContext.h"
#include "TextIndex.h"

#include <QAbstractListModel>

#include <optional>

// The results of one search, as the find window lists them: the forum, the
// title and subcategory, and a line of context with the hit marked. The
// context comes from the file itself, read when a row is first shown, so it
// is never older than the file.
class FindResultModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        // The row as rich text, the hit in bold.
        RichTextRole = Qt::UserRole + 1,
    };

    using QAbstractListModel::QAbstractListModel;

    void setResults(const QString &storeRoot, const FindQuery &query, std::vector<FoundDocument> found);
    // The row of the file `name`, or -1.
    int rowOf(const DocumentName &name) const;
    const DocumentName &nameAt(int row) const { return m_rows[size_t(row)].found.name; }
    FindResult resultAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    struct Row {
        FoundDocument found;
        std::optional<ContextLine> context;  // read on first use
    };

    const ContextLine &contextAt(int row) const;
    QString heading(int row) const;

    QString m_storeRoot;
    FindQuery m_query;
    mutable std::vector<Row> m_rows;
};
