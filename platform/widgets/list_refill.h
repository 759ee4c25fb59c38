#pragma once
// Emptying a list the program is about to fill again. A list filled anew starts at its first row
// and its left edge, where a reader starts: the view does not keep the place the rows it held were
// scrolled to (a long list left scrolled down would show a short one from its middle).
class QTreeWidget;

namespace qnk {

void ClearListForRefill(QTreeWidget* list);

}  // namespace qnk
