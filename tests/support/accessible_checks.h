#pragma once
// What a screen reader hears of a window's controls, one line per fault ("<control>: <what>") as
// the checks of window_checks.h give them: every control that takes the focus (and each field of
// a control made of several) has an accessible name that is not its value; a control that shows
// no text of its own is named by the label just before it in template order, where there is
// one; a radio or check box framed by a group box is described by the group's title.
#include <QStringList>

class QWidget;

namespace qnk::test::ui {

QStringList UnnamedControls(const QWidget& window);

}  // namespace qnk::test::ui
