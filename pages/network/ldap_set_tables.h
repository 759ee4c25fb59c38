#pragma once
// The LDAP page's controls, texts, search-method choices, edit set-up, items and rules.
#include <cstdint>
#include <span>
#include <vector>

#include "app/edit_rule.h"
#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"
#include "pages/network/network_bindings.h"

inline constexpr int IDC_LDAP_ENABLE = 1251;
inline constexpr int IDC_LDAP_DISABLE = 1252;
inline constexpr int IDC_LDAP_SERVER = 1254;
inline constexpr int IDC_LDAP_SERVER_ADDRESS = 1255;
inline constexpr int IDC_LDAP_PORT = 1257;
inline constexpr int IDC_LDAP_SSL_PORT_LABEL = 1259;
inline constexpr int IDC_LDAP_SSL_PORT = 1260;
inline constexpr int IDC_LDAP_SSL_PORT_RANGE = 1261;
inline constexpr int IDC_LDAP_SEARCH_BASE = 1263;
inline constexpr int IDC_LDAP_ATTRIBUTE = 1265;
inline constexpr int IDC_LDAP_SEARCH_METHOD = 1267;
inline constexpr int IDC_LDAP_TIMEOUT = 1269;
inline constexpr int IDC_LDAP_TIMEOUT_VALUE = 1270;
inline constexpr int IDC_LDAP_MAX_RESULTS = 1272;
inline constexpr int IDC_LDAP_MAX_RESULTS_VALUE = 1273;
inline constexpr int IDC_LDAP_ACCOUNT = 1275;
inline constexpr int IDC_LDAP_PASSWORD = 1277;
inline constexpr int IDC_LDAP_DOMAIN = 1279;
inline constexpr int IDC_LDAP_SSL_FRAME = 1280;
inline constexpr int IDC_LDAP_SSL_ENABLE = 1281;
inline constexpr int IDC_LDAP_SSL_DISABLE = 1282;
inline constexpr int IDC_LDAP_AUTH_FRAME = 1283;
inline constexpr int IDC_LDAP_AUTH_ANONYMOUS = 1284;
inline constexpr int IDC_LDAP_AUTH_SIMPLE = 1285;
inline constexpr int IDC_LDAP_AUTH_DIGEST_MD5 = 1286;
inline constexpr int IDC_LDAP_AUTH_GSS_SPNEGO = 1287;

inline constexpr const char* kLdapSection = "LDAP_SET_DLG";
inline constexpr const char* kLdapServerItem = "LDAP_SER_NAME";

extern const DlgTextItem g_LdapSetText[];
extern const ComboValueItem g_LdapSearchMethodChoices[];

// The edits: control, text limit, input type, mode, password field.
extern const std::span<const qnk::EditRule> g_LdapEditRows;

// The server's address control: its character classes and text limit.
inline constexpr std::uint32_t kLdapServerAddressMask = 0xe000f000;
inline constexpr int kLdapServerAddressLimit = 64;

// The items in the order they are stored, with the checks that run (in this order) while LDAP is
// enabled.
const qnk::BindingTable& LdapSetBindings();

// Which address field the variant shows: the edit in the generic variants, the address control
// (always disabled) in the named ones.
const std::vector<qnk::VariantRule>& LdapVariantRules();
// What the LDAP and SSL switches enable; the server edit follows the LDAP switch only where the
// variant shows it.
const std::vector<qnk::ControlRule>& LdapControlRules(bool namedVariant);
