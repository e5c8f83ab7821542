#include "Notice.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kShownMs = 4000;

} // namespace

Notice::Notice(QWidget *parent) : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("PickNotice"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMargin(10);
    setWordWrap(true);
    setMaximumWidth(420);
    setFrameShape(QFrame::StyledPanel);
}

void Notice::tell(const QString &text)
{
    setText(text);
    setAccessibleName(text);
    adjustSize();
    const QPoint pointer = QCursor::pos();
    if (const QScreen *screen = QGuiApplication::screenAt(pointer)) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    QTimer::singleShot(kShownMs, this, &QWidget::hide);
}
