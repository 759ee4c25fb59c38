#pragma once
// The path text of the dial panel (control 307): right-aligned, and a path wider than the
// control ends in "…" after the last character that fits, so that its start (the top node) is
// never lost at the left edge. The label shows the fitted text; the whole path is kept with it
// and fitted again whenever the label's size or font changes.
#include <QString>

class QLabel;

namespace qnk {

// Keeps the label's text fitted from now on (its current text becomes the whole text).
void KeepPathTextFitted(QLabel* label);
// Sets the whole path and shows it fitted.
void SetPathText(QLabel* label, const QString& path);
// The whole path last set (the label's own text when it was never set this way).
QString WholePathText(const QLabel* label);
// The text a label of this width and font shows for the path.
QString FittedPathText(const QLabel* label, const QString& path);

}  // namespace qnk
