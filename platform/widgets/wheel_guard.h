#pragma once
// On Windows the mouse wheel goes to the window with the focus; in Qt it goes to the widget under
// the pointer. Scrolling a page over a combo box, slider or spin box would then change a setting
// the user never touched. A guarded control takes the wheel only while it has the focus; otherwise
// the wheel passes on to its parent (the page, which scrolls), and the wheel no longer gives it the
// focus either.
class QWidget;

namespace qnk {

void GuardWheel(QWidget* control);
// Combo boxes, sliders, scroll bars and spin boxes get the guard (applied by the dialog base).
bool NeedsWheelGuard(const QWidget* control);

}  // namespace qnk
