#pragma once

#include <QStyledItemDelegate>

// Paints each row of a list from the rich text of a role, over the usual row
// background; every row is as high as `lines` lines of text.
class RichTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    RichTextDelegate(int role, int lines, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_role;
    int m_lines;
};
