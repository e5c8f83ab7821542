#pragma once

#include <QList>
#include <QSet>
#include <QWidget>

class QAction;
class QStyleOptionMenuItem;

// A popup menu of the widget's actions that starts a new column at chosen
// entries; QMenu wraps only when its entries outgrow the screen. Up and Down
// move within a column, Left and Right between columns, Enter and Space
// trigger the entry, Escape closes.
class ColumnMenu : public QWidget
{
    Q_OBJECT
public:
    explicit ColumnMenu(QWidget *parent = nullptr);

    // `action` and the entries after it go into a new column.
    void startColumnAt(QAction *action);

    // Shows the menu at `globalPosition`, on the side of it where it fits.
    void popup(const QPoint &globalPosition);

    QRect actionGeometry(const QAction *action) const;
    QAction *actionAt(const QPoint &position) const;
    QAction *activeAction() const { return m_active; }
    // The visible entries, column by column: what the keys move through and
    // what a screen reader lists.
    QList<QAction *> entries() const;
    // Closes the menu and runs the entry, as a click on it does.
    void trigger(QAction *action);

    QSize sizeHint() const override;

protected:
    void actionEvent(QActionEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Entry {
        QAction *action;
        QRect rect;
    };
    using Columns = QList<QList<Entry>>;

    // The visible entries, column by column, where they are drawn.
    Columns placeEntries() const;
    QStyleOptionMenuItem entryOption(const QAction *action) const;
    void moveActive(int columnStep, int rowStep);
    void setActive(QAction *action);

    QSet<const QAction *> m_columnStarts;
    QAction *m_active = nullptr;
};
