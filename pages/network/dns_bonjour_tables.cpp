/*
 * Holds the DNS and Bonjour dialogs' static text rows, the Bonjour protocol choices, their binding
 * tables and the DNS servers' octet item names. Each text table ends in a kDlgTextEnd row, and the
 * choice table ends in a kComboTableEnd row. In the DNS text table the IPv4 address rows carry
 * mask 0xff, while the server text fields and the domain rows carry 0xff00. The DNS bindings load
 * and store the server texts only under net::WhenNamed(). The octets in DnsServerOctets are moved
 * by CDnsConfDlg's own load and store steps.
 */
#include "pages/network/dns_bonjour_tables.h"

using namespace qnk;

// clang-format off
const DlgTextItem g_DnsConfText[] = {
    {0xffff, 0, "STR_DLG_DNS_SETTING"},
    {0xffff, 1860, "STR_DLG_DNS_TXT_HOST_NAME"},
    {0xffff, 1861, nullptr},
    {0xff00, 1862, "STR_DLG_DNS_TXT_DOMAIN_NAME"},
    {0xff00, 1863, nullptr},
    {0xff00, 1864, "STR_DLG_DNS_CHK_DN_AUTO_ACQUIS"},
    {0xff, 1866, nullptr},
    {0xff, 1868, nullptr},
    {0xff, 1870, nullptr},
    {0xff00, 1867, nullptr},
    {0xff00, 1869, nullptr},
    {0xff00, 1871, nullptr},
    {0xffff, 1865, "STR_DLG_DNS_TXT_DNS_SERVER"},
    {0, 1872, "STR_DLG_DNS_CHK_SERVER_AUTO_ACQ"},
    {0xffff, 1873, "STR_DLG_BTN_SM_OK"},
    {0xffff, 1874, "STR_DLG_BTN_SM_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

const DlgTextItem g_BonjourSetText[] = {
    {kEveryVariant, 0, "STR_DLG_BONJOUR"},
    {kEveryVariant, 2030, "STR_DLG_BJ_TXT_BONJOUR_NAME"},
    {kEveryVariant, 2032, "STR_DLG_BJ_TXT_PRIORITY_PROTOCOL"},
    {kEveryVariant, 2034, "STR_DLG_BTN_SM_OK"},
    {kEveryVariant, 2035, "STR_DLG_BTN_SM_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

const ComboValueItem g_BonjourProtocolChoices[] = {
    {0xffff, "STR_DLG_BJ_CMB_PRIORITY_PROTOCOL_LPD", 0, 0},
    {0xffff, "STR_DLG_BJ_CMB_PRIORITY_PROTOCOL_RAW_PORT", 1, 0},
    {0xffff, "STR_DLG_BJ_CMB_PRIORITY_PROTOCOL_IPP", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
// clang-format on

const BindingTable& DnsConfBindings()
{
    // The three server texts bind only where net::WhenNamed() holds; in the other variants
    // CDnsConfDlg fills the address controls from DnsServerOctets instead.
    static const BindingTable table{kDnsSection, {
        TextEdit("DNS_HOST_NAME", IDC_DNS_HOST_NAME),
        TextEdit("DNS_DOMAIN_NAME", IDC_DNS_DOMAIN_NAME),
        InvertedCheckBox("DNS_DOMAIN_NAME_AUTOMATIC_ACQUTION", IDC_DNS_DOMAIN_AUTO),
        CheckBox("DNS_SERVER_AUTO_ACQUTION", IDC_DNS_SERVER_AUTO),
        TextEdit(kDnsServerTextItems[0], IDC_DNS_SERVER_TEXT[0]).When(net::WhenNamed()),
        TextEdit(kDnsServerTextItems[1], IDC_DNS_SERVER_TEXT[1]).When(net::WhenNamed()),
        TextEdit(kDnsServerTextItems[2], IDC_DNS_SERVER_TEXT[2]).When(net::WhenNamed()),
    }};
    return table;
}

const BindingTable& BonjourSetBindings()
{
    // The protocol combo is mapped through g_BonjourProtocolChoices, so its rows and values come
    // from that table.
    static const BindingTable table{"BONJOUR_SET_DLG", {
        TextEdit("BONJOUR_NAME", IDC_BONJOUR_NAME),
        Combo("BONJOUR_PRIORITY_PROTOCOL", IDC_BONJOUR_PROTOCOL, {.rows = g_BonjourProtocolChoices}),
    }};
    return table;
}

const std::array<net::OctetItems, 3>& DnsServerOctets()
{
    // One entry per server, in the order of IDC_DNS_SERVER_ADDRESS, so entry i pairs with address
    // control i in CDnsConfDlg.
    static const std::array<net::OctetItems, 3> octets{{
        {kDnsSection, {"DNS_IP_ADDR1_1", "DNS_IP_ADDR1_2", "DNS_IP_ADDR1_3", "DNS_IP_ADDR1_4"}},
        {kDnsSection, {"DNS_IP_ADDR2_1", "DNS_IP_ADDR2_2", "DNS_IP_ADDR2_3", "DNS_IP_ADDR2_4"}},
        {kDnsSection, {"DNS_IP_ADDR3_1", "DNS_IP_ADDR3_2", "DNS_IP_ADDR3_3", "DNS_IP_ADDR3_4"}},
    }};
    return octets;
}
