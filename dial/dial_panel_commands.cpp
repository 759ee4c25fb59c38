// New, Edit and Delete of the dial panel. Editors are stack objects run modally; what they accept
// reaches the lists through DialListRules only on IDOK.
#include <QPushButton>
#include <QTreeWidget>

#include "app/modal_scope.h"
#include "app/page_helpers.h"
#include "core/app.h"
#include "dial/ab_del_dlg.h"
#include "dial/dial_panel.h"
#include "dial/group_check_list.h"
#include "dial/group_name_edit_dlg.h"
#include "dial/sd_fax_mail_regist_dlg.h"
#include "mainwnd/dial_panel_host.h"
#include "mainwnd/main_dlg_ids.h"
#include "model/page_types.h"
#include "platform/win_types.h"

// Group and speed-dial pages return at once. On a page node (kind 0), the number is the lowest
// free one of that page's list. On a free-number item, the item's own number is kept. The editor's
// result is stored only on IDOK, and then the new item is selected and the panel is refreshed.
int CDialPanel::NewRegistration(int itemData)
{
    const int pageType = theApp.m_nCurPageType;
    if (pageType == PAGE_TYPE_GROUP_DIAL || pageType == PAGE_TYPE_SPEED_DIAL)
        return 0;
    DialListRules rules = Rules();
    const DialLists& lists = m_host.Dials();
    // A favourite must name a registered entry. With no speed dials and no destinations, there is
    // nothing to name, so the coded message's result is returned as is.
    if (pageType == PAGE_TYPE_ADDRESS_BOOK && lists.m_vecSpeedDial.empty() && lists.m_vecServerDest.empty())
        return theApp.ShowCodedMessage(E_NOT_REGIST_SPEED_GROUP_DIAL, &m_host.PanelWindow(), MB_OK);
    int number = DialItemNumber(itemData);
    if (DialItemKind(itemData) == 0) {
        switch (pageType) {
        case PAGE_TYPE_ADDRESS_BOOK:
            // Example: speed dials 1, 2 and 4 are registered, so New on the fax/e-mail node opens
            // the editor for 3.
            number = rules.LowestFreeSlot();
            break;
        case PAGE_TYPE_FAX_EMAIL:
            number = rules.LowestFreeSpeedDial();
            break;
        case PAGE_TYPE_SCAN_TO_SERVER:
            number = rules.LowestFreeServerDest();
            break;
        default:
            return 0;
        }
        // 0 means the list has no free number or slot.
        if (number == 0)
            return theApp.ShowCodedMessage(E_FULL_REGIST_DIAL, &m_host.PanelWindow(), MB_OK);
    }
    int newData = 0;
    if (pageType == PAGE_TYPE_ADDRESS_BOOK) {
        CAbDelDlg dlg(&m_host.PanelWindow(), lists, number);
        if (qnk::RunModal(dlg) != IDOK)
            return 0;
        // AddFavorite's own checks still apply, and its result is not tested.
        rules.AddFavorite(dlg.favorite().m_nSlot, dlg.favorite().m_nKind, dlg.favorite().m_nNumber);
        newData = DIAL_ITEM_FAVORITE + number;
    } else if (pageType == PAGE_TYPE_FAX_EMAIL && number >= 1 && number <= kSpeedDialCount) {
        CSdFaxMailRegistDlg dlg(&m_host.PanelWindow(), lists, number);
        if (qnk::RunModal(dlg) != IDOK)
            return 0;
        // The editor worked on its own copy of the lists; ApplyTo moves what it accepted into the
        // host's lists.
        dlg.ApplyTo(m_host.Dials());
        newData = DIAL_ITEM_SPEED_DIAL + number;
    } else if (pageType == PAGE_TYPE_SCAN_TO_SERVER && number > kSpeedDialCount) {
        // For a destination, RunServerDestEditor stores the entry itself.
        if (!RunServerDestEditor(number))
            return 0;
        newData = DIAL_ITEM_SPEED_DIAL + number;
    } else {
        return 0;
    }
    // The new item is selected first because FillDialList reads the selected item. UpdateDialPanel
    // then bases the buttons and list 313 on the rows just filled.
    SelectTreeItem(newData);
    FillDialList();
    UpdateDialPanel(newData);
    // Favourites belong to no group, so list 313 is left as it is.
    if (DialItemKind(newData) != DIAL_ITEM_FAVORITE)
        CheckGroupsOfNumber(newData, nullptr, number);
    AddGroupMemberTreeItems();
    return 0;
}

