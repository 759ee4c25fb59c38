#include "dial/dial_feature_registration.h"
#include "dial/dial_panel.h"
#include "mainwnd/feature_hooks.h"
#include "mainwnd/dial_panel_host.h"

void RegisterDialPanelFeature()
{
    DialPanelHooks hooks;
    hooks.addDialTreeItems = [](DialPanelHost& host, int nodeType) { CDialPanel::Of(host).AddDialTreeItems(nodeType); };
    hooks.setupDialListColumns = [](DialPanelHost& host) { CDialPanel::Of(host).SetupDialListColumns(); };
    hooks.fillDialList = [](DialPanelHost& host) { CDialPanel::Of(host).FillDialList(); };
    hooks.updateDialPanel = [](DialPanelHost& host, int itemData) { CDialPanel::Of(host).UpdateDialPanel(itemData); };
    hooks.checkGroupsOfNumber = [](DialPanelHost& host, int number) {
        CDialPanel::Of(host).CheckGroupsOfNumber(-1, nullptr, number);
    };
    RegisterDialPanelHooks(std::move(hooks));
}
