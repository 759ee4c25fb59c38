#pragma once
// A radio reached with the arrow keys against the same radio clicked, over a whole window: both
// must end the same (the dialogs that opened, the message boxes shown, every control's check,
// text, enabling and showing, the focus, the setting tables), one line per fault as the checks of
// window_checks.h give them.
#include <QStringList>

#include "support/fresh_window.h"

class QWidget;

namespace qnk::test::ui {

// True when the window shows a radio group of two radios or more, which the arrow keys move in.
bool HasRadioGroups(const QWidget& window);

// Every radio of every shown group, in the group's order and then back: on one fresh opening the
// radio is clicked; on another the focus is put on the radio before it in the group (after it, on
// the way back) and Down or Right (Up or Left) is pressed. Each step must end the same on both,
// and the key must bring the focus to that radio. Dialogs that open are cancelled, message boxes
// take their default answer. One fault per group, at its first step that differs.
// open gives the window from a fresh program state, shown and active, or none when it cannot be
// opened; releasing it closes the window again.
QStringList RadioKeysDifferFromClicks(const WindowOpener& open);

}  // namespace qnk::test::ui
