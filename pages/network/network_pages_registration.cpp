/*
 * Registers factories with the tree page registry for the TCP/IP, e-mail and LDAP page types. Only
 * the TCP/IP page takes something from the sources, their IPsec lists.
 */
#include "pages/network/network_pages_registration.h"

#include <memory>

#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "pages/network/email_set_dlg.h"
#include "pages/network/ldap_set_dlg.h"
#include "pages/network/tcp_ip_set_dlg.h"

void RegisterNetworkPages()
{
    RegisterTreePageFactory(PAGE_TYPE_TCPIP, [](const TreePageSources& sources) {
        return std::make_unique<CTcpIpSetDlg>(sources.ipsecLists);
    });
    RegisterTreePageFactory(PAGE_TYPE_EMAIL, [] { return std::make_unique<CEmailSetDlg>(); });
    RegisterTreePageFactory(PAGE_TYPE_LDAP, [] { return std::make_unique<CLdapSetDlg>(); });
}
