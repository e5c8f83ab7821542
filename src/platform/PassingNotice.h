#pragma once

#include <QLabel>
#include <QTimer>
#include <QVariantAnimation>

#include <chrono>
#include <functional>

// A short line that shows for a while and fades out by itself, taking neither
// the focus nor a click: "Copied". A screen reader is told each showing, the same
// line again too: Qt 6.4 has no announcement, and a label's new name is what
// screen readers read out.
class PassingNotice : public QLabel
{
    Q_OBJECT
public:
    // How long a notice that only confirms what the user did stays.
    static constexpr std::chrono::milliseconds kConfirmation{2000};

    // Where the notice's top left corner goes, in its parent (on the screen
    // for a window), once its size fits its text.
    using Placement = std::function<QPoint(QSize size)>;

    PassingNotice(Placement placement, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Shows `text` for `shown`, sized to it; a notice still shown takes the
    // new text and its time starts again.
    void tell(const QString &text, std::chrono::milliseconds shown);

private:
    void setOpacity(qreal opacity);

    Placement m_placement;
    QTimer m_going;
    QVariantAnimation m_fading;
};
