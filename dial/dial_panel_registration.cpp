#include "dial/dial_feature_registration.h"
#include "dial/dial_panel.h"
#include "mainwnd/feature_hooks.h"
#include "mainwnd/main_dlg.h"

void RegisterDialPanelFeature()
{
    DialPanelHooks hooks;
    hooks.addDialTreeItems = [](CQNKDlg& window, int nodeType) { CDialPanel::Of(window).AddDialTreeItems(nodeType); };
    hooks.setupDialListColumns = [](CQNKDlg& window) { CDialPanel::Of(window).SetupDialListColumns(); };
    hooks.fillDialList = [](CQNKDlg& window) { CDialPanel::Of(window).FillDialList(); };
    hooks.updateDialPanel = [](CQNKDlg& window, int itemData) { CDialPanel::Of(window).UpdateDialPanel(itemData); };
    hooks.checkGroupsOfNumber = [](CQNKDlg& window, int number) {
        CDialPanel::Of(window).CheckGroupsOfNumber(-1, nullptr, number);
    };
    RegisterDialPanelHooks(std::move(hooks));
}
