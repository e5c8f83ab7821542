#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

enum AnchorEdge { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };

// Keeps controls at fixed distances from the edges of their parent that they
// are anchored to: a control anchored to both opposite edges stretches, one
// anchored to the right or bottom edge only moves with it.
class Anchors : public QObject
{
public:
    explicit Anchors(QWidget *parent);

    void anchor(QWidget *control, int edges);
    // Takes the controls' present places as the ones to keep, after the
    // window has been laid out or scaled by other means.
    void rememberPlaces();
    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QPointer<QWidget> control;
        int edges;
        QRect place;
        QSize parentSize;
    };
    QWidget *m_parent;
    QList<Entry> m_entries;
};

// Size limits of a control; 0 means no limit. Lowering a maximum below the
// minimum lowers the minimum with it, and the other way round.
struct SizeLimits {
    int minWidth = 0, maxWidth = 0, minHeight = 0, maxHeight = 0;

    void setMaxWidth(int value);
    void setMinWidth(int value);
    void setMaxHeight(int value);
    int width(int wanted) const;
    int height(int wanted) const;
};
