// The dial sub-items of the settings tree: every slot, number and group always has its item; only
// group member items come and go with the records.
#include <QTreeWidget>
#include <array>
#include <vector>

#include "dial/dial_panel.h"
#include "dial/group_check_list.h"
#include "mainwnd/dial_panel_host.h"
#include "mainwnd/main_dlg_ids.h"
#include "model/page_types.h"
#include "model/window_tables.h"

namespace {

// Images of the tree's image list.
constexpr int kSlotImage = 2;
constexpr int kFaxEmailImage = 6;
constexpr int kFaxEmailSelectedImage = 8;
constexpr int kServerImage = 7;
constexpr int kServerSelectedImage = 9;
constexpr int kGroupImage = 11;

// Builds an item icon from the host's image list. An image outside the list gives a null icon. A
// different selected image that is in the list adds its pixmaps, at every size, for the Selected
// mode. A negative selected image wraps to a huge size and is skipped. Example: (6, 8) shows image
// 6 normally and 8 when selected, while (2, 2) adds nothing.
QIcon TreeIcon(const DialPanelHost& host, int image, int selectedImage)
{
    const auto& images = host.TreeImages();
    if (image < 0 || static_cast<std::size_t>(image) >= images.size())
        return {};
    QIcon icon = images[static_cast<std::size_t>(image)];
    if (selectedImage != image && static_cast<std::size_t>(selectedImage) < images.size()) {
        for (const QSize& size : images[static_cast<std::size_t>(selectedImage)].availableSizes())
            icon.addPixmap(images[static_cast<std::size_t>(selectedImage)].pixmap(size), QIcon::Selected);
    }
    return icon;
}

// The item has no parent yet. Its itemData, stored under kTreeItemDataRole, is how FindTreeItem
// and TreeItemData find it and read it back later.
QTreeWidgetItem* NewItem(const QString& text, const QIcon& icon, int itemData)
{
    auto* item = new QTreeWidgetItem();
    item->setText(0, text);
    item->setIcon(0, icon);
    item->setData(0, kTreeItemDataRole, itemData);
    return item;
}

// Every member item shows the same image: one icon made for a whole rebuild of them.
QIcon MemberIcon(const DialPanelHost& host) { return TreeIcon(host, kFaxEmailImage, kFaxEmailSelectedImage); }

QTreeWidgetItem* NewMemberItem(const QIcon& icon, int group, int member)
{
    return NewItem(ThreeDigits(member), icon, MemberItemData(group, member));
}

// The group items 1-20 by group, from one walk of the group node's children (null where a group
// has no item).
std::array<QTreeWidgetItem*, kGroupDialCount> GroupTreeItems(const DialPanelHost& host)
{
    // Starts all null, so a group whose item is missing stays null for the callers' checks.
    std::array<QTreeWidgetItem*, kGroupDialCount> items{};
    QTreeWidgetItem* node = host.FindTreeItem(PAGE_TYPE_GROUP_DIAL);
    for (int i = 0; node && i < node->childCount(); ++i) {
        QTreeWidgetItem* child = node->child(i);
        const int data = host.TreeItemData(child);
        const int group = DialItemGroup(data);
        // Only a child whose data is exactly its group's item data is taken, and only the first
        // such child. Any other child is skipped.
        if (group >= 1 && group <= kGroupDialCount && data == GroupItemData(group) && !items[static_cast<std::size_t>(group - 1)])
            items[static_cast<std::size_t>(group - 1)] = child;
    }
    return items;
}

// The icon the member items show already (a new one shares it), or a new one for the first.
QIcon ShownMemberIcon(const DialPanelHost& host, const std::array<QTreeWidgetItem*, kGroupDialCount>& groupItems)
{
    // The first group with any member item supplies the icon. QIcon is implicitly shared, so new
    // members reuse that icon's data.
    for (const QTreeWidgetItem* group : groupItems) {
        if (group && group->childCount() > 0)
            return group->child(0)->icon(0);
    }
    return MemberIcon(host);
}

}  // namespace

