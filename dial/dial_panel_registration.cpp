/*
 * Installs a dial panel hook whose factory builds a CDialPanel bound to the host that asks.
 */
#include "dial/dial_feature_registration.h"
#include "dial/dial_panel.h"
#include "mainwnd/feature_hooks.h"

void RegisterDialPanelFeature()
{
    RegisterDialPanelHooks({[](DialPanelHost& host) -> std::unique_ptr<DialPanel> {
        return std::make_unique<CDialPanel>(host);
    }});
}
