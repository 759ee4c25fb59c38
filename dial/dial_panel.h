#pragma once
// The dial panel beside the tree: the dial sub-items of the tree, list 308 with its rows, the
// panel's state for the selected item, New / Edit / Delete, the two radios and the group check
// list 313. One per main window, made by the window's factory hook when it sets itself up and held
// by the window; every change of the lists goes through DialListRules. Tree items are always looked up again by their item data:
// deleting the selected item re-enters the window's selection handler, which may rebuild rows.
//   dial_panel.cpp           set-up, item data, the radios
//   dial_panel_tree.cpp      the tree's dial items and group texts
//   dial_panel_list.cpp      list 308 and the panel state
//   dial_panel_commands.cpp  New, Edit, Delete
//   dial_panel_groups.cpp    list 313
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "app/page_helpers.h"
#include "core/result_codes.h"
#include "dial/dial_list_rules.h"
#include "dial/zero_filled.h"
#include "mainwnd/dial_panel_host.h"
#include "mainwnd/main_dlg_ids.h"

class CGroupCheckList;
class QTreeWidget;
class QTreeWidgetItem;
struct CSpeedDialEntry;
struct CServerDestEntry;
struct CGroupDialEntry;

// "STR_DR_LST_ITEM_GROUP" with the group number (the table text is never used as a format).
// What the tree and the lists show for a group: its name, or its default text when it is not
// registered or has an empty name (a file may bring one), so that no group row is ever blank.
QString GroupDisplayText(int group, const CGroupDialEntry* entry);

class CDialPanel : public QObject, public DialPanel {
    Q_OBJECT

public:
    // Connects the host's panel controls to the panel.
    explicit CDialPanel(DialPanelHost& host);

    DialListRules Rules();

    // ---- tree ----
    void AddDialTreeItems(int nodeType) override;
    void AddGroupMemberTreeItems();
    // Member items of groups whose member went are deleted (the selection moves off first).
    void RemoveStaleMemberTreeItems();
    void RefreshGroupNames(bool tree, CGroupCheckList* list);

    // ---- list 308 and the panel ----
    void SetupDialListColumns() override;
    void FillDialList() override;
    void UpdateDialPanel(int itemData) override;
    // Marks the groups of a number in a check list (list 313 when null); itemData -1 takes the
    // number as given.
    void CheckGroupsOfNumber(int itemData, CGroupCheckList* list, int number);
    // List 313's marks for a dial number as given.
    void CheckGroupsOfNumber(int number) override;

    // ---- commands (workers take the item data of the selected tree item) ----
    int NewRegistration(int itemData);
    int EditRegistration(int itemData);
    int DeleteRegistration(int itemData);
    void OnNewRegistration();
    void OnEditRegistration();
    void OnDeleteRegistration();
    void OnFaxEmail();
    void OnScanToServer();

    CGroupCheckList* GroupList() const { return m_groupList; }

private:
    void Connect();
    void ShowDialNode(int nodeType, int otherNodeType);
    int SelectedItemData() const;
    void FillDialRows();
    void FitDialListColumns();
    // List 308's rows for a tree item (a favourite whose entry went is pruned on the way).
    QList<QTreeWidgetItem*> DialRowsOf(int itemData);
    void DeleteTreeItem(int itemData);
    void SelectTreeItem(int itemData);
    void MoveFocusAfter(int pressedId);
    void OnGroupCheckChanged(int row, bool checked);
    // The scan-to-server editor for a destination 221-250; true when it stored an entry.
    bool RunServerDestEditor(int number);

    DialPanelHost& m_host;
    CGroupCheckList* m_groupList = nullptr;
    // Set while the panel itself sets list 313's marks, so that they are not taken for clicks.
    bool m_bSettingGroupChecks = false;
    int m_nLastPanelItem = 0;
    std::vector<int> m_tableColumnWidths;  // list 308's columns as the column table gives them
};
