/*
 * Draws a row in two layers: the style paints the item without its text, then a document made from
 * the row's HTML goes on top, clipped to the row inside its margins.
 */
#include "RichTextDelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace {

constexpr int kMargin = 3;

} // namespace

RichTextDelegate::RichTextDelegate(int role, int lines, QObject *parent)
    : QStyledItemDelegate(parent), m_role(role), m_lines(lines)
{
}

void RichTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // Must follow initStyleOption, which fills in the item's display text; the style would draw
    // that beneath the rich text.
    background.text.clear();
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

    QTextDocument document;
    document.setDefaultFont(option.font);
    document.setDocumentMargin(0);
    document.setHtml(index.data(m_role).toString());
    QAbstractTextDocumentLayout::PaintContext context;
    const bool selected = option.state & QStyle::State_Selected;
    // The document knows nothing of the row's state, so the default text colour is handed to it
    // here.
    context.palette.setColor(QPalette::Text,
                             option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->save();
    painter->translate(option.rect.topLeft() + QPoint(kMargin, kMargin));
    // Counted from the translated origin, which is already inside the margin.
    painter->setClipRect(QRect(QPoint(0, 0), option.rect.size() - QSize(2 * kMargin, 2 * kMargin)));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize RichTextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The text is not measured: 2 lines of 16 pixels give 2 * 16 + 2 * 3 = 38.
    return {option.rect.width(), m_lines * option.fontMetrics.lineSpacing() + 2 * kMargin};
}
