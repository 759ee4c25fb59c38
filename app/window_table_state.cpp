/*
 * Binds each explicit-argument table rule to theApp's live state. The state word, variant mask and
 * current page type are read at call time, so each result follows whatever theApp holds at that
 * moment.
 */
#include "app/window_table_state.h"

#include "core/app.h"

namespace {
// Service-man mode comes from the STATE_SERVICE_MAN bit of the state word, not from the variant
// mask.
bool InServiceManMode() { return (theApp.m_dwState & STATE_SERVICE_MAN) != 0; }
}  // namespace

bool TreeRowShown(const TreeTableItem& row) { return TreeRowShown(row, theApp.m_dwVariantMask, InServiceManMode()); }

std::vector<TreeNodePlan> PlanTree() { return PlanTree(theApp.m_dwVariantMask, InServiceManMode()); }

int MenuItemPresence(const MenuTableItem& row) { return MenuItemPresence(row, theApp.m_dwState); }

int MenuItemEnableState(const MenuTableItem& row) { return MenuItemEnableState(row, theApp.m_dwState); }

int ToolbarButtonState(int commandId) { return ToolbarButtonState(commandId, theApp.m_dwState); }

std::vector<int> ToolbarRowStates() { return ToolbarRowStates(theApp.m_dwState); }

int DialLayoutShowCommand(const DialRegLayoutItem& row, int groupListCommand) {
    return DialLayoutShowCommand(row, theApp.m_dwState, theApp.m_nCurPageType, groupListCommand);
}
