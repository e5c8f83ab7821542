#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QWidget>

// A pick-only drop-down list that says when its list opens, as the window's
// handlers need to write back the shown text before the choice changes.
class DropDownList : public QComboBox
{
    Q_OBJECT
public:
    explicit DropDownList(QWidget *parent = nullptr);

    bool isDroppedDown() const { return m_droppedDown; }
    // The row whose text is `text` exactly, case and all; -1 when none is.
    int exactRow(const QString &text) const { return findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive); }
    void showPopup() override;
    void hidePopup() override;

signals:
    void dropDown();

private:
    bool m_droppedDown = false;
};

// The list of canned speeches: fixed row height, and the mouse and keyboard
// events the window reacts to, each reported once.
class CannedListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit CannedListBox(QWidget *parent = nullptr);

    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);

signals:
    // A button was pressed over the list, before the list reacts to it.
    void mouseDown(Qt::MouseButton button, const QPoint &position, const QPoint &globalPosition);
    // The user chose a row by mouse or keyboard.
    void userSelected();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:

    int m_itemHeight = 13;
};

// A thin vertical bar that resizes the control on its left when dragged.
class SplitterBar : public QWidget
{
    Q_OBJECT
public:
    explicit SplitterBar(QWidget *parent = nullptr);

    void setMinSize(int size) { m_minSize = size; }

signals:
    // The control on the left should take this width (never below the
    // minimum size).
    void dragged(int width);
    // The drag has ended.
    void moved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_minSize = 30;
    int m_pressX = -1;
    int m_startLeft = 0;
};
