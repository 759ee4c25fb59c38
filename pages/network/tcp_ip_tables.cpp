/*
 * Holds the TCP/IP page's tables and builds its rules and bindings from them. Each row of
 * g_TcpIpSetText and g_TcpIpControlTable carries a variant mask. The page's VariantRules groups
 * control rows by that mask, and TcpIpControlRules turns each control row into an enabling rule
 * according to its kind. TcpIpSetBindings maps the page's switches and speed list to items of
 * kTcpIpSection. The three octet lists name the items that AfterLoad and AfterStore move through
 * the address controls, and each table function builds its object once, on its first call.
 */
#include "pages/network/tcp_ip_tables.h"

using namespace qnk;

// clang-format off
const DlgTextItem g_TcpIpSetText[] = {
    {0xffff, 2050, nullptr},
    {0xffff, IDC_TCPIP_ENABLE, "STR_AM_NS_RAD_ENABLE_FRAM"},
    {0xffff, IDC_TCPIP_DISABLE, "STR_AM_NS_RAD_DISABLE_FRAM"},
    {0xffff, 2053, nullptr},
    {0xffff, IDC_TCPIP_AUTO, "STR_AM_NS_RAD_AUTO"},
    {0xffff, IDC_TCPIP_SPECIFY, "STR_AM_NS_RAD_SPECIFY_FRAM"},
    {0xffff, 2056, "STR_AM_NS_TXT_SPECIFY_IP_ADDRESS"},
    {0xffff, IDC_TCPIP_IP_ADDRESS, nullptr},
    {0xffff, 2058, "STR_AM_NS_TXT_SPECIFY_SUBNET_MASK"},
    {0xffff, IDC_TCPIP_SUBNET_MASK, nullptr},
    {0xffff, 2060, "STR_AM_NS_TXT_SPECIFY_GATEWAY"},
    {0xffff, IDC_TCPIP_GATEWAY, nullptr},
    {0xff, IDC_TCPIP_DNS, "STR_AM_NS_CHK_DNS"},
    {0xff00, IDC_TCPIP_DNS_BUTTON, "STR_AM_NS_CHK_DNS"},
    {0xffff, IDC_TCPIP_BOOTP, "STR_AM_NS_CHK_BOOTP"},
    {0xffff, IDC_TCPIP_HTTP, "STR_AM_NS_CHK_HTTP"},
    {0xffff, IDC_TCPIP_SNMP, "STR_AM_NS_CHK_SNMP"},
    {0xff00, IDC_TCPIP_ADDRESS_FILTER, "STR_AM_NS_CHK_IP_ADDRESS_FILTER"},
    {0xff00, IDC_TCPIP_APPLETALK, "STR_AM_NS_CHK_APPLETALK"},
    {0, IDC_TCPIP_AUTO_LOGOUT, "STR_AM_NS_BTN_AUTO_LOGOUT"},
    {0xffff, IDC_TCPIP_DHCP, "STR_AM_NS_CHK_DHCP"},
    {0xffff, IDC_TCPIP_ARP_PING, "STR_AM_NS_CHK_ARP_PING"},
    {0xffff, IDC_TCPIP_FTP, "STR_AM_NS_CHK_FTP"},
    {0xff00, IDC_TCPIP_WSD_PRINT, "STR_AM_NS_CHK_WSD_PRINT"},
    {0, IDC_TCPIP_IPV6, "STR_AM_NS_CHK_IPV6"},
    {0xff00, IDC_TCPIP_IEEE802_1X, "STR_AM_NS_CHK_IEEE802X"},
    {0, IDC_TCPIP_USER_AUTHENTICATION, "STR_AM_NS_CHK_USER_AUTHN"},
    {0, IDC_TCPIP_FTP_SERVER, "STR_AM_NS_CHK_FTP_SERVER"},
    {0xffff, IDC_TCPIP_LPD, "STR_AM_NS_CHK_LPD"},
    {0xffff, IDC_TCPIP_IPP, "STR_AM_NS_CHK_IPP_SETTING"},
    {0xffff, IDC_TCPIP_SLP, "STR_AM_NS_CHK_SLP"},
    {0xffff, IDC_TCPIP_SMB, "STR_AM_NS_CHK_SMB"},
    {0xffff, IDC_TCPIP_BONJOUR, "STR_AM_NS_CHK_BONJOUR"},
    {0xff00, IDC_TCPIP_IPSEC, "STR_AM_NS_CHK_IPSEC"},
    {0, IDC_TCPIP_IPSEC_BUTTON, "STR_AM_NS_CHK_IPSEC"},
    {0xff00, IDC_TCPIP_NETWARE, "STR_AM_NS_CHK_NETWARE"},
    {0xff00, IDC_TCPIP_DYNAMIC_DNS, "STR_AM_NS_CHK_DYNAMIC_DNS"},
    {0xff00, IDC_TCPIP_RAW_PORT, "STR_AM_NS_CHK_RAW_PORT"},
    // The button shows in the generic variants: its text comes from the table there too.
    {0xff, IDC_TCPIP_RAW_PORT_BUTTON, "STR_AM_NS_CHK_RAW_PORT"},
    {0, IDC_TCPIP_SSL_TLS, "STR_AM_NS_BTN_SSL_TLS"},
    {0, IDC_TCPIP_CA_CERTIFICATE, "STR_AM_NS_BTN_CA_CERTIFICATE"},
    {0xffff, 2083, "STR_AM_NS_TXT_SPEED_DUPLEX"},
    {0xffff, IDC_TCPIP_SPEED_DUPLEX, nullptr},
    {0, kDlgTextEnd, nullptr},
};

