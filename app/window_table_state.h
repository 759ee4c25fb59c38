#pragma once
// The rules of the main window's tables applied to the application object's own state word,
// variant mask and current page (see model/window_tables.h for the rules over explicit arguments).
#include <vector>

#include "model/window_tables.h"

bool TreeRowShown(const TreeTableItem& row);
std::vector<TreeNodePlan> PlanTree();
int MenuItemPresence(const MenuTableItem& row);
int MenuItemEnableState(const MenuTableItem& row);
int ToolbarButtonState(int commandId);
std::vector<int> ToolbarRowStates();
int DialLayoutShowCommand(const DialRegLayoutItem& row, int groupListCommand);
