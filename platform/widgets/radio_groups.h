#pragma once
// Radio groups as the dialog templates define them. Qt would make every radio of one parent a
// single group (all controls of a dialog share the dialog as parent), so each group is built
// explicitly: a control whose dynamic property "group" is true starts a new group (the Win32
// WS_GROUP rule), and a group holds every radio from there, in template order, up to the next
// control that starts one. Other controls inside a group (an edit beside its radio) do not end it.
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QKeyEvent;
class QObject;
class QWidget;

namespace qnk {

inline constexpr const char* kGroupProperty = "group";

// True when the control carries group = true.
bool StartsGroup(const QWidget* control);

// One exclusive QButtonGroup (owned by owner) per radio group of controls, in template order.
std::vector<QButtonGroup*> BuildRadioGroups(const std::vector<QWidget*>& templateOrder, QObject* owner);

// The arrow keys on a radio of a group, as the dialog manager the dialogs are written for moves
// through a group: Down and Right go to the next radio in template order, Up and Left to the one
// before, wrapping round the group and passing over hidden and disabled radios. The radio reached
// takes the focus first and is then clicked, so its handler runs once, as for a mouse click, and
// finds the focus on it. True when the key was one of these (it is then taken, also when the
// group has no other radio to go to); Qt's own arrow handling would go by screen position and
// check the radio before it has the focus.
bool MoveInRadioGroup(QObject* target, const QKeyEvent* key);

// Checks or unchecks a button; unlike QAbstractButton::setChecked, the checked radio of an
// exclusive group can be unchecked too, so a group can have no radio checked.
void SetButtonChecked(QAbstractButton* button, bool checked);

}  // namespace qnk
