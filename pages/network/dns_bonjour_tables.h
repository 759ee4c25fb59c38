#pragma once
// The DNS and Bonjour dialogs' controls, texts, choices and items.
#include <array>

#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"
#include "pages/network/network_bindings.h"

inline constexpr int IDC_DNS_HOST_NAME = 1861;
inline constexpr int IDC_DNS_DOMAIN_NAME = 1863;
inline constexpr int IDC_DNS_DOMAIN_AUTO = 1864;
inline constexpr int IDC_DNS_SERVER_LABEL = 1865;
inline constexpr std::array<int, 3> IDC_DNS_SERVER_ADDRESS{1866, 1868, 1870};  // IPv4 controls
inline constexpr std::array<int, 3> IDC_DNS_SERVER_TEXT{1867, 1869, 1871};     // text fields
inline constexpr int IDC_DNS_SERVER_AUTO = 1872;
inline constexpr int IDC_DNS_OK = 1873;
inline constexpr int IDC_DNS_CANCEL = 1874;

inline constexpr int IDC_BONJOUR_NAME = 2031;
inline constexpr int IDC_BONJOUR_PROTOCOL = 2033;
inline constexpr int IDC_BONJOUR_OK = 2034;
inline constexpr int IDC_BONJOUR_CANCEL = 2035;

extern const DlgTextItem g_DnsConfText[];
extern const DlgTextItem g_BonjourSetText[];
extern const ComboValueItem g_BonjourProtocolChoices[];

const qnk::BindingTable& DnsConfBindings();
const qnk::BindingTable& BonjourSetBindings();

// The three servers' octet items (the address controls' part the page hooks load and store) and
// their text items, which only the named variants load and store.
const std::array<qnk::net::OctetItems, 3>& DnsServerOctets();
inline constexpr std::array<const char*, 3> kDnsServerTextItems{"DNS_IP_ADDRESS1", "DNS_IP_ADDRESS2",
                                                                "DNS_IP_ADDRESS3"};
inline constexpr const char* kDnsSection = "DNS_CONF_DLG";