// The third column is what AfterLoad compares with ComboItemData, and it does not follow row
// order: 10 full is 2 while 10 half is 1. Only the 1000 BASE row has mask 0xff00.
const ComboValueItem g_SpeedDuplexChoices[] = {
    {0xffff, "STR_AM_NS_CMB_SPEED_DUPLEX_AUTO", 0, 0},
    {0xffff, "STR_AM_NS_CMB_SPEED_DUPLEX_10_FULL", 2, 0},
    {0xffff, "STR_AM_NS_CMB_SPEED_DUPLEX_10_HALF", 1, 0},
    {0xffff, "STR_AM_NS_CMB_SPEED_DUPLEX_100_FULL", 4, 0},
    {0xffff, "STR_AM_NS_CMB_SPEED_DUPLEX_100_HALF", 3, 0},
    {0xff00, "STR_AM_NS_CMB_SPEED_DUPLEX_1000_BASE", kSpeedDuplex1000Base, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// Columns are variant mask, control ID and kind. Address rows follow the fixed-address switch.
// kTcpIpStaysEnabled rows lose their condition in variants their mask covers. The rest follow the
// network switch, except IPP. Rows with mask 0xffff get no rule in the page's VariantRules.
const TcpIpControlItem g_TcpIpControlTable[kTcpIpControlCount] = {
    {0xffff, IDC_TCPIP_AUTO, kTcpIpOther},
    {0xffff, IDC_TCPIP_SPECIFY, kTcpIpOther},
    {0xffff, 2056, kTcpIpAddressRow},
    {0xffff, IDC_TCPIP_IP_ADDRESS, kTcpIpAddressRow},
    {0xffff, 2058, kTcpIpAddressRow},
    {0xffff, IDC_TCPIP_SUBNET_MASK, kTcpIpAddressRow},
    {0xffff, 2060, kTcpIpAddressRow},
    {0xffff, IDC_TCPIP_GATEWAY, kTcpIpAddressRow},
    {0xff, IDC_TCPIP_DNS, kTcpIpOther},
    {0xff00, IDC_TCPIP_DNS_BUTTON, kTcpIpOther},
    {0xffff, IDC_TCPIP_BOOTP, kTcpIpOther},
    {0xffff, IDC_TCPIP_HTTP, kTcpIpOther},
    {0xffff, IDC_TCPIP_SNMP, kTcpIpOther},
    {0xff00, IDC_TCPIP_ADDRESS_FILTER, kTcpIpOther},
    {0xff00, IDC_TCPIP_APPLETALK, kTcpIpStaysEnabled},
    {0xffff, IDC_TCPIP_DHCP, kTcpIpOther},
    {0xffff, IDC_TCPIP_ARP_PING, kTcpIpOther},
    {0xffff, IDC_TCPIP_FTP, kTcpIpOther},
    {0xff00, IDC_TCPIP_WSD_PRINT, kTcpIpOther},
    {0, IDC_TCPIP_IPV6, kTcpIpOther},
    {0xff00, IDC_TCPIP_IEEE802_1X, kTcpIpStaysEnabled},
    {0, IDC_TCPIP_FTP_SERVER, kTcpIpOther},
    {0xff00, IDC_TCPIP_DYNAMIC_DNS, kTcpIpOther},
    {0xffff, IDC_TCPIP_LPD, kTcpIpOther},
    {0xffff, IDC_TCPIP_IPP, kTcpIpOther},
    {0xffff, IDC_TCPIP_SLP, kTcpIpOther},
    {0xffff, IDC_TCPIP_SMB, kTcpIpOther},
    {0xffff, IDC_TCPIP_BONJOUR, kTcpIpOther},
    {0xff00, IDC_TCPIP_IPSEC, kTcpIpOther},
    {0, IDC_TCPIP_IPSEC_BUTTON, kTcpIpOther},
    {0xff00, IDC_TCPIP_NETWARE, kTcpIpStaysEnabled},
    {0xff, IDC_TCPIP_RAW_PORT_BUTTON, kTcpIpOther},
    {0xff00, IDC_TCPIP_RAW_PORT, kTcpIpOther},
    {0xffff, 2083, kTcpIpStaysEnabled},
    {0xffff, IDC_TCPIP_SPEED_DUPLEX, kTcpIpStaysEnabled},
    {0, IDC_TCPIP_SSL_TLS, kTcpIpOther},
    {0, IDC_TCPIP_AUTO_LOGOUT, kTcpIpOther},
    {0, IDC_TCPIP_USER_AUTHENTICATION, kTcpIpOther},
    {0, IDC_TCPIP_CA_CERTIFICATE, kTcpIpOther},
};
// clang-format on

std::vector<ControlRule> TcpIpControlRules(std::uint32_t variantMask)
{
    // The switches whose state the enabling conditions below read.
    const std::vector<int> switches{IDC_TCPIP_ENABLE, IDC_TCPIP_DISABLE, IDC_TCPIP_AUTO, IDC_TCPIP_SPECIFY,
                                    IDC_TCPIP_HTTP};
    const auto networkOn = [](const PageControls& c) { return !c.IsChecked(IDC_TCPIP_DISABLE); };
    // fixedAddress and httpOn both include networkOn, so turning the network off disables every
    // row that has a condition.
    const auto fixedAddress = [networkOn](const PageControls& c) { return networkOn(c) && !c.IsChecked(IDC_TCPIP_AUTO); };
    const auto httpOn = [networkOn](const PageControls& c) { return networkOn(c) && c.IsChecked(IDC_TCPIP_HTTP); };
    std::vector<ControlRule> rules;
    // One rule per table row, in table order; each starts with networkOn, and the branches below
    // may replace it.
    for (const TcpIpControlItem& row : g_TcpIpControlTable) {
        ControlRule rule{switches, {row.ctrlId}, networkOn};
        // The kind test comes first, so a kTcpIpStaysEnabled row outside the variant keeps
        // networkOn. With variant mask 0x0100, APPLETALK (0xff00) has no condition; with 0x0001 it
        // needs the network on.
        if (row.kind == kTcpIpStaysEnabled && (row.variantMask & variantMask) != 0)
            rule.when = nullptr;  // always enabled
        else if (row.kind == kTcpIpAddressRow)
            rule.when = fixedAddress;
        else if (row.ctrlId == IDC_TCPIP_IPP)
            rule.when = httpOn;
        rules.push_back(std::move(rule));
    }
    return rules;
}

const BindingTable& TcpIpSetBindings()
{
    // Each Radios entry pairs a button with its stored value. Telnet and SMTP are bound here even
    // though the page's VariantRules never shows them.
    static const BindingTable table{kTcpIpSection, {
        Radios("NETWORK", {{IDC_TCPIP_ENABLE, 1}, {IDC_TCPIP_DISABLE, 0}}, {.preMap = NonZeroAsOne}),
        Radios("NETWORK_IP", {{IDC_TCPIP_AUTO, 0}, {IDC_TCPIP_SPECIFY, 1}}, {.preMap = NonZeroAsOne}),
        Combo("NETWORK_SPEED_DUPLEX", IDC_TCPIP_SPEED_DUPLEX, {.rows = g_SpeedDuplexChoices}),
        CheckBox("NETWORK_DNS_CONFIG", IDC_TCPIP_DNS),
        CheckBox("NETWORK_DHCP", IDC_TCPIP_DHCP),
        CheckBox("NETWORK_BOOTP", IDC_TCPIP_BOOTP),
        CheckBox("NETWORK_ARP_PING", IDC_TCPIP_ARP_PING),
        CheckBox("NETWORK_HTTP", IDC_TCPIP_HTTP),
        CheckBox("NETWORK_FTP", IDC_TCPIP_FTP),
        CheckBox("NETWORK_SMB", IDC_TCPIP_SMB),
        CheckBox("NETWORK_BONJOUR", IDC_TCPIP_BONJOUR),
        CheckBox("NETWORK_IPP", IDC_TCPIP_IPP),
        CheckBox("NETWORK_RAWPORT", IDC_TCPIP_RAW_PORT),
        CheckBox("NETWORK_SLP", IDC_TCPIP_SLP),
        CheckBox("NETWORK_SNMP", IDC_TCPIP_SNMP),
        CheckBox("NETWORK_FTP_SERVER", IDC_TCPIP_FTP_SERVER),
        CheckBox("NETWORK_USER_AUTHENTICATION", IDC_TCPIP_USER_AUTHENTICATION),
        InvertedCheckBox("NETWORK_TELNET", IDC_TCPIP_TELNET),
        InvertedCheckBox("NETWORK_DYNAMIC_DNS", IDC_TCPIP_DYNAMIC_DNS),
        InvertedCheckBox("NETWORK_LDP", IDC_TCPIP_LPD),
        InvertedCheckBox("NETWORK_SMTP", IDC_TCPIP_SMTP),
        InvertedCheckBox("NETWORK_WSD_PRINT", IDC_TCPIP_WSD_PRINT),
        InvertedCheckBox("NETWORK_IPSEC", IDC_TCPIP_IPSEC),
        InvertedCheckBox("NETWORK_NETWARE", IDC_TCPIP_NETWARE),
        InvertedCheckBox("NETWORK_APPLETALK", IDC_TCPIP_APPLETALK),
        InvertedCheckBox("NETWORK_IEEE802_1X", IDC_TCPIP_IEEE802_1X),
    }};
    return table;
}

const net::OctetItems& TcpIpAddressOctets()
{
    // Item names in octet order, first octet first, all in kTcpIpSection.
    static const net::OctetItems octets{kTcpIpSection, {"NETWORK_IP_ADD_1", "NETWORK_IP_ADD_2", "NETWORK_IP_ADD_3", "NETWORK_IP_ADD_4"}};
    return octets;
}

const net::OctetItems& TcpIpSubnetOctets()
{
    // Same layout as the address octets: one item per octet, in order.
    static const net::OctetItems octets{kTcpIpSection, {"NETWORK_SUB_MASK_1", "NETWORK_SUB_MASK_2", "NETWORK_SUB_MASK_3", "NETWORK_SUB_MASK_4"}};
    return octets;
}

const net::OctetItems& TcpIpGatewayOctets()
{
    // Same layout again; AfterLoad reads these to decide whether an unknown model's gateway is
    // loaded or cleared.
    static const net::OctetItems octets{kTcpIpSection, {"NETWORK_GATEWAY_1", "NETWORK_GATEWAY_2", "NETWORK_GATEWAY_3", "NETWORK_GATEWAY_4"}};
    return octets;
}
