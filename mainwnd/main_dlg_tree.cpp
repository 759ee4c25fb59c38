// The settings tree: its nodes from the tree table, its width, and the rules of a selection change
// (the page being left is stored first and can refuse the change).
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "app/page_helpers.h"
#include "app/page_scroll.h"
#include "app/window_table_state.h"
#include "core/app.h"
#include "mainwnd/main_dlg.h"
#include "mainwnd/tree_page.h"
#include "model/page_types.h"
#include "model/window_tables.h"

namespace {

// Speed-dial numbers up to this value map to the fax/email page, and higher ones to
// scan-to-server.
constexpr int kLastFaxEmailNumber = 220;

// Holds a counter up for one scope: tree changes the program makes itself.
class GuardScope {
public:
    // The handlers ignore tree signals while the counter is nonzero. Nested scopes stack, and each
    // destructor restores the outer count. Copying is deleted so that one increment gets exactly
    // one decrement.
    explicit GuardScope(int& counter) : m_counter(counter) { ++m_counter; }
    ~GuardScope() { --m_counter; }
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;

private:
    int& m_counter;
};

// Returns the first row whose text matches, so duplicate texts resolve to the earliest row.
// Returns nullptr when none matches.
const TreeTableItem* TreeRowByText(const QString& text)
{
    for (const TreeTableItem& row : TreeTableRows()) {
        if (row.text == text)
            return &row;
    }
    return nullptr;
}

}  // namespace

int CQNKDlg::TreeItemData(const QTreeWidgetItem* item) const
{
    // Returns 0 for a null item, and also for data that does not convert to an int.
    return item ? item->data(0, kTreeItemDataRole).toInt() : 0;
}

int CQNKDlg::CaretItemData() const
{
    // Returns 0 when there is no tree or no current item.
    return m_pTree ? TreeItemData(m_pTree->currentItem()) : 0;
}

// Appends items without clearing.
void CQNKDlg::BuildTree()
{
    if (!m_pTree)
        return;
    m_pTree->setRootIsDecorated(true);
    const auto rows = TreeTableRows();
    std::vector<QTreeWidgetItem*> itemOfRow(rows.size(), nullptr);
    // Adding items can move the current item, so the change handlers are muted.
    GuardScope guard(m_nTreeChangeGuard);
    for (const TreeNodePlan& node : PlanTree()) {
        const TreeTableItem& row = rows[static_cast<std::size_t>(node.row)];
        auto* item = new QTreeWidgetItem();
        item->setText(0, row.text);
        if (row.image >= 0 && static_cast<std::size_t>(row.image) < m_treeImages.size())
            item->setIcon(0, m_treeImages[static_cast<std::size_t>(row.image)]);
        item->setData(0, kTreeItemDataRole, row.nodeId);
        // A parent index below 0, or a parent row with no item yet, makes the node top-level.
        // PlanTree must therefore list parents before their children to nest them.
        QTreeWidgetItem* parent = node.parent >= 0 ? itemOfRow[static_cast<std::size_t>(node.parent)] : nullptr;
        if (parent)
            parent->addChild(item);
        else
            m_pTree->addTopLevelItem(item);
        itemOfRow[static_cast<std::size_t>(node.row)] = item;
    }
}

// The page and selection are reset before clearing, and the clear is guarded, so removing the
// current item runs no change handler. With no data the tree stays empty. Otherwise the dial panel
// adds its sub-items under the four dial pages.
void CQNKDlg::RebuildTree()
{
    theApp.m_nCurPageType = 0;
    theApp.m_nLastTreeItem = 0;
    ClearTreeSelection();
    if (m_pTree) {
        GuardScope guard(m_nTreeChangeGuard);
        m_pTree->clear();
    }
    if ((theApp.m_dwState & STATE_ANY_DATA) == 0)
        return;
    BuildTree();
    m_dialPanel->AddDialTreeItems(PAGE_TYPE_ADDRESS_BOOK);
    m_dialPanel->AddDialTreeItems(PAGE_TYPE_FAX_EMAIL);
    m_dialPanel->AddDialTreeItems(PAGE_TYPE_SCAN_TO_SERVER);
    m_dialPanel->AddDialTreeItems(PAGE_TYPE_GROUP_DIAL);
}

