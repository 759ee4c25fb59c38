#pragma once
// The dial panel as the main window drives it, and what the panel needs of the window, and no
// more: the controls it fills and enables (the tree, list 308, list 313, the radios and buttons
// beside them), the dial lists it edits, and the few tree steps it shares with the window. The
// main window implements the host and holds the one panel its factory hook made; the panel sees
// only the host.
#include <QIcon>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
struct DialLists;

class DialPanelHost {
public:
    // The window the panel lives in: the parent of its editors and the owner of its messages.
    virtual QWidget& PanelWindow() = 0;
    // The lists the panel shows and edits.
    virtual DialLists& Dials() = 0;

    virtual QTreeWidget* Tree() const = 0;
    virtual QTreeWidget* DialList() const = 0;   // list 308
    virtual QTreeWidget* GroupList() const = 0;  // list 313
    // A control of the panel by id (buttons 309-311, the radios, the path text), or null.
    virtual QWidget* PanelControl(int id) const = 0;
    virtual void EnablePanelControl(int id, bool enable) = 0;
    virtual void ShowPanelControl(int id, bool show) = 0;
    virtual void CheckPanelRadio(int firstId, int lastId, int checkedId) = 0;
    // The tree's images, in strip order.
    virtual const std::vector<QIcon>& TreeImages() const = 0;

    // The first item whose data equals itemData, depth first from parent's first child (the
    // first top-level item for nullptr).
    virtual QTreeWidgetItem* FindTreeItem(int itemData, QTreeWidgetItem* parent = nullptr) const = 0;
    // A tree item's data (0 for none).
    virtual int TreeItemData(const QTreeWidgetItem* item) const = 0;
    // No item selected, without running the window's selection rules.
    virtual void ClearTreeSelection() = 0;
    // The panel's captions with their access keys shown or hidden as the window shows them now.
    virtual void ReapplyKeyboardCues() = 0;
    // Set while the program itself moves list 313's current row, so that the move is not taken
    // for the user's check.
    virtual bool SyncingGroupList() const = 0;
    virtual void SetSyncingGroupList(bool syncing) = 0;

protected:
    ~DialPanelHost() = default;
};

// What the window asks of its panel as its tree and selection change.
class DialPanel {
public:
    virtual ~DialPanel() = default;
    // The dial sub-items of a tree node (address book, fax and e-mail, scan to server, groups).
    virtual void AddDialTreeItems(int nodeType) = 0;
    // List 308's columns and rows for the selected node.
    virtual void SetupDialListColumns() = 0;
    virtual void FillDialList() = 0;
    // The panel's buttons, radios and lists for a tree item's data.
    virtual void UpdateDialPanel(int itemData) = 0;
    // List 313's marks: the groups that hold a dial number (none for 0).
    virtual void CheckGroupsOfNumber(int number) = 0;
};
