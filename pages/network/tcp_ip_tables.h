#pragma once
// The TCP/IP page's controls, texts, speed choices, the table of its controls with their variant
// mask and enable kind, and its items.
#include <array>
#include <cstdint>
#include <vector>

#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"
#include "pages/network/network_bindings.h"

inline constexpr int IDC_TCPIP_ENABLE = 2051;
inline constexpr int IDC_TCPIP_DISABLE = 2052;
inline constexpr int IDC_TCPIP_AUTO = 2054;
inline constexpr int IDC_TCPIP_SPECIFY = 2055;
inline constexpr int IDC_TCPIP_IP_ADDRESS = 2057;
inline constexpr int IDC_TCPIP_SUBNET_MASK = 2059;
inline constexpr int IDC_TCPIP_GATEWAY = 2061;
inline constexpr int IDC_TCPIP_DNS = 2062;
inline constexpr int IDC_TCPIP_BOOTP = 2063;
inline constexpr int IDC_TCPIP_HTTP = 2064;
inline constexpr int IDC_TCPIP_SNMP = 2065;
inline constexpr int IDC_TCPIP_ADDRESS_FILTER = 2066;
inline constexpr int IDC_TCPIP_APPLETALK = 2067;
inline constexpr int IDC_TCPIP_DHCP = 2068;
inline constexpr int IDC_TCPIP_ARP_PING = 2069;
inline constexpr int IDC_TCPIP_FTP = 2070;
inline constexpr int IDC_TCPIP_WSD_PRINT = 2071;
inline constexpr int IDC_TCPIP_IPV6 = 2072;
inline constexpr int IDC_TCPIP_IEEE802_1X = 2073;
inline constexpr int IDC_TCPIP_LPD = 2074;
inline constexpr int IDC_TCPIP_IPP = 2075;
inline constexpr int IDC_TCPIP_RAW_PORT = 2076;
inline constexpr int IDC_TCPIP_SLP = 2077;
inline constexpr int IDC_TCPIP_SMB = 2078;
inline constexpr int IDC_TCPIP_BONJOUR = 2079;
inline constexpr int IDC_TCPIP_IPSEC_BUTTON = 2080;
inline constexpr int IDC_TCPIP_NETWARE = 2081;
inline constexpr int IDC_TCPIP_DYNAMIC_DNS = 2082;
inline constexpr int IDC_TCPIP_SPEED_DUPLEX = 2084;
inline constexpr int IDC_TCPIP_TELNET = 2085;
inline constexpr int IDC_TCPIP_SMTP = 2086;
inline constexpr int IDC_TCPIP_RAW_PORT_BUTTON = 2087;
inline constexpr int IDC_TCPIP_DNS_BUTTON = 2088;
inline constexpr int IDC_TCPIP_SSL_TLS = 2089;
inline constexpr int IDC_TCPIP_FTP_SERVER = 2090;
inline constexpr int IDC_TCPIP_USER_AUTHENTICATION = 2091;
inline constexpr int IDC_TCPIP_CA_CERTIFICATE = 2092;
inline constexpr int IDC_TCPIP_AUTO_LOGOUT = 2093;
inline constexpr int IDC_TCPIP_IPSEC = 2094;

extern const DlgTextItem g_TcpIpSetText[];
extern const ComboValueItem g_SpeedDuplexChoices[];

// How a control behaves when the network or the automatic address changes.
enum TcpIpControlKind : int {
    kTcpIpOther = -1,
    kTcpIpStaysEnabled = 0,  // enabled while the network is disabled
    kTcpIpAddressRow = 1,    // disabled while the address is automatic
};
struct TcpIpControlItem {
    std::uint32_t variantMask;
    int ctrlId;
    int kind;
};
inline constexpr std::size_t kTcpIpControlCount = 39;
extern const TcpIpControlItem g_TcpIpControlTable[kTcpIpControlCount];
// The table's rows enabled by the network switch, the automatic address and HTTP: with the
// network off only the variant's rows that stay enabled; with it on every row, but the address
// rows while the address is automatic and IPP (it runs over HTTP) while HTTP is off.
std::vector<qnk::ControlRule> TcpIpControlRules(std::uint32_t variantMask);

const qnk::BindingTable& TcpIpSetBindings();

inline constexpr const char* kTcpIpSection = "TCP_IP_SET_DLG";
inline constexpr int kSpeedDuplex1000Base = 5;
// The three address controls' octet items.
const qnk::net::OctetItems& TcpIpAddressOctets();
const qnk::net::OctetItems& TcpIpSubnetOctets();
const qnk::net::OctetItems& TcpIpGatewayOctets();
