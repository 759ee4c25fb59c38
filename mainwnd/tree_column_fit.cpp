#include "mainwnd/tree_column_fit.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace qnk {

namespace {

const char* const kFitterName = "qnkTreeColumnFitter";

int WidestUnder(const QTreeWidget* tree, const QModelIndex& parent, int depth)
{
    const QAbstractItemModel* model = tree->model();
    const int indent = tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
    int widest = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        widest = std::max(widest, tree->sizeHintForIndex(index).width() + indent);
        if (model->hasChildren(index))
            widest = std::max(widest, WidestUnder(tree, index, depth + 1));
    }
    return widest;
}

class TreeColumnFitter : public QObject {
public:
    explicit TreeColumnFitter(QTreeWidget* tree) : QObject(tree), m_tree(tree)
    {
        setObjectName(QString::fromLatin1(kFitterName));
        QAbstractItemModel* model = tree->model();
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, signal, this, &TreeColumnFitter::Schedule);
        connect(model, &QAbstractItemModel::dataChanged, this, &TreeColumnFitter::Schedule);
        connect(model, &QAbstractItemModel::modelReset, this, &TreeColumnFitter::Schedule);
        connect(model, &QAbstractItemModel::layoutChanged, this, &TreeColumnFitter::Schedule);
        Schedule();
    }

private:
    void Schedule()
    {
        if (m_pending)
            return;
        m_pending = true;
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
    if (tree && !tree->findChild<QObject*>(QString::fromLatin1(kFitterName), Qt::FindDirectChildrenOnly))
        new TreeColumnFitter(tree);
}

int TreeColumnWidthNeeded(const QTreeWidget* tree)
{
    return tree ? WidestUnder(tree, QModelIndex(), 0) : 0;
}

}  // namespace qnk
