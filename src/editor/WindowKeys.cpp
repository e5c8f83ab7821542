#include "WindowKeys.h"

#include <QKeyEvent>
#include <QWidget>

#include <array>

namespace windowkeys {
namespace {

constexpr std::array kAllKeys = {Key::CopyWholeText, Key::AddCanned, Key::FindTexts, Key::Bold,
                                 Key::Italic,        Key::Underline, Key::Link};

bool isWindowKey(const QKeyEvent &event)
{
    const QKeyCombination pressed(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    for (const Key key : kAllKeys)
        if (sequence(key)[0] == pressed)
            return true;
    return false;
}

// Alt alone with a character: a mnemonic nothing answered, never text. AltGr
// is no Alt here, and Ctrl+Alt stands for AltGr where a desktop sends it so.
bool typesWithAlt(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    const QString text = event.text();
    return (held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !text.isEmpty() && text.at(0).isPrint();
}

class WindowKeysFirst : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        const auto &key = *static_cast<QKeyEvent *>(event);
        // An override left unaccepted lets the window's shortcut run; a press
        // that no shortcut took is dropped rather than handed to the control.
        if (isWindowKey(key))
            return true;
        return event->type() == QEvent::KeyPress && typesWithAlt(key);
    }
};

} // namespace

QKeySequence sequence(Key key)
{
    switch (key) {
    case Key::CopyWholeText:
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    case Key::AddCanned:
        return QKeySequence(Qt::CTRL | Qt::Key_N);
    case Key::FindTexts:
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    case Key::Bold:
        return QKeySequence(Qt::CTRL | Qt::Key_B);
    case Key::Italic:
        return QKeySequence(Qt::CTRL | Qt::Key_I);
    case Key::Underline:
        return QKeySequence(Qt::CTRL | Qt::Key_U);
    case Key::Link:
        return QKeySequence(Qt::CTRL | Qt::Key_K);
    }
    return {};
}

QString withKey(const QString &text, Key key)
{
    return QStringLiteral("%1 (%2)").arg(text, sequence(key).toString(QKeySequence::NativeText));
}

void giveWayToWindowKeys(QWidget *control)
{
    control->installEventFilter(new WindowKeysFirst(control));
}

} // namespace windowkeys
