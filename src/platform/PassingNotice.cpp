#include "PassingNotice.h"

#include <QAccessible>

#include <utility>

PassingNotice::PassingNotice(Placement placement, QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags), m_placement(std::move(placement))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setMargin(6);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    hide();
    m_going.setSingleShot(true);
    connect(&m_going, &QTimer::timeout, this, &QWidget::hide);
}

void PassingNotice::tell(const QString &text, std::chrono::milliseconds shown)
{
    // A label's name is its text.
    setText(text);
    adjustSize();
    move(m_placement(size()));
    show();
    raise();
    // Told once shown, and even when the text is the one shown last, which
    // Qt tells nobody: each showing is news.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    m_going.start(shown);
}
