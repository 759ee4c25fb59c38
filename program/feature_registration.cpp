#include "program/feature_registration.h"

#include "dial/dial_feature_registration.h"
#include "mainwnd/main_window_features.h"
#include "pages/machine/machine_pages_registration.h"
#include "pages/network/network_pages_registration.h"

void RegisterAllFeatures()
{
    // Each feature library adds its registration call here. What is not registered runs with the
    // main window's safe defaults: no page beyond the empty host, no password accepted.
    RegisterDialFeatures();
    RegisterMachinePages();
    RegisterNetworkPages();
    RegisterMainWindowFeatures();
}