int CQNKDlg::CalcTreeWidth()
{
    if (!m_pTree)
        return 0;
    // An empty tree is measured with every node of service-man mode, then emptied again.
    const bool measureAllNodes = m_pTree->topLevelItemCount() == 0;
    if (measureAllNodes) {
        // The service-man bit is set only while BuildTree runs and is restored right after.
        const std::uint32_t saved = theApp.m_dwState;
        theApp.m_dwState |= STATE_SERVICE_MAN;
        BuildTree();
        theApp.m_dwState = saved;
    }
    const QFontMetrics metrics(m_pTree->font());
    const int imageWidth = m_pTree->iconSize().width();
    int widest = 0;
    // Pre-order walk; only nodes of the kinds that have nodes of their own are entered.
    std::vector<QTreeWidgetItem*> pending;
    for (int i = m_pTree->topLevelItemCount() - 1; i >= 0; --i)
        pending.push_back(m_pTree->topLevelItem(i));
    while (!pending.empty()) {
        QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        // An item whose text matches no table row is skipped together with its subtree.
        const TreeTableItem* row = TreeRowByText(item->text(0));
        if (!row)
            continue;
        const int level = TreeRowLevel(row->flags);
        // For example, with text 80, a ScaleByDpi(14) result of 14, level 2 with indentation 20,
        // and icon 16, the width is 80+14+40+16 = 150.
        const int width = metrics.horizontalAdvance(item->text(0)) + ScaleByDpi(14) + level * m_pTree->indentation() +
                          imageWidth;
        widest = std::max(widest, width);
        if (TreeRowHasChildren(row->flags)) {
            // Children are pushed in reverse so they pop in display order.
            for (int i = item->childCount() - 1; i >= 0; --i)
                pending.push_back(item->child(i));
        }
    }
    if (measureAllNodes) {
        GuardScope guard(m_nTreeChangeGuard);
        m_pTree->clear();
    }
    // Nothing measured gives 0, with no scroll bar or frame added.
    if (widest == 0)
        return 0;
    const int scrollBar = m_pTree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pTree);
    // Room is left for a vertical scroll bar and the frame on both sides.
    return widest + scrollBar + 2 * m_pTree->frameWidth();
}

// Depth-first pre-order over the parent's descendants (not the parent itself), or the whole tree
// when parent is null. Returns the first match or nullptr.
QTreeWidgetItem* CQNKDlg::FindTreeItem(int itemData, QTreeWidgetItem* parent) const
{
    if (!m_pTree)
        return nullptr;
    std::vector<QTreeWidgetItem*> pending;
    if (parent) {
        for (int i = parent->childCount() - 1; i >= 0; --i)
            pending.push_back(parent->child(i));
    } else {
        for (int i = m_pTree->topLevelItemCount() - 1; i >= 0; --i)
            pending.push_back(m_pTree->topLevelItem(i));
    }
    while (!pending.empty()) {
        QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        if (TreeItemData(item) == itemData)
            return item;
        for (int i = item->childCount() - 1; i >= 0; --i)
            pending.push_back(item->child(i));
    }
    return nullptr;
}

void CQNKDlg::ClearTreeSelection()
{
    if (!m_pTree)
        return;
    GuardScope guard(m_nTreeChangeGuard);
    m_pTree->setCurrentItem(nullptr);
    m_pTree->clearSelection();
}

void CQNKDlg::SelectTreeRoot()
{
    if (!m_pTree || m_pTree->topLevelItemCount() == 0)
        return;
    // Not guarded, so this selection passes through OnCurrentTreeItemChanged and its refusal check
    // like a user's.
    m_pTree->setCurrentItem(m_pTree->topLevelItem(0));
    m_pTree->setFocus(Qt::OtherFocusReason);
}

void CQNKDlg::OnCurrentTreeItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // Null current comes from clearing.
    if (m_nTreeChangeGuard != 0 || !current)
        return;
    if (!OnTreeSelChanging(previous, current)) {
        // Refused: the old item stays selected. The mouse or key handling that made the change
        // may still select the new item after this signal, so the old one is put back again
        // once that handling is over.
        {
            GuardScope guard(m_nTreeChangeGuard);
            m_pTree->setCurrentItem(previous);
        }
        QPointer<QTreeWidget> tree = m_pTree;
        // The data is kept rather than the item pointer, since the item may be gone when the timer
        // fires. The QPointer covers a destroyed tree.
        const int previousData = TreeItemData(previous);
        QTimer::singleShot(0, this, [this, tree, previousData] {
            if (!tree)
                return;
            QTreeWidgetItem* item = FindTreeItem(previousData);
            if (item && tree->currentItem() != item) {
                GuardScope guard(m_nTreeChangeGuard);
                tree->setCurrentItem(item);
            } else if (item && !item->isSelected()) {
                GuardScope guard(m_nTreeChangeGuard);
                tree->clearSelection();
                item->setSelected(true);
            }
        });
        return;
    }
    OnTreeSelChanged(current);
}