int CDialPanel::EditRegistration(int itemData)
{
    const int kind = DialItemKind(itemData);
    const int number = DialItemNumber(itemData);
    const int group = DialItemGroup(itemData);
    const int rows = m_host.DialList() ? m_host.DialList()->topLevelItemCount() : 0;
    // A group's member item (number above 0) edits the speed dial or destination itself, not the
    // group.
    const bool numberItem = kind == DIAL_ITEM_SPEED_DIAL || (kind == DIAL_ITEM_GROUP && number > 0);
    bool accepted = false;
    // Rows in list 308 mean the number is registered; a free number is not edited.
    if (numberItem && rows > 0 && number >= 1 && number <= kSpeedDialCount) {
        CSdFaxMailRegistDlg dlg(&m_host.PanelWindow(), m_host.Dials(), number);
        accepted = qnk::RunModal(dlg) == IDOK;
        if (accepted)
            dlg.ApplyTo(m_host.Dials());
        // Group names are refreshed even when the editor was cancelled.
        RefreshGroupNames(true, m_groupList);
    } else if (numberItem && rows > 0 && number > kSpeedDialCount) {
        accepted = RunServerDestEditor(number);
    } else if (kind == DIAL_ITEM_GROUP && group > 0 && number == 0) {
        const QTreeWidgetItem* item = m_host.FindTreeItem(itemData);
        // The dialog starts from the tree item's text, or from the default group text when the
        // item cannot be found.
        CGroupNameEditDlg dlg(&m_host.PanelWindow(), group, item ? item->text(0) : DefaultGroupText(group));
        accepted = qnk::RunModal(dlg) == IDOK;
        if (accepted && dlg.NameChanged())
            Rules().RenameGroup(group, dlg.Name());
        RefreshGroupNames(true, m_groupList);
    }
    // On cancel, the list and the marks stay as they were.
    if (!accepted)
        return 0;
    FillDialList();
    CheckGroupsOfNumber(itemData, nullptr, number);
    // Stale member items go before new ones are added, so a group keeps no item for a number it
    // lost.
    RemoveStaleMemberTreeItems();
    AddGroupMemberTreeItems();
    return 0;
}

int CDialPanel::DeleteRegistration(int itemData)
{
    const int rows = m_host.DialList() ? m_host.DialList()->topLevelItemCount() : 0;
    const int kind = DialItemKind(itemData);
    const int number = DialItemNumber(itemData);
    // With no rows (a free number) or number 0 (a page or group node), there is nothing to delete.
    if (rows == 0 || number == 0)
        return 0;
    const int pageType = theApp.m_nCurPageType;
    DialListRules rules = Rules();
    if (pageType == PAGE_TYPE_ADDRESS_BOOK && kind == DIAL_ITEM_FAVORITE)
        rules.EraseFavoriteSlot(number);
    else if (pageType == PAGE_TYPE_FAX_EMAIL && kind == DIAL_ITEM_SPEED_DIAL)
        rules.DeleteSpeedDial(number);
    else if (pageType == PAGE_TYPE_SCAN_TO_SERVER && kind == DIAL_ITEM_SPEED_DIAL)
        rules.DeleteServerDest(number);
    else if (pageType == PAGE_TYPE_GROUP_DIAL && kind == DIAL_ITEM_GROUP)
        rules.RemoveMemberFromGroup(DialItemGroup(itemData), number);
    else
        return 0;
    // Member items of every group the number left go, the selected one too (the selection moves
    // off it first and the window's handler runs again).
    RemoveStaleMemberTreeItems();
    FillDialList();
    RefreshGroupNames(true, m_groupList);
    // The deleted item may have left the tree. The panel then shows theApp.m_nLastTreeItem, and
    // list 313 takes that item's number, not the deleted one.
    const int shown = m_host.FindTreeItem(itemData) ? itemData : theApp.m_nLastTreeItem;
    UpdateDialPanel(shown);
    if (kind != DIAL_ITEM_FAVORITE)
        CheckGroupsOfNumber(shown, nullptr, DialItemNumber(shown));
    return 0;
}

void CDialPanel::OnNewRegistration()
{
    // Focus moves only when the worker returns 0.
    if (NewRegistration(SelectedItemData()) != 0)
        return;
    MoveFocusAfter(IDC_BUTTON_NEW);
}

void CDialPanel::OnEditRegistration()
{
    if (EditRegistration(SelectedItemData()) != 0)
        return;
    MoveFocusAfter(IDC_BUTTON_EDIT);
}

void CDialPanel::OnDeleteRegistration()
{
    if (DeleteRegistration(SelectedItemData()) != 0)
        return;
    // After a delete, the first row of list 313 becomes current and selected. The syncing flag
    // around this keeps OnGroupCheckChanged and the host from taking it as a user's change.
    if (QTreeWidget* list = m_host.GroupList()) {
        m_host.SetSyncingGroupList(true);
        list->clearSelection();
        if (QTreeWidgetItem* first = list->topLevelItem(0)) {
            list->setCurrentItem(first);
            first->setSelected(true);
        }
        m_host.SetSyncingGroupList(false);
    }
    MoveFocusAfter(IDC_BUTTON_DELETE);
}

// Acts only when the pressed button has just become disabled. Its default role and the focus pass
// to the first enabled one of the other two: New goes to Edit then Delete, Edit goes to New then
// Delete, and Delete goes to New then Edit. When neither is enabled, focus goes to the tree.
void CDialPanel::MoveFocusAfter(int pressedId)
{
    auto* pressed = qobject_cast<QPushButton*>(m_host.PanelControl(pressedId));
    if (!pressed || pressed->isEnabled())
        return;
    pressed->setDefault(false);
    int order[2] = {IDC_BUTTON_EDIT, IDC_BUTTON_DELETE};
    if (pressedId == IDC_BUTTON_EDIT)
        order[0] = IDC_BUTTON_NEW;
    else if (pressedId == IDC_BUTTON_DELETE)
        order[0] = IDC_BUTTON_NEW, order[1] = IDC_BUTTON_EDIT;
    for (int id : order) {
        auto* button = qobject_cast<QPushButton*>(m_host.PanelControl(id));
        if (button && button->isEnabled()) {
            button->setDefault(true);
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (m_host.Tree())
        m_host.Tree()->setFocus(Qt::OtherFocusReason);
}
