#pragma once
// What a screen reader hears for each control of a template, as on the dialog manager the
// dialogs are written for: a control that shows no text of its own (an edit, a combo box, a
// slider, a list, the address control) is named by the static label just before it in template
// order, without its '&'; a radio or check box framed by a group box is described by the group's
// title. Buttons keep their own text as their name. A control with no label just before it is
// named by the label nearest before it in reading order within its frame, else by the frame's
// title, else by its window's title. The fields of a control made of several (the address
// control) are named after the control, with their place in it.
//
// Labels get their texts after the template is made (from the text table, from the device), so
// the names follow every text set through SetWindowText or NameFollowsText, and every change of
// the window's title.
#include <vector>

class QWidget;

namespace qnk {

// Pairs each label with the control after it and names the controls from the texts they hold now.
void NameTemplateControls(const std::vector<QWidget*>& controls);
// After the text of a label, the title of a group box or a window's title changed: the names and
// descriptions it gives are made current.
void NameFollowsText(QWidget* widget);

}  // namespace qnk
