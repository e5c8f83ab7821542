/*
 * Collects the names that Qt's name-changed events carry, for tests to read back per object. Qt's
 * update handler is a plain function without an object, so record() reaches the instance through
 * one file-wide pointer, which has room for one instance at a time.
 */
#include "AccessibilityEvents.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

AccessibilityEvents *listening = nullptr;

QPlatformAccessibility *platformAccessibility()
{
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

} // namespace

AccessibilityEvents::AccessibilityEvents()
{
    listening = this;
    m_previous = QAccessible::installUpdateHandler(&AccessibilityEvents::record);
    // Qt sends nothing while no screen reader is there to hear it.
    if (QPlatformAccessibility *accessibility = platformAccessibility())
        accessibility->setActive(true);
}

AccessibilityEvents::~AccessibilityEvents()
{
    if (QPlatformAccessibility *accessibility = platformAccessibility())
        accessibility->setActive(false);
    QAccessible::installUpdateHandler(m_previous);
    listening = nullptr;
}

QStringList AccessibilityEvents::namesTold(const QObject *object) const
{
    QStringList names;
    // An object destroyed since its event has left a null pointer here and no longer matches.
    for (const Told &told : m_told)
        if (told.object == object)
            names.append(told.name);
    return names;
}

void AccessibilityEvents::record(QAccessibleEvent *event)
{
    if (!listening || event->type() != QAccessible::NameChanged)
        return;
    QAccessibleInterface *face = event->accessibleInterface();
    // The name is read now, since the interface would later give whichever name is current then.
    listening->m_told.append({event->object(), face ? face->text(QAccessible::Name) : QString()});
}
