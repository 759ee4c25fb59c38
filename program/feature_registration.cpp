#include "program/feature_registration.h"

#include "dial/dial_feature_registration.h"
#include "pages/machine/machine_pages_registration.h"
#include "pages/network/network_pages_registration.h"

void RegisterAllFeatures()
{
    // Each feature library adds its registration call here. What is not registered runs with the
    // main window's safe defaults: no page beyond the empty host, no dial panel, and file commands
    // that say they are not available.
    RegisterDialFeatures();
    RegisterMachinePages();
    RegisterNetworkPages();
}