void CDialPanel::AddDialTreeItems(int nodeType)
{
    // Only a node known to the tree's row table is filled.
    if (!FindTreeRowByNodeId(nodeType))
        return;
    QTreeWidgetItem* node = m_host.FindTreeItem(nodeType);
    // A node that already has children is left alone, so a second call adds nothing.
    if (!node || node->childCount() > 0)
        return;
    QList<QTreeWidgetItem*> items;
    // Reserved for the speed-dial count, whichever node is filled.
    items.reserve(kSpeedDialCount);
    switch (nodeType) {
    case PAGE_TYPE_ADDRESS_BOOK: {
        const QIcon icon = TreeIcon(m_host, kSlotImage, kSlotImage);
        for (int slot = 1; slot <= kFavoriteSlotCount; ++slot)
            items << NewItem(TwoDigits(slot), icon, DIAL_ITEM_FAVORITE + slot);
        break;
    }
    case PAGE_TYPE_FAX_EMAIL: {
        const QIcon icon = TreeIcon(m_host, kFaxEmailImage, kFaxEmailSelectedImage);
        for (int number = 1; number <= kSpeedDialCount; ++number)
            items << NewItem(ThreeDigits(number), icon, DIAL_ITEM_SPEED_DIAL + number);
        break;
    }
    case PAGE_TYPE_SCAN_TO_SERVER: {
        const QIcon icon = TreeIcon(m_host, kServerImage, kServerSelectedImage);
        for (int number = kServerDestFirstNumber; number <= kServerDestLastNumber; ++number)
            items << NewItem(ThreeDigits(number), icon, DIAL_ITEM_SPEED_DIAL + number);
        break;
    }
    case PAGE_TYPE_GROUP_DIAL: {
        const QIcon icon = TreeIcon(m_host, kGroupImage, kGroupImage);
        const QIcon memberIcon = MemberIcon(m_host);
        const DialListRules rules = Rules();
        // Every group from 1 to kGroupDialCount gets an item, even without a record. Member
        // children come only with a record.
        for (int group = 1; group <= kGroupDialCount; ++group) {
            const CGroupDialEntry* entry = rules.FindGroup(group);
            // Named now, so that the names set below change nothing in the tree.
            QTreeWidgetItem* item = NewItem(GroupDisplayText(group, entry), icon, GroupItemData(group));
            if (entry) {
                std::vector<int> members = GroupMembers(*entry);
                // Members go in ascending order. AddGroupMemberTreeItems inserts before the first
                // child whose data is not smaller, which keeps this order.
                std::sort(members.begin(), members.end());
                QList<QTreeWidgetItem*> memberItems;
                memberItems.reserve(static_cast<qsizetype>(members.size()));
                for (int member : members)
                    memberItems << NewMemberItem(memberIcon, group, member);
                item->addChildren(memberItems);
            }
            items << item;
        }
        break;
    }
    default:
        return;
    }
    // All children are added in one batch, after the whole list is built.
    node->addChildren(items);
    if (nodeType == PAGE_TYPE_GROUP_DIAL)
        RefreshGroupNames(true, m_groupList);  // the window filled list 313 with the default texts
}

// Adds member items that records hold but the tree lacks. A group without a record, or without an
// item, is skipped. Existing member items are kept as they are.
void CDialPanel::AddGroupMemberTreeItems()
{
    const DialListRules rules = Rules();
    const auto groupItems = GroupTreeItems(m_host);
    // Stays null until the first insertion, so nothing is looked up when no member is missing.
    QIcon memberIcon;
    for (int group = 1; group <= kGroupDialCount; ++group) {
        const CGroupDialEntry* entry = rules.FindGroup(group);
        QTreeWidgetItem* groupItem = entry ? groupItems[static_cast<std::size_t>(group - 1)] : nullptr;
        if (!groupItem)
            continue;
        for (int member : GroupMembers(*entry)) {
            const int data = MemberItemData(group, member);
            if (m_host.FindTreeItem(data, groupItem))
                continue;
            int at = 0;
            // Linear scan for the insertion point. Example: children with data 10, 20, 40 and a
            // new 30 give at = 2.
            while (at < groupItem->childCount() && m_host.TreeItemData(groupItem->child(at)) < data)
                ++at;
            if (memberIcon.isNull())
                memberIcon = ShownMemberIcon(m_host, groupItems);
            groupItem->insertChild(at, NewMemberItem(memberIcon, group, member));
        }
    }
    // Repaints the tree so the inserted items show at once.
    if (m_host.Tree())
        m_host.Tree()->viewport()->update();
}

