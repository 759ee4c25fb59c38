#pragma once
// Texts of the UI text table put straight onto a dialog's controls.
#include <QString>

class QWidget;

// Sets the text of control ctrlId of window (or of the window itself for id 0) from a key.
int SetTextByKey(QWidget* window, const QString& key, int ctrlId);
