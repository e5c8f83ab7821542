/*
 * Presents report entries as a table of two columns, in the order they were handed over, without
 * sorting them. Changes to the rows are made between the begin and end calls of Qt's model
 * classes, which is what keeps attached views in step.
 */
#include "MisspelledWordsModel.h"

void MisspelledWordsModel::setEntries(QList<spellingreport::Entry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void MisspelledWordsModel::setHeaders(const QString &word, const QString &count)
{
    m_headers[WordColumn] = word;
    m_headers[CountColumn] = count;
    emit headerDataChanged(Qt::Horizontal, WordColumn, CountColumn);
}

void MisspelledWordsModel::removeRow(int row)
{
    // The row must exist: it is passed on unchecked, and views are told of it before the entry
    // goes.
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
}

int MisspelledWordsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a table have no rows beneath them.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int MisspelledWordsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MisspelledWordsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const spellingreport::Entry &entry = m_entries[index.row()];
    // The two sides are a string and a number, so each is wrapped to give the conditional one
    // type.
    if (role == Qt::DisplayRole)
        return index.column() == WordColumn ? QVariant(entry.word) : QVariant(entry.count);
    if (role == Qt::TextAlignmentRole && index.column() == CountColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant MisspelledWordsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return m_headers[section];
    return {};
}
