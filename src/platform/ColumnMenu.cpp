/*
 * A popup that shows the widget's actions in side-by-side columns, drawn by the current style.
 * Sizes, painting, hit tests and keyboard steps all take their rectangles from placeEntries(),
 * which works them out anew at each call, so they agree without a stored layout to keep up to
 * date. Mouse and keyboard share one active entry, which setActive() moves, repaints and reports
 * to screen readers, and which hiding the menu clears. Choosing an entry goes through trigger().
 */
#include "ColumnMenu.h"

#include "ColumnMenuAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

ColumnMenu::ColumnMenu(QWidget *parent) : QWidget(parent, Qt::Popup)
{
    // Drawn by the style as its menus are, in their font and colours.
    setFont(QApplication::font("QMenu"));
    setPalette(QApplication::palette("QMenu"));
    setAttribute(Qt::WA_X11NetWmWindowTypePopupMenu);
    // Without tracking, move events come only while a button is held, and the entry under the
    // pointer would not become active.
    setMouseTracking(true);
    columnmenuaccessible::install();
}

void ColumnMenu::startColumnAt(QAction *action)
{
    // Only marks the action; placeEntries() opens the column. A mark on a hidden action has no
    // effect while it is hidden: the entries after it stay in the column before.
    m_columnStarts.insert(action);
    updateGeometry();
}

QStyleOptionMenuItem ColumnMenu::entryOption(const QAction *action) const
{
    QStyleOptionMenuItem option;
    option.initFrom(this);
    // initFrom() takes over the state of the whole widget, such as its focus, so the state is
    // cleared and then built up from what holds for this entry.
    option.state = QStyle::State_None;
    if (isActiveWindow())
        option.state |= QStyle::State_Active;
    if (isEnabled() && action->isEnabled())
        option.state |= QStyle::State_Enabled;
    else
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    if (action == m_active)
        option.state |= QStyle::State_Selected;
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.text = action->text();
    option.menuRect = rect();
    option.maxIconWidth = 0;
    option.reservedShortcutWidth = 0;
    return option;
}

ColumnMenu::Columns ColumnMenu::placeEntries() const
{
    const int frame = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    const int hMargin = style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this);
    const int vMargin = style()->pixelMetric(QStyle::PM_MenuVMargin, nullptr, this);

    Columns columns;
    for (QAction *action : actions()) {
        if (!action->isVisible())
            continue;
        // The first visible action opens a column whether marked or not, so columns.last() exists
        // below and no column is ever empty. moveActive() relies on both.
        if (columns.isEmpty() || m_columnStarts.contains(action))
            columns.append(QList<Entry>());
        const QStyleOptionMenuItem option = entryOption(action);
        const QSize text(option.fontMetrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, option.text).width(),
                         option.fontMetrics.height());
        const QSize size = style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, this);
        columns.last().append({action, QRect(QPoint(), size)});
    }

    // A second pass, as a column's width is known only once all its entries are measured. With a
    // frame of 1, a margin of 2 and a first column 80 wide, the columns start at x = 3 and x = 3 +
    // 80 + 2 = 85.
    int x = frame + hMargin;
    for (QList<Entry> &column : columns) {
        int width = 0;
        for (const Entry &entry : column)
            width = std::max(width, entry.rect.width());
        int y = frame + vMargin;
        for (Entry &entry : column) {
            // Each entry gets the full width of its column, so that the highlight and the
            // clickable area reach across it even when the text is short.
            entry.rect = QRect(x, y, width, entry.rect.height());
            y += entry.rect.height();
        }
        x += width + hMargin;
    }
    return columns;
}

QSize ColumnMenu::sizeHint() const
{
    QSize size;
    // QRect's right() and bottom() are the last pixels inside, hence the + 1 to get a size.
    for (const QList<Entry> &column : placeEntries())
        for (const Entry &entry : column)
            size = size.expandedTo(QSize(entry.rect.right() + 1, entry.rect.bottom() + 1));
    // The entries' places include the left and top margins already.
    const int frame = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    // Adds the right and bottom margins and frame, which no entry's place covers.
    size += QSize(style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this) + frame,
                  style()->pixelMetric(QStyle::PM_MenuVMargin, nullptr, this) + frame);
    QStyleOption option;
    option.initFrom(this);
    return style()->sizeFromContents(QStyle::CT_Menu, &option, size, this);
}

QList<QAction *> ColumnMenu::entries() const
{
    QList<QAction *> entries;
    for (const QList<Entry> &column : placeEntries())
        for (const Entry &entry : column)
            entries.append(entry.action);
    return entries;
}

QRect ColumnMenu::actionGeometry(const QAction *action) const
{
    for (const QList<Entry> &column : placeEntries())
        for (const Entry &entry : column)
            if (entry.action == action)
                return entry.rect;
    // Hidden actions and those of other widgets have no place and give an empty rectangle.
    return {};
}

QAction *ColumnMenu::actionAt(const QPoint &position) const
{
    for (const QList<Entry> &column : placeEntries())
        for (const Entry &entry : column)
            if (entry.rect.contains(position))
                return entry.action;
    // Margins and the gaps between columns belong to no entry; setActive() takes the null as "none
    // active".
    return nullptr;
}

