/*
 * Makes Ctrl+Tab and Ctrl+Shift+Tab move the focus out of a control, by a filter that swallows the
 * key and sends the control's window a plain Tab or Backtab instead.
 */
#include "FocusEscape.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class CtrlTabLeaves : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || !(key->modifiers() & Qt::ControlModifier))
            return false;
        // Going backwards can arrive as Backtab or as Tab with Shift, so either one counts.
        const bool backwards = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        // The window moves the focus along its chain as it does for a plain Tab.
        QKeyEvent plain(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        // The new key carries no Control modifier, so this filter would let it pass rather than
        // translate it again.
        QCoreApplication::sendEvent(static_cast<QWidget *>(watched)->window(), &plain);
        return true;
    }
};

} // namespace

namespace focusescape {

void leaveWithCtrlTab(QWidget *control)
{
    control->installEventFilter(new CtrlTabLeaves(control));
}

} // namespace focusescape
