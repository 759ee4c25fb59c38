#pragma once
// The width a column of a flat list needs, found without asking the style for every cell: one
// font-metrics pass over the cells finds the few whose text can be the widest, and only those are
// measured as the view measures them. The rows are top-level and alike but for their texts (the
// same check box or image in every row, or none). A list of hundreds of rows is filled again
// after every download and at every click in the tree.
class QTreeWidget;

namespace qnk {

// The widest size hint of the column's shown cells; -1 when no row is shown.
int ListColumnWidestCell(const QTreeWidget* list, int column);
// The width QTreeView::resizeColumnToContents gives the column: its widest cell (indented
// when the roots are decorated) or its head, whichever is wider.
int ListColumnContentsWidth(const QTreeWidget* list, int column);

}  // namespace qnk
