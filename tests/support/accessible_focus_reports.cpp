#include "support/accessible_focus_reports.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QWidget>

// Qt lets only its platform plugins switch accessibility on (a screen reader's bridge does it on
// the desktop). These declare the three entry points the plugins use, as Qt's own library
// exports them, so that a test can do the same under the offscreen platform.
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};

namespace qnk::test {

namespace {

AccessibleFocusReports*& Current()
{
    static AccessibleFocusReports* current = nullptr;
    return current;
}

void SwitchAccessibility(bool on)
{
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platform_integration) {
        if (QPlatformAccessibility* accessibility = platform->accessibility())
            accessibility->setActive(on);
    }
}

}  // namespace

AccessibleFocusReports::AccessibleFocusReports()
{
    Current() = this;
    QAccessible::installUpdateHandler(&AccessibleFocusReports::Record);
    SwitchAccessibility(true);
}

AccessibleFocusReports::~AccessibleFocusReports()
{
    SwitchAccessibility(false);
    QAccessible::installUpdateHandler(nullptr);
    Current() = nullptr;
}

QStringList AccessibleFocusReports::Hidden() const
{
    QStringList hidden;
    for (const Report& report : m_reports) {
        if (!report.shown)
            hidden << report.what;
    }
    return hidden;
}

void AccessibleFocusReports::Record(QAccessibleEvent* event)
{
    AccessibleFocusReports* self = Current();
    if (!self || event->type() != QAccessible::Focus)
        return;
    auto* widget = qobject_cast<QWidget*>(event->object());
    Report report;
    report.what = widget ? QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                         : QStringLiteral("(no widget)");
    // A list reports the row it made current.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && event->child() >= 0)
        report.what += QStringLiteral(" row \"%1\"").arg(view->currentIndex().data().toString());
    report.shown = widget && widget->isVisible();
    self->m_reports.push_back(report);
}

}  // namespace qnk::test
