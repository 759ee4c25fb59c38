#include "support/focus_checks.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <set>

#include "platform/widgets/dialog_base.h"
#include "support/window_checks.h"

namespace qnk::test::ui {

namespace {

// Room round a control for a focus frame drawn outside it.
constexpr int kCueMargin = 3;

// The widget a control's pictures are taken from: its parent, which draws it whole even where a
// page's view cuts it.
QWidget* Canvas(QWidget* control, QWidget& window)
{
    QWidget* parent = control->parentWidget();
    return parent ? parent : &window;
}

QRect CueRect(QWidget* control, QWidget& window)
{
    return control->geometry().adjusted(-kCueMargin, -kCueMargin, kCueMargin, kCueMargin) & Canvas(control, window)->rect();
}

bool HoldsFocus(const QWidget* control)
{
    return QApplication::focusWidget() == control || FocusInside(*control);
}

// The widget that takes the focus for control: itself, or its first part that takes it.
QWidget* FocusTarget(QWidget* control)
{
    if (control->focusPolicy() != Qt::NoFocus)
        return control;
    for (QWidget* part : control->findChildren<QWidget*>()) {
        if (part->focusPolicy() != Qt::NoFocus && part->isVisibleTo(control) && part->isEnabled())
            return part;
    }
    return nullptr;
}

void Focus(QWidget* target)
{
    target->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

QString Names(const std::set<QPushButton*>& buttons)
{
    if (buttons.empty())
        return QStringLiteral("none");
    QStringList names = ControlNames(std::vector<QWidget*>(buttons.begin(), buttons.end()));
    names.sort();
    return names.join(QStringLiteral(", "));
}

// The shown push buttons of the window whose id one of the commands carries.
std::set<QPushButton*> ButtonsOf(const QWidget& window, const std::vector<int>& commands)
{
    std::set<QPushButton*> pressed;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        const QVariant id = button->property("ctrlId");
        if (button->isVisibleTo(&window) && id.isValid() && std::count(commands.begin(), commands.end(), id.toInt()) != 0)
            pressed.insert(button);
    }
    return pressed;
}

}  // namespace

std::set<QPushButton*> DrawnDefaults(const QWidget& window)
{
    std::set<QPushButton*> drawn;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // A disabled button is drawn without its default frame.
        if (button->isVisibleTo(&window) && button->isEnabled() && button->isDefault())
            drawn.insert(button);
    }
    return drawn;
}

namespace {

// Which buttons Enter presses with the focus where it is, without running their commands.
std::set<QPushButton*> EnterPresses(const QWidget& window)
{
    std::vector<int> commands;
    for (int i = 0; i < 4; ++i)
        DialogBase::ScriptNextModalForTest([](DialogBase&) {});  // a handler connected straight to a button
    DialogCore::RecordCommandsForTest(&commands);
    if (QWidget* focus = QApplication::focusWidget())
        QTest::keyClick(focus, Qt::Key_Return);
    QCoreApplication::processEvents();  // what Enter posts
    DialogCore::RecordCommandsForTest(nullptr);
    DialogBase::ClearModalScriptsForTest();
    return ButtonsOf(window, commands);
}

}  // namespace

std::vector<FocusStop> FocusStops(const QWidget& window)
{
    std::vector<FocusStop> stops;
    for (QWidget* control : ShownControls(window)) {
        if (!control->isEnabled())
            continue;
        if (QWidget* target = FocusTarget(control))
            stops.push_back({control, target});
    }
    return stops;
}

bool FocusOn(const FocusStop& stop)
{
    Focus(stop.target);
    return HoldsFocus(stop.control);
}

QStringList UnseenFocus(QWidget& window, std::vector<std::pair<QString, QImage>>* pictures, const QString& windowName)
{
    QStringList faults;
    const std::vector<FocusStop> stops = FocusStops(window);
    for (const FocusStop& stop : stops) {
        window.window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        // With the focus first: taking it scrolls a page to the control; giving it up does not,
        // so both pictures show the same place.
        Focus(stop.target);
        if (!HoldsFocus(stop.control))
            continue;  // it gives the focus on (a page that takes the focus for itself, say)
        QWidget* const canvas = Canvas(stop.control, window);
        const QRect area = CueRect(stop.control, window);
        const QImage with = canvas->grab(area).toImage();
        stop.target->clearFocus();
        QCoreApplication::processEvents();
        const QImage without = canvas->grab(area).toImage();
        if (pictures) {
            QImage pair(without.width() * 2 + 4, without.height(), QImage::Format_RGB32);
            pair.setDevicePixelRatio(without.devicePixelRatio());
            pair.fill(Qt::magenta);
            QPainter painter(&pair);
            painter.drawImage(0, 0, without);
            painter.drawImage(QPointF(without.width() / without.devicePixelRatio() + 4 / without.devicePixelRatio(), 0), with);
            painter.end();
            pair.setDevicePixelRatio(1);
            pictures->emplace_back(windowName + QStringLiteral(": ") + ControlName(stop.control), pair);
        }
        if (with == without)
            faults << ControlName(stop.control) + QStringLiteral(": looks the same with the focus as without it");
    }
    return faults;
}

QStringList DefaultNotPressed(QWidget& window)
{
    QStringList faults;
    for (const FocusStop& stop : FocusStops(window)) {
        // An earlier Enter may have hidden or disabled the control.
        if (!stop.control->isVisibleTo(&window) || !stop.control->isEnabled())
            continue;
        Focus(stop.target);
        if (!HoldsFocus(stop.control))
            continue;
        const std::set<QPushButton*> drawn = DrawnDefaults(window);
        const std::set<QPushButton*> pressed = EnterPresses(window);
        if (drawn != pressed)
            faults << ControlName(stop.control) + QStringLiteral(": drawn as the default: %1; Enter presses: %2").arg(Names(drawn), Names(pressed));
    }
    return faults;
}

}  // namespace qnk::test::ui