void CQNKDlg::OnTreeItemCollapsed(QTreeWidgetItem* item)
{
    QTreeWidgetItem* current = m_pTree ? m_pTree->currentItem() : nullptr;
    if (m_nTreeChangeGuard != 0 || !item || !current)
        return;
    // Starts from the parent, so collapsing the current item itself changes nothing. Only a hidden
    // descendant is handled.
    const QTreeWidgetItem* up = current->parent();
    while (up && up != item)
        up = up->parent();
    if (!up)
        return;
    // The tree would keep the hidden item selected and the window would go on showing it: the
    // collapsed node is selected as the user would select it, and the page being left may
    // refuse, which keeps its item selected and so in view.
    m_pTree->setCurrentItem(item);
    // Still not current means the change was refused, so the node is expanded again to keep the
    // kept item visible.
    if (m_pTree->currentItem() != item) {
        GuardScope guard(m_nTreeChangeGuard);
        item->setExpanded(true);
    }
}

bool CQNKDlg::OnTreeSelChanging(QTreeWidgetItem* oldItem, QTreeWidgetItem* newItem)
{
    const int oldData = TreeItemData(oldItem);
    const int newData = TreeItemData(newItem);
    // Only leaving an item with the settings-group bit stores a page. Moving to an item with data
    // 0 is always allowed.
    if ((oldData & PAGE_GROUP_SETTINGS) == 0 || newData == 0)
        return true;
    QWidget* failing = nullptr;
    const QnkResult result = m_pageHost.StorePage(&failing, oldData);
    if (result == QNK_OK)
        return true;
    // The store failed: the error is posted with the failing control, and the change is refused.
    PostReportError(result, failing);
    return false;
}

int CQNKDlg::PageTypeOfItemData(int itemData) const
{
    // Node ids from the tree table are page types themselves.
    if (FindTreeRowByNodeId(itemData))
        return itemData;
    switch (DialItemKind(itemData)) {
    case DIAL_ITEM_FAVORITE:
        return PAGE_TYPE_ADDRESS_BOOK;
    case DIAL_ITEM_SPEED_DIAL:
        // For example, speed dial 150 maps to the fax/email page, and 221 to the scan-to-server
        // page.
        return DialItemNumber(itemData) <= kLastFaxEmailNumber ? PAGE_TYPE_FAX_EMAIL : PAGE_TYPE_SCAN_TO_SERVER;
    case DIAL_ITEM_GROUP:
        return PAGE_TYPE_GROUP_DIAL;
    default:
        return PAGE_TYPE_NO_PAGE;
    }
}

void CQNKDlg::OnTreeSelChanged(QTreeWidgetItem* newItem)
{
    const int data = TreeItemData(newItem);
    const int previousType = theApp.m_nCurPageType;
    const int type = PageTypeOfItemData(data);
    theApp.m_nCurPageType = type;
    // Within the same page type the dial list is refilled only for a different item. A new type
    // scrolls the old page back before showing the new one.
    if (type == previousType) {
        if (data != theApp.m_nLastTreeItem) {
            m_dialPanel->SetupDialListColumns();
            m_dialPanel->FillDialList();
        }
    } else {
        ScrollBackToOrigin(m_pageHost.PageOfType(previousType));
        ShowCurrentPage();
    }
    theApp.m_nLastTreeItem = data;
    const int kind = DialItemKind(data);
    // Only dial sub-items carry a number. Table rows, even of the same kind, clear the group
    // checks with 0.
    const bool hasNumber = (kind == DIAL_ITEM_SPEED_DIAL || kind == DIAL_ITEM_GROUP) && FindTreeRowByNodeId(data) == nullptr;
    m_dialPanel->CheckGroupsOfNumber(hasNumber ? DialItemNumber(data) : 0);
    m_dialPanel->UpdateDialPanel(data);
}

void CQNKDlg::ScrollBackToOrigin(CTreePage* page)
{
    // A missing page of that type is ignored.
    if (page)
        ResetPageScroll(page->Scroller());
}
