#pragma once
// Keeps the settings tree's one column as wide as its widest item, collapsed ones included, so
// that a long name (group names that differ only at their end) makes the tree scroll sideways
// instead of ending in "…". The width follows every change of the items, once the change is
// done (a rebuild inserts hundreds of items).
class QTreeWidget;

namespace qnk {

void KeepTreeColumnFitted(QTreeWidget* tree);
// The width the column needs for every item (collapsed ones included).
int TreeColumnWidthNeeded(const QTreeWidget* tree);

}  // namespace qnk