void ColumnMenu::popup(const QPoint &globalPosition)
{
    // Polishing may change the font or the style's settings, so it comes before the size is
    // measured.
    ensurePolished();
    const QSize size = sizeHint();
    const QScreen *screen = QGuiApplication::screenAt(globalPosition);
    const QRect available = (screen ? screen : this->screen())->availableGeometry();
    QPoint at = globalPosition;
    // A menu that would cross the right edge opens to the left of the point instead. With pixels 0
    // to 999 available, a menu 200 wide asked for at x = 950 would end at 1150, so it starts at
    // 750.
    if (at.x() + size.width() > available.right() + 1)
        at.rx() -= size.width();
    if (at.y() + size.height() > available.bottom() + 1)
        at.ry() -= size.height();
    // Brings the menu back inside if the flip took it past the left edge. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp requires; a menu wider than
    // the screen then starts at its left edge.
    at.setX(std::clamp(at.x(), available.left(), std::max(available.left(), available.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height())));
    setGeometry(QRect(at, size));
    show();
}

void ColumnMenu::actionEvent(QActionEvent *event)
{
    QWidget::actionEvent(event);
    // The set holds bare pointers: a later action created at the same address would otherwise
    // start a column.
    if (event->type() == QEvent::ActionRemoved)
        m_columnStarts.remove(event->action());
    updateGeometry();
    // An open menu has to take its new size here, since popup() sets the geometry only once.
    if (isVisible()) {
        resize(sizeHint());
        update();
    }
}

void ColumnMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionMenuItem panel;
    panel.initFrom(this);
    panel.state = QStyle::State_None;
    panel.checkType = QStyleOptionMenuItem::NotCheckable;
    panel.maxIconWidth = 0;
    panel.reservedShortcutWidth = 0;
    // The background comes first, as the entries are painted over it.
    style()->drawPrimitive(QStyle::PE_PanelMenu, &panel, &painter, this);
    panel.menuItemType = QStyleOptionMenuItem::EmptyArea;
    panel.menuRect = rect();
    style()->drawControl(QStyle::CE_MenuEmptyArea, &panel, &painter, this);

    for (const QList<Entry> &column : placeEntries())
        for (const Entry &entry : column) {
            QStyleOptionMenuItem option = entryOption(entry.action);
            option.rect = entry.rect;
            style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
        }

    // The frame goes on last, and only for styles that give it a width.
    if (const int width = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this)) {
        QStyleOptionFrame frame;
        frame.rect = rect();
        frame.palette = palette();
        frame.state = QStyle::State_None;
        frame.lineWidth = width;
        frame.midLineWidth = 0;
        style()->drawPrimitive(QStyle::PE_FrameMenu, &frame, &painter, this);
    }
}

void ColumnMenu::mouseMoveEvent(QMouseEvent *event)
{
    setActive(actionAt(event->position().toPoint()));
}

void ColumnMenu::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (QAction *action = actionAt(event->position().toPoint()))
        trigger(action);
}

void ColumnMenu::leaveEvent(QEvent *)
{
    // No entry stays highlighted once the pointer is outside.
    setActive(nullptr);
}

void ColumnMenu::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up: moveActive(0, -1); break;
    case Qt::Key_Down: moveActive(0, 1); break;
    case Qt::Key_Left: moveActive(-1, 0); break;
    case Qt::Key_Right: moveActive(1, 0); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_active)
            trigger(m_active);
        break;
    case Qt::Key_Escape: hide(); break;
    // Returns before accept(), leaving the base class to decide on keys the menu does not use.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void ColumnMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QAccessibleEvent opened(this, QAccessible::PopupMenuStart);
    QAccessible::updateAccessibility(&opened);
}

void ColumnMenu::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The next opening starts with no entry active, wherever the last one ended.
    m_active = nullptr;
    QAccessibleEvent closed(this, QAccessible::PopupMenuEnd);
    QAccessible::updateAccessibility(&closed);
}

void ColumnMenu::moveActive(int columnStep, int rowStep)
{
    const Columns columns = placeEntries();
    if (columns.isEmpty())
        return;
    int column = 0;
    int row = -1;
    for (int c = 0; c < columns.size(); ++c)
        for (int r = 0; r < columns[c].size(); ++r)
            if (columns[c][r].action == m_active) {
                column = c;
                row = r;
            }
    // With no entry active yet, Up starts from the bottom of the first column
    // and every other key from its top.
    if (row < 0) {
        setActive(rowStep < 0 ? columns.first().last().action : columns.first().first().action);
        return;
    }
    // Adding the count keeps the left side of % from going negative: from column 0 of 3, Left
    // gives (0 - 1 + 3) % 3 = 2, so the steps wrap round at both ends.
    column = (column + columnStep + int(columns.size())) % int(columns.size());
    const int rows = int(columns[column].size());
    // Up and Down wrap within the column. Left and Right keep the row, or take the last one of a
    // shorter column: from row 5 into a column of 3 entries, row 2.
    row = rowStep != 0 ? (row + rowStep + rows) % rows : std::min(row, rows - 1);
    setActive(columns[column][row].action);
}

void ColumnMenu::setActive(QAction *action)
{
    // Moving the mouse within one entry calls this again and again; without the test, each move
    // would send hover() and a focus event.
    if (action == m_active)
        return;
    m_active = action;
    if (action) {
        action->hover();
        // A screen reader follows the focus: it reads the entry now active.
        QAccessibleEvent focused(this, QAccessible::Focus);
        // The child number is the place among the visible entries, counted column by column, so
        // hidden actions do not shift it.
        focused.setChild(int(entries().indexOf(action)));
        QAccessible::updateAccessibility(&focused);
    }
    update();
}

void ColumnMenu::trigger(QAction *action)
{
    // Closed first, as a menu is, so that what the entry opens gets the input.
    hide();
    // Hiding has already cleared m_active, so the action is taken from the parameter and not from
    // the member.
    action->trigger();
}
