#include "PassingNotice.h"

#include <QAccessible>
#include <QGraphicsOpacityEffect>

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
    // A window fades as a whole; a widget inside one through an effect.
    if (!isWindow())
        setGraphicsEffect(new QGraphicsOpacityEffect(this));
    m_going.setSingleShot(true);
    m_fading.setStartValue(1.0);
    m_fading.setEndValue(0.0);
    m_fading.setDuration(400);
    connect(&m_going, &QTimer::timeout, &m_fading, [this] { m_fading.start(); });
    connect(&m_fading, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        setOpacity(value.toReal());
    });
    connect(&m_fading, &QVariantAnimation::finished, this, &QWidget::hide);
}

void PassingNotice::setOpacity(qreal opacity)
{
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect()))
        effect->setOpacity(opacity);
    else
        setWindowOpacity(opacity);
}

void PassingNotice::tell(const QString &text, std::chrono::milliseconds shown)
{
    m_fading.stop();
    setOpacity(1.0);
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
