#pragma once
// The accessible face of every combo box: Qt on X11 names a combo box by its current text and
// leaves its label to a relation, which a reader asking for the name never hears; here the name
// is the combo box's accessible name (its label, see control_names.h) and the current text is
// its value only. Children (the drop-down list, the edit of an editable combo box), state and
// actions are those Qt gives a combo box.
namespace qnk {

// Installs the accessible factory once; later calls do nothing.
void InstallComboAccessible();

}  // namespace qnk
