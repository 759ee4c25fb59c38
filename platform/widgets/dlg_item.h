#pragma once
// Control ids: every control of a dialog template carries its Win32-style id in the dynamic
// property "ctrlId"; these helpers find and label controls by that id.
#include <QString>

class QWidget;

namespace qnk {

inline constexpr const char* kCtrlIdProperty = "ctrlId";

int CtrlId(const QWidget* control);            // 0 when the widget has no id
void SetCtrlId(QWidget* control, int id);
// The direct child of dialog with this id (controls are direct children of their dialog), or nullptr.
// A dialog of the dialog layer answers from its table of template controls.
QWidget* GetDlgItem(const QWidget* dialog, int id);
// The first direct child with this id, by looking at every child.
QWidget* FindChildWithId(const QWidget* parent, int id);
// A window's title, a label's, button's, group box's or edit's text; true when the widget takes text.
// An edit reports every text set here as a change (textChanged), even one equal to its text.
bool SetWindowText(QWidget* widget, const QString& text);
QString GetWindowText(const QWidget* widget);

}  // namespace qnk
