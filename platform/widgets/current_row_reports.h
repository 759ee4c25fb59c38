#pragma once
// A tree view tells the accessibility bus that the focus moved to its new current row whenever
// that row changes, also while the view is hidden or another control has the focus: a screen
// reader then reads out a row the user cannot see (the program sets the current row of lists
// that are not shown). Routed through here, the view reports the row only while it is shown and
// has the focus; otherwise it draws and scrolls to the row as usual and reports nothing.
class QTreeView;

namespace qnk {

// Takes over the view's handling of its current-row changes; later calls do nothing.
void ReportCurrentRowOnlyWithFocus(QTreeView* view);

}  // namespace qnk
