#pragma once

#include "SpellingReport.h"

#include <QAbstractTableModel>

// The words of a spelling report as the report window lists them: the word
// and how often it was met, the most frequent first.
class MisspelledWordsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { WordColumn, CountColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setEntries(QList<spellingreport::Entry> entries);
    void setHeaders(const QString &word, const QString &count);
    const spellingreport::Entry &entryAt(int row) const { return m_entries[row]; }
    // The word left the report: the user accepted it.
    void removeRow(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<spellingreport::Entry> m_entries;
    QString m_headers[ColumnCount];
};
