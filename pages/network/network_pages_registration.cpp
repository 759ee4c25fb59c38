#include "pages/network/network_pages_registration.h"

#include <memory>

#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"

void RegisterNetworkPages()
{
}
