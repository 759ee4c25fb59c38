/*
 * Keeps column 0 of a tree as wide as its widest item. A fitter object, parented to the tree,
 * listens to the model's change signals. It folds every burst of changes into one deferred width
 * update, computed by TreeColumnWidthNeeded.
 */
#include "mainwnd/tree_column_fit.h"

#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

#include "platform/widgets/list_column_fit.h"

namespace qnk {

namespace {

// The object name lets KeepTreeColumnFitted find an existing fitter among the tree's direct
// children.
const char* const kFitterName = "qnkTreeColumnFitter";

class TreeColumnFitter : public QObject {
public:
    // The tree becomes the parent, so the fitter is deleted with the tree.
    explicit TreeColumnFitter(QTreeWidget* tree) : QObject(tree), m_tree(tree)
    {
        setObjectName(QString::fromLatin1(kFitterName));
        QAbstractItemModel* model = tree->model();
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, signal, this, &TreeColumnFitter::Schedule);
        connect(model, &QAbstractItemModel::dataChanged, this, &TreeColumnFitter::Schedule);
        connect(model, &QAbstractItemModel::modelReset, this, &TreeColumnFitter::Schedule);
        connect(model, &QAbstractItemModel::layoutChanged, this, &TreeColumnFitter::Schedule);
        // The first fit covers the items already in the tree.
        Schedule();
    }

private:
    void Schedule()
    {
        // A fit is already queued, so later signals in the same pass add nothing. A rebuild of
        // hundreds of rows gives one fit.
        if (m_pending)
            return;
        m_pending = true;
        // The zero-delay timer runs once control returns to the event loop. Because the fitter is
        // its context object, a fitter destroyed first drops the call.
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            // Never narrower than the view: the last column fills what is left.
            m_tree->setColumnWidth(0, TreeColumnWidthNeeded(m_tree));
        });
    }

    QTreeWidget* m_tree;
    bool m_pending = false;
};

}  // namespace

void KeepTreeColumnFitted(QTreeWidget* tree)
{
    // A second call on the same tree finds the named child and adds no second fitter.
    if (tree && !tree->findChild<QObject*>(QString::fromLatin1(kFitterName), Qt::FindDirectChildrenOnly))
        new TreeColumnFitter(tree);
}

int TreeColumnWidthNeeded(const QTreeWidget* tree)
{
    if (!tree)
        return 0;
    WidestCellFinder finder(tree, 0);
    // Each level is indented once more; decorated roots are indented too.
    struct Pending {
        const QTreeWidgetItem* item;
        int depth;
    };
    // The walk uses an explicit stack in no particular order, since only the maximum counts. For
    // example, with indentation 20 and decorated roots, top-level items are offset by 20 and their
    // children by 40. Without decoration, top-level items are offset by 0.
    std::vector<Pending> pending{{tree->invisibleRootItem(), tree->rootIsDecorated() ? 0 : -1}};
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        // Every child is visited whether or not its parent is expanded, so collapsed items count
        // too.
        for (int i = 0; i < next.item->childCount(); ++i) {
            const QTreeWidgetItem* child = next.item->child(i);
            finder.Add(child, tree->indentation() * (next.depth + 1));
            if (child->childCount() > 0)
                pending.push_back({child, next.depth + 1});
        }
    }
    // The result is clamped so it is never negative.
    return std::max(0, finder.Widest());
}

}  // namespace qnk
