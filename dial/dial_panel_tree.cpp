// The dial sub-items of the settings tree: every slot, number and group always has its item; only
// group member items come and go with the records.
#include <QTreeWidget>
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

QTreeWidgetItem* NewItem(const QString& text, const QIcon& icon, int itemData)
{
    auto* item = new QTreeWidgetItem();
    item->setText(0, text);
    item->setIcon(0, icon);
    item->setData(0, kTreeItemDataRole, itemData);
    return item;
}

QTreeWidgetItem* NewMemberItem(const DialPanelHost& host, int group, int member)
{
    return NewItem(ThreeDigits(member), TreeIcon(host, kFaxEmailImage, kFaxEmailSelectedImage),
                   MemberItemData(group, member));
}

}  // namespace

void CDialPanel::AddDialTreeItems(int nodeType)
{
    if (!FindTreeRowByNodeId(nodeType))
        return;
    QTreeWidgetItem* node = m_host.FindTreeItem(nodeType);
    if (!node || node->childCount() > 0)
        return;
    QList<QTreeWidgetItem*> items;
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
        const DialListRules rules = Rules();
        for (int group = 1; group <= kGroupDialCount; ++group) {
            QTreeWidgetItem* item = NewItem(DefaultGroupText(group), icon, GroupItemData(group));
            if (const CGroupDialEntry* entry = rules.FindGroup(group)) {
                std::vector<int> members = GroupMembers(*entry);
                std::sort(members.begin(), members.end());
                for (int member : members)
                    item->addChild(NewMemberItem(m_host, group, member));
            }
            items << item;
        }
        break;
    }
    default:
        return;
    }
    node->addChildren(items);
    if (nodeType == PAGE_TYPE_GROUP_DIAL)
        RefreshGroupNames(true, m_groupList);  // the window filled list 313 with the default texts
}

void CDialPanel::AddGroupMemberTreeItems()
{
    const DialListRules rules = Rules();
    for (int group = 1; group <= kGroupDialCount; ++group) {
        const CGroupDialEntry* entry = rules.FindGroup(group);
        QTreeWidgetItem* groupItem = entry ? m_host.FindTreeItem(GroupItemData(group)) : nullptr;
        if (!groupItem)
            continue;
        for (int member : GroupMembers(*entry)) {
            const int data = MemberItemData(group, member);
            if (m_host.FindTreeItem(data, groupItem))
                continue;
            int at = 0;
            while (at < groupItem->childCount() && m_host.TreeItemData(groupItem->child(at)) < data)
                ++at;
            groupItem->insertChild(at, NewMemberItem(m_host, group, member));
        }
    }
    if (m_host.Tree())
        m_host.Tree()->viewport()->update();
}

void CDialPanel::RemoveStaleMemberTreeItems()
{
    const DialListRules rules = Rules();
    std::vector<int> stale;
    for (int group = 1; group <= kGroupDialCount; ++group) {
        const QTreeWidgetItem* groupItem = m_host.FindTreeItem(GroupItemData(group));
        if (!groupItem)
            continue;
        const CGroupDialEntry* entry = rules.FindGroup(group);
        for (int i = 0; i < groupItem->childCount(); ++i) {
            const int data = m_host.TreeItemData(groupItem->child(i));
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
        if (tree->currentItem() == m_host.FindTreeItem(itemData))
            m_host.ClearTreeSelection();
    }
    delete m_host.FindTreeItem(itemData);
}

void CDialPanel::SelectTreeItem(int itemData)
{
    if (m_host.Tree()) {
        if (QTreeWidgetItem* item = m_host.FindTreeItem(itemData))
            m_host.Tree()->setCurrentItem(item);
    }
}

void CDialPanel::RefreshGroupNames(bool tree, CGroupCheckList* list)
{
    std::array<QString, kGroupDialCount> texts;
    for (int group = 1; group <= kGroupDialCount; ++group)
        texts[static_cast<std::size_t>(group - 1)] = DefaultGroupText(group);
    for (const CGroupDialEntry& entry : m_host.Dials().m_vecGroupDial) {
        if (entry.m_nNumber >= 1 && entry.m_nNumber <= kGroupDialCount)
            texts[static_cast<std::size_t>(entry.m_nNumber - 1)] = GroupDisplayText(entry.m_nNumber, &entry);
    }
    for (int group = 1; group <= kGroupDialCount; ++group) {
        const QString& text = texts[static_cast<std::size_t>(group - 1)];
        if (tree) {
            if (QTreeWidgetItem* item = m_host.FindTreeItem(GroupItemData(group)))
                item->setText(0, text);
        }
        if (list)
            list->SetRowText(group - 1, text);
    }
}
