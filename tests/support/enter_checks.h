#pragma once
// Enter and a click end the same: over every focus stop of one of the program's dialogs, Enter
// against a mouse click on the button drawn as the default there (or nothing at all where none is
// drawn), one line per stop where they differ ("<control>: Enter ...; a click on ... ...").
//
// Each of the two runs on a fresh opening of the dialog, from the same stored settings: Enter may
// end or change the dialog, so the click must not see what Enter left. What counts: the dialog
// open or ended and its result, every message box (answered by its default button), every
// dialog, file box and print box it opened (answered by a cancel), and every stored setting.
// A click on a button is made once for all the stops whose Enter ends as it did; a stop whose
// Enter ends otherwise gets a click of its own, which the fault is then measured against.
#include <QStringList>

#include "support/fresh_window.h"

class QWidget;

namespace qnk::test::ui {

// shown: the window as the caller already has it open; nothing for one that is no DialogBase (a
// page), which is not opened again.
QStringList EnterUnlikeClick(const QWidget& shown, const WindowOpener& open);

}  // namespace qnk::test::ui
