/*
 * Makes the window's drawn default push button match the one Enter would press.
 * UpdateDefaultButton finds the innermost DialogCore holding the focus, asks its EnterButton, and
 * clears the default from every other button of that window. FollowFocusWithDefaultButton runs it
 * on each application focus change.
 */
#include "platform/widgets/default_button.h"

#include <QApplication>
#include <QPushButton>

#include "platform/widgets/dialog_core.h"

namespace qnk {
namespace {

// The innermost of the program's windows and pages that holds widget, or null.
DialogCore* OwningCore(QWidget* widget)
{
    // The walk stops at the first window, so a core of an enclosing window never answers for a
    // separate window.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* core = dynamic_cast<DialogCore*>(w))
            return core;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

}  // namespace

void UpdateDefaultButton(QWidget* widget)
{
    if (!widget)
        return;
    QWidget* window = widget->window();
    QWidget* focus = window->focusWidget();
    // With no focus widget, the window itself picks the core.
    DialogCore* core = OwningCore(focus ? focus : window);
    if (!core)
        return;
    QPushButton* target = core->EnterButton(focus);
    // findChildren also returns buttons of child windows; the window check leaves those to their
    // own window.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button != target && button->isDefault() && button->window() == window)
            button->setDefault(false);
    }
    if (target && !target->isDefault())
        target->setDefault(true);
}

void FollowFocusWithDefaultButton()
{
    // One connection per process; a second call would run each update twice.
    static bool following = false;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (following || !app)
        return;
    following = true;
    QObject::connect(app, &QApplication::focusChanged, app, [](QWidget*, QWidget* now) {
        // Focus leaving the program keeps each window's default as it was.
        if (now)
            UpdateDefaultButton(now);
    });
}

}  // namespace qnk
