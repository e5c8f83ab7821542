/*
 * Three controls that turn raw mouse and keyboard input into signals for the window. The drop-down
 * announces its list before it opens, the list box reports presses and row choices around Qt's own
 * handling, and the splitter bar reports the width a drag asks for without resizing or moving
 * anything itself.
 */
#include "Controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

DropDownList::DropDownList(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
}

void DropDownList::showPopup()
{
    // A second call while the list is open must not emit dropDown again; hidePopup clears the flag
    // for the next opening.
    if (m_droppedDown)
        return;
    emit dropDown();
    m_droppedDown = true;
    QComboBox::showPopup();
}

void DropDownList::hidePopup()
{
    m_droppedDown = false;
    QComboBox::hidePopup();
}

namespace {

class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    FixedHeightDelegate(const int *height, QObject *parent) : QStyledItemDelegate(parent), m_height(height) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The height is read through the pointer at each call, so setItemHeight only has to change
        // the member and lay the items out again.
        return {QStyledItemDelegate::sizeHint(option, index).width(), *m_height};
    }

private:
    const int *m_height;
};

} // namespace

CannedListBox::CannedListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(&m_itemHeight, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void CannedListBox::setItemHeight(int height)
{
    m_itemHeight = height;
    doItemsLayout();
}

void CannedListBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    // This goes out for every button, but only a left press continues to the base class, so a
    // right click reports its position without changing the selection.
    emit mouseDown(event->button(), position, event->globalPosition().toPoint());
    if (event->button() != Qt::LeftButton)
        return;
    QListWidget::mousePressEvent(event);
    // A press on empty space chooses nothing, while one on the row already current still counts as
    // a choice.
    if (itemAt(position))
        emit userSelected();
}

void CannedListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    // As in a plain list box, a click never leaves the clicked row unselected.
    if (currentIndex().isValid() && selectedItems().isEmpty())
        setCurrentRow(currentRow());
}

void CannedListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // Focus alone marks no row: the current row is always the selected one.
    if (currentIndex().isValid() && selectedItems().isEmpty())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void CannedListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void CannedListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Keys that leave the current row where it was, such as Up on the first row, emit nothing.
    if (currentRow() != before)
        emit userSelected();
}

SplitterBar::SplitterBar(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::SplitHCursor);
}

void SplitterBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Screen coordinates stay steady even if the bar is moved under the pointer during the drag.
    m_pressX = int(event->globalPosition().x());
    m_startLeft = x();
}

void SplitterBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressX < 0)
        return;
    // Pressed at 500 with the bar at 200, a pointer at 540 gives 240; at 320 it gives 20, which
    // the default minimum raises to 30.
    const int width = m_startLeft + int(event->globalPosition().x()) - m_pressX;
    emit dragged(std::max(width, m_minSize));
}

void SplitterBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressX < 0)
        return;
    m_pressX = -1;
    emit moved();
}
