// List 313: the groups of the selected speed dial, applied at every click.
#include <QTreeWidget>

#include "core/app.h"
#include "dial/dial_panel.h"
#include "dial/group_check_list.h"
#include "mainwnd/dial_panel_host.h"
#include "mainwnd/main_dlg_ids.h"
#include "platform/win_types.h"

// Applies one click in list 313 to the selected number's groups straight away. Row r stands for
// group r + 1. Marks set by the host or by the panel itself are ignored here.
void CDialPanel::OnGroupCheckChanged(int row, bool checked)
{
    if (m_host.SyncingGroupList() || m_bSettingGroupChecks)
        return;
    const int data = SelectedItemData();
    const int kind = DialItemKind(data);
    const int number = DialItemNumber(data);
    DialListRules rules = Rules();
    const bool memberItem = kind == DIAL_ITEM_SPEED_DIAL || (kind == DIAL_ITEM_GROUP && number > 0);
    // Only a registered speed dial (1-220), or a group's member item naming one, can have groups.
    if (!memberItem || !rules.FindSpeedDial(number)) {
        // Only a registered fax or e-mail number has groups: the mark goes back.
        m_groupList->SetChecksQuietly(rules.GroupsOfNumber(number));
        return;
    }
    if (checked) {
        // Only adding is checked. Example: clicking row 2 checks the number into group 3, and if
        // that is refused, only row 2's mark is cleared.
        const QnkResult refusal = rules.CheckGroupAdd(row + 1, number);
        if (refusal != QNK_OK) {
            theApp.ShowCodedMessage(refusal, &m_host.PanelWindow(), MB_OK);
            m_groupList->ClearQuietly(row);
            return;
        }
    }
    // All 20 marks are applied, not just the clicked row, so the lists match the whole check list.
    rules.ApplyGroupChecks(m_groupList->Checks(), number, m_groupList->Names(), GetPackedDate());
    if (checked)
        AddGroupMemberTreeItems();
    else
        RemoveStaleMemberTreeItems();
    FillDialList();
    RefreshGroupNames(true, m_groupList);
    // The clicked row is selected again under the syncing flag, so the selection is not taken for
    // a change.
    m_host.SetSyncingGroupList(true);
    m_groupList->SelectRow(row);
    m_host.SetSyncingGroupList(false);
}
