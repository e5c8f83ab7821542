/*
 * Lets a screen reader list, locate and press the entries of a ColumnMenu. After install() has
 * run, Qt offers columnMenuInterface the class name of an object, and a ColumnMenu gets a
 * MenuInterface. That one creates an EntryInterface for a visible action when the child is first
 * asked for. Children are numbered by their place in entries(), which every lookup reads afresh.
 * An entry stores only guarded pointers to its menu and action, takes its text, place and state
 * from them at each call, and passes a press back to the menu.
 */
#include "ColumnMenuAccessible.h"

#include "ColumnMenu.h"
#include "Mnemonic.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QPointer>

namespace {

class EntryInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    EntryInterface(ColumnMenu *menu, QAction *action) : m_menu(menu), m_action(action) {}

    ColumnMenu *menu() const { return m_menu; }

    // A reader may hold the interface after the menu or the action is deleted; the guarded
    // pointers then turn null and the calls below answer with empty values.
    bool isValid() const override { return m_menu && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name: return withoutMnemonic(m_action->text());
        case QAccessible::Accelerator: return m_action->shortcut().toString(QKeySequence::NativeText);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The geometry is relative to the menu while a reader expects screen coordinates. With the
        // menu's origin at (100, 200), an entry at (4, 30) is reported at (104, 230), its size
        // unchanged.
        const QRect local = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        if (!m_action->isEnabled())
            state.disabled = true;
        if (!m_menu->isVisible())
            state.invisible = true;
        // An action is no widget and cannot hold the keyboard focus, so the menu's active entry is
        // reported as the focused one.
        if (m_menu->activeAction() == m_action) {
            state.focused = true;
            state.selected = true;
            state.active = true;
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast shifts the pointer to the second base class; a bare `this` passed as void *
        // would point at the wrong one.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && isValid() && m_action->isEnabled())
            m_menu->trigger(m_action);
    }

private:
    QPointer<ColumnMenu> m_menu;
    QPointer<QAction> m_action;
};

class MenuInterface : public QAccessibleWidget
{
public:
    explicit MenuInterface(ColumnMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    ColumnMenu *menu() const { return static_cast<ColumnMenu *>(widget()); }

    int childCount() const override { return int(menu()->entries().size()); }

    QAccessibleInterface *child(int index) const override
    {
        // An index outside the list, -1 included, gives null here, so the callers below can pass
        // on an indexOf that found nothing.
        QAction *action = menu()->entries().value(index);
        if (!action)
            return nullptr;
        // One interface per entry, kept by Qt until the entry goes.
        auto *known = dynamic_cast<EntryInterface *>(QAccessible::queryAccessibleInterface(action));
        // An action can sit in more than one menu, and an interface made for another one would
        // report that menu's geometry and state.
        if (known && known->menu() == menu())
            return known;
        auto *entry = new EntryInterface(menu(), action);
        QAccessible::registerAccessibleInterface(entry);
        return entry;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(menu()->entries().indexOf(qobject_cast<QAction *>(child->object())));
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? child(int(menu()->entries().indexOf(action))) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        QAction *active = menu()->activeAction();
        return active ? child(int(menu()->entries().indexOf(active))) : nullptr;
    }
};

QAccessibleInterface *columnMenuInterface(const QString &className, QObject *object)
{
    // Null for other classes leaves Qt free to look further for an interface.
    if (className == QLatin1String("ColumnMenu"))
        if (auto *menu = qobject_cast<ColumnMenu *>(object))
            return new MenuInterface(menu);
    return nullptr;
}

} // namespace

namespace columnmenuaccessible {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(columnMenuInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace columnmenuaccessible
