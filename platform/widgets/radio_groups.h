#pragma once
// Radio groups as the dialog templates define them. Qt would make every radio of one parent a
// single group (all controls of a dialog share the dialog as parent), so each group is built
// explicitly: a control whose dynamic property "group" is true starts a new group (the Win32
// WS_GROUP rule), and a group holds every radio from there, in template order, up to the next
// control that starts one. Other controls inside a group (an edit beside its radio) do not end it.
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QObject;
class QWidget;

namespace qnk {

inline constexpr const char* kGroupProperty = "group";

// True when the control carries group = true.
bool StartsGroup(const QWidget* control);

// One exclusive QButtonGroup (owned by owner) per radio group of controls, in template order.
std::vector<QButtonGroup*> BuildRadioGroups(const std::vector<QWidget*>& templateOrder, QObject* owner);

// Checks or unchecks a button; unlike QAbstractButton::setChecked, the checked radio of an
// exclusive group can be unchecked too, so a group can have no radio checked.
void SetButtonChecked(QAbstractButton* button, bool checked);

}  // namespace qnk