void CDialPanel::RemoveStaleMemberTreeItems()
{
    const DialListRules rules = Rules();
    // Stale items are collected first and deleted afterwards. A deletion can move the selection
    // through the window's handler, which may change the tree and make groupItems and the child
    // indexes invalid.
    std::vector<int> stale;
    const auto groupItems = GroupTreeItems(m_host);
    for (int group = 1; group <= kGroupDialCount; ++group) {
        const QTreeWidgetItem* groupItem = groupItems[static_cast<std::size_t>(group - 1)];
        if (!groupItem)
            continue;
        const CGroupDialEntry* entry = rules.FindGroup(group);
        for (int i = 0; i < groupItem->childCount(); ++i) {
            const int data = m_host.TreeItemData(groupItem->child(i));
            // A group item without a record has every child counted as stale.
            if (!entry || !GroupHasMember(*entry, DialItemNumber(data)))
                stale.push_back(data);
        }
    }
    for (int data : stale)
        DeleteTreeItem(data);
}

void CDialPanel::DeleteTreeItem(int itemData)
{
    QTreeWidget* tree = m_host.Tree();
    QTreeWidgetItem* item = m_host.FindTreeItem(itemData);
    if (!tree || !item)
        return;
    if (tree->currentItem() == item) {
        // The selection moves first, through the window's own selection handling, as the tree
        // control moves it when its selected item goes: the next sibling, else the previous one,
        // else the parent. That handler may change the tree, so nothing found before it is used
        // after it.
        QTreeWidgetItem* parent = item->parent();
        QTreeWidgetItem* next = nullptr;
        if (parent) {
            const int index = parent->indexOfChild(item);
            next = index + 1 < parent->childCount() ? parent->child(index + 1)
                                                    : (index > 0 ? parent->child(index - 1) : parent);
        }
        if (next)
            tree->setCurrentItem(next);
        // The item is looked up again after the handler runs. If the selection is still on it (for
        // a top-level item there is no next item), the selection is cleared.
        if (tree->currentItem() == m_host.FindTreeItem(itemData))
            m_host.ClearTreeSelection();
    }
    // Looked up a third time because the handler may already have removed it. Deleting a null
    // pointer does nothing.
    delete m_host.FindTreeItem(itemData);
}

void CDialPanel::SelectTreeItem(int itemData)
{
    // Does nothing when there is no tree or no item with that data.
    if (m_host.Tree()) {
        if (QTreeWidgetItem* item = m_host.FindTreeItem(itemData))
            m_host.Tree()->setCurrentItem(item);
    }
}

void CDialPanel::RefreshGroupNames(bool tree, CGroupCheckList* list)
{
    // Every group starts with its default text. Recorded groups then overwrite it, so a group
    // without a record shows the default.
    std::array<QString, kGroupDialCount> texts;
    for (int group = 1; group <= kGroupDialCount; ++group)
        texts[static_cast<std::size_t>(group - 1)] = DefaultGroupText(group);
    for (const CGroupDialEntry& entry : m_host.Dials().m_vecGroupDial) {
        // Record numbers outside 1 to kGroupDialCount are ignored. If two records share a number,
        // the later one wins.
        if (entry.m_nNumber >= 1 && entry.m_nNumber <= kGroupDialCount)
            texts[static_cast<std::size_t>(entry.m_nNumber - 1)] = GroupDisplayText(entry.m_nNumber, &entry);
    }
    // The tree and the check list are each optional, so one call can refresh either, both or
    // neither.
    if (tree) {
        const auto items = GroupTreeItems(m_host);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i])
                items[i]->setText(0, texts[i]);
        }
    }
    if (list)
        list->SetRowTexts(texts);
}
