/*
 * Keeps the mouse wheel from changing a combo box, slider or spin box that lacks the focus.
 * GuardWheel installs a filter, owned by the control, that consumes unfocused wheel events, and
 * NeedsWheelGuard picks which controls get one.
 */
#include "platform/widgets/wheel_guard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace qnk {
namespace {

constexpr const char* kGuardedProperty = "qnkWheelGuard";

class WheelGuardFilter : public QObject {
public:
    explicit WheelGuardFilter(QWidget* control) : QObject(control), m_control(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_control || event->type() != QEvent::Wheel || m_control->hasFocus())
            return false;
        // Ignored and consumed here: Qt then offers the (spontaneous) wheel to the parent.
        event->ignore();
        return true;
    }

private:
    QWidget* m_control;
};

}  // namespace

bool NeedsWheelGuard(const QWidget* control)
{
    return qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractSlider*>(control) ||
           qobject_cast<const QAbstractSpinBox*>(control);
}

void GuardWheel(QWidget* control)
{
    // The property marks an already guarded control, so a second call adds no second filter.
    if (!control || control->property(kGuardedProperty).toBool())
        return;
    // Under WheelFocus the wheel itself would give the focus, after which the filter lets every
    // wheel through.
    if (control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(new WheelGuardFilter(control));
    control->setProperty(kGuardedProperty, true);
}

}  // namespace qnk
