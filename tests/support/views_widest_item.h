#pragma once
// The width a tree's column needs as the view itself measures it: its size hint for every item,
// at every depth, shown or not, plus the item's indent. The reference the column fit is held to.
#include <QTreeWidget>
#include <algorithm>

namespace qnk::test {

inline int ViewsWidestUnder(const QTreeWidget& tree, const QModelIndex& parent, int depth)
{
    const QAbstractItemModel* model = tree.model();
    const int indent = tree.indentation() * (depth + (tree.rootIsDecorated() ? 1 : 0));
    int widest = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        widest = std::max(widest, tree.sizeHintForIndex(index).width() + indent);
        if (model->hasChildren(index))
            widest = std::max(widest, ViewsWidestUnder(tree, index, depth + 1));
    }
    return widest;
}

inline int ViewsWidestItem(const QTreeWidget& tree) { return ViewsWidestUnder(tree, QModelIndex(), 0); }

}  // namespace qnk::test
