#pragma once
// The look of the keyboard focus, one style for the whole program over the platform's own: every
// control that has the focus shows it, whether the focus came by the keyboard or the mouse
// (keyboard cues are always on), and a push button's focus mark differs from its default frame,
// so that a focused default button looks different from one without the focus. Its standard
// icons are read when first drawn (deferred_icon.h).
class QApplication;

namespace qnk {

// Gives the application the focus style (over the style it has); call once, before windows open.
void ApplyFocusStyle(QApplication& app);

}  // namespace qnk
