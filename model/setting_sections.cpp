// The defaults of the 44 setting sections, one item per line, in storage order.
#include "model/setting_sections.h"

#include <utility>

namespace {

// Builds a numeric item with an empty text. Its value is what GetSettingInt returns until
// SetSettingInt changes it, and ResetSettingTablesToDefaults copies it back.
CSettingItem Int(const char* key, int value)
{
    // CSettingItem's fields are taken in the order key, text, value, so GetSettingString on this
    // item returns an empty text.
    return CSettingItem{QString::fromLatin1(key), QString(), value};
}

// Builds a text item whose value stays 0; calls without a second argument start the text empty.
CSettingItem Text(const char* key, const char* text = "")
{
    // Both key and text go through fromLatin1, which turns each byte into one character, so a
    // default must be plain Latin-1. A UTF-8 sequence would come out as several separate
    // characters.
    return CSettingItem{QString::fromLatin1(key), QString::fromLatin1(text), 0};
}

// The address filter's five permitted and five refused ranges: a first and a last address each,
// four octets per address. The octet names are the device's own ("4st" included).
void AppendAddressFilterRanges(std::vector<CSettingItem>& items, const char* prefix)
{
    // Start is iterated before end, so a set's start address is stored before its end address.
    static const char* const kRangeEnds[] = {"S", "E"};
    // These octet names become the last part of each key exactly as written, so a lookup for an
    // octet has to use the same four spellings.
    static const char* const kOctets[] = {"1st", "2nd", "3rd", "4st"};
    // Set is the outer loop, so one prefix's keys run set by set. Set 1 goes 1_S_1st, 1_S_2nd,
    // 1_S_3rd, 1_S_4st, then 1_E_1st to 1_E_4st, and only then set 2. Five sets times two ends
    // times four octets gives 40 items per call.
    for (int set = 1; set <= 5; ++set) {
        for (const char* end : kRangeEnds) {
            for (const char* octet : kOctets) {
                // With prefix ADD_FILTER_ACC_PERM_SET_, set 3, end E and octet 2nd, the key is
                // ADD_FILTER_ACC_PERM_SET_3_E_2nd; the prefix itself supplies the underscore
                // before the set number.
                QString key = QLatin1StringView(prefix) + QString::number(set) + u'_' +
                              QLatin1StringView(end) + u'_' + QLatin1StringView(octet);
                // Every octet starts at 0 with an empty text; the key is moved in because the loop
                // does not use it again.
                items.push_back(CSettingItem{std::move(key), QString(), 0});
            }
        }
    }
}

// Gives the ADD_FILTER_DLG section its 82 items: each flag comes directly before its own 40 range
// octets, with permission first and refusal second.
std::vector<CSettingItem> AddressFilterItems()
{
    // Starts empty and grows by push_back; returning the local vector moves or elides it rather
    // than copying the items.
    std::vector<CSettingItem> items;
    items.push_back(Int("ADDRESS_FILTER_ACCESS_PERMISSION", 1));
    // The permitted ranges use the ACC_PERM prefix and the refused ones ACC_REFU. Because the
    // prefixes differ, no key of one block can match a key of the other, even though the store
    // returns the first match.
    AppendAddressFilterRanges(items, "ADD_FILTER_ACC_PERM_SET_");
    // The refusal flag also defaults to 1 and sits at index 41, right after
    // ADD_FILTER_ACC_PERM_SET_5_E_4st.
    items.push_back(Int("ADDRESS_FILTER_ACCESS_REFUSE", 1));
    // The refused octets take indexes 42 to 81, ending with ADD_FILTER_ACC_REFU_SET_5_E_4st.
    AppendAddressFilterRanges(items, "ADD_FILTER_ACC_REFU_SET_");
    return items;
}

// Lists each section as its key and its items. The setting store compares section and item keys
// exactly, so callers must spell them as written here, underscores and spaces included. Order
// matters: the store returns the first item whose key matches, and ResetSettingTablesToDefaults
// pairs section s, item i here with the same position in the live tables. Some defaults are codes
// from other tables: PAPER_TRAY1_PAPER_SIZE's 12 is PAPER_SIZE_LETTER, CAMERA_TRAY1_PAPER_SIZE's 2
// is PAPER_SIZE_A4, and SCANNER_FILE_SIZE's 10 is the 10 MB choice.
std::vector<SettingSectionDefaults> BuildDefaults()
{
    // clang-format off
    return {
        {QStringLiteral("SD_PASS_DLG"), {
            Int("SERVICE_MAN_PASSWORD", 0),
        }},
        {QStringLiteral("SELECT_PRINT_ITEM_DLG"), {
            Int("PRINT_ADDRESS_BOOK", 0),
            Int("PRINT_ADDRESS_BOOK_LIST_MODE", 0),
            Text("PRINT_ADDRESS_BOOK_SELECT_NO"),
            Int("PRINT_SPEED_DIAL", 0),
            Int("PRINT_SPEED_DIAL_LIST_MODE", 0),
            Text("PRINT_SPEED_DIAL_SELECT_NO"),
            Int("PRINT_GROUP_DIAL", 0),
            Int("PRINT_GROUP_DIAL_LIST_MODE", 0),
            Text("PRINT_GROUP_DIAL_SELECT_NO"),
        }},
        {QStringLiteral("SOUND_SET_DLG"), {
            Int("SOUND_SOUND_SETTING", 1),
            Int("SOUND_CONF_VALID_INPUT", 1),
            Int("SOUND_CONF_INVALID_INPUT", 1),
            Int("SOUND_CONF_BASE_INPUT", 1),
            Int("SOUND_COMP_PRINT", 1),
            Int("SOUND_COMP_FAX_COMM", 1),
            Int("SOUND_PREPARATION", 1),
            Int("SOUND_CAUTION1_LOW", 1),
            Int("SOUND_CAUTION2_LOW", 1),
            Int("SOUND_CAUTION3_LOW", 1),
            Int("SOUND_CAUTION_HIGH", 1),
        }},
        {QStringLiteral("LCD_CONSTRAST_SET_DLG"), {
            Int("LCD_CONTRAST_VALUE", 1),
        }},
        {QStringLiteral("KEY_SPEED_SET_DLG"), {
            Int("KEY_SPEED_TIME_TO_START", 3),
            Int("KEY_SPEED_INTERVAL", 0),
        }},
        {QStringLiteral("MACHINE_SET_DLG"), {
            Text("MACHINE_ADMIN_NAME_EDT"),
            Text("MACHINE_DEVICE_NAME_EDT"),
            Text("MACHINE_DEVICE_PLACE_EDT"),
            Int("Machine_Auto_panel_reset_OnOff", 1),
            Int("Machine_Auto_panel_reset_Time", 1),
            Int("Machine_Energy_save_mode_OnOff", 1),
            Int("Machine_Energy_save_mode_time", 15),
            Int("Machine_LCD_contrast", 1),
            Int("Machine_Language", 0),
            Int("MACHINE_LAMP_ONOFF", 0),
            Int("MACHINE_LAMP_WARMUP", 0),
            Int("Machine_Buzzer_Volume", 1),
            Int("Machine_Initial_mode", 0),
            Int("Machine_Toner_empty_stop", 0),
            Int("Machine_Toner_near_empty", 1),
            Int("MACHINE_I_UNIT_NEAR_EMPTY", 1),
            Int("MACHINE_WASTE_NEAR_EMPTY", 1),
            Int("Machine_Auto_continue", 0),
            Int("Machine_Calibration", 0),
            Int("MACHINE_TIME_TO_START", 3),
            Int("MACHINE_INTERVAL", 0),
            Int("MACHINE_PRE_HEAT_MODE", 1),
        }},
        {QStringLiteral("ADMINSTRATOR_NO_DLG"), {
            Int("ADMINSTRATOR_NO", 0),
            Int("ADM_NO_USER_NO", 0),
            Int("ADM_NO_RESTRICT_COLOR_COPY", 0),
            Int("ADM_NO_RESTRICT_FAX_TX", 0),
            Int("ADM_NO_RESTRICT_SCAN_TO_EMAIL", 0),
            Int("ADM_NO_RESTRICT_SCAN_TO_USB", 0),
            Int("ADM_NO_RESTRICT_SCAN_TO_SERVER", 0),
        }},
        {QStringLiteral("REMOTE_MONITOR_DLG"), {
            Int("ADMIN_S_REM_MONITOR_STATUS", 0),
        }},
        {QStringLiteral("PAPER_SET_DLG"), {
            Int("PAPER_TRAY1_MEDIA_TYPE", 0),
            Int("PAPER_TRAY1_PAPER_SIZE", 12),
            Int("PAPER_TRAY2_MEDIA_TYPE", 0),
            Int("PAPER_TRAY2_PAPER_SIZE", 12),
            Int("PAPER_TRAY3_MEDIA_TYPE", 0),
            Int("PAPER_TRAY3_PAPER_SIZE", 12),
        }},
        {QStringLiteral("CUSTOM_PAPER_SIZE_DLG"), {
            Int("PAPER_TRAY1_CUSTOM_X", 210),
            Int("PAPER_TRAY1_CUSTOM_Y", 297),
            Int("PAPER_TRAY2_CUSTOM_X", 210),
            Int("PAPER_TRAY2_CUSTOM_Y", 297),
        }},
        {QStringLiteral("MEMORY_DIRECT_DLG"), {
            Int("MEMORY_DIRECT", 1),
        }},
        {QStringLiteral("CAMERA_DIRECT_DLG"), {
            Int("CAMERA_DIRECT", 1),
        }},
        {QStringLiteral("USB_SET_DLG"), {
            Int("USB_SET", 0),
        }},
        {QStringLiteral("AUTO_REDIAL_DLG"), {
            Int("AUTO_REDIAL_NUMBER_OF_TIME", 5),
            Int("AUTO_REDIAL_WAIT_TIME", 3),
            Int("AUTO_REDIAL_CONF_FAX_NUM", 0),
            Int("AUTO_REDIAL_DETECT_DIAL_TONE", 0),
        }},
        {QStringLiteral("TCP_IP_SET_DLG"), {
            Int("NETWORK", 1),
            Int("NETWORK_IP", 0),
            Int("NETWORK_IP_ADD_1", 0),
            Int("NETWORK_IP_ADD_2", 0),
            Int("NETWORK_IP_ADD_3", 0),
            Int("NETWORK_IP_ADD_4", 0),
            Int("NETWORK_SUB_MASK_1", 0),
            Int("NETWORK_SUB_MASK_2", 0),
            Int("NETWORK_SUB_MASK_3", 0),
            Int("NETWORK_SUB_MASK_4", 0),
            Int("NETWORK_GATEWAY_1", 0),
            Int("NETWORK_GATEWAY_2", 0),
            Int("NETWORK_GATEWAY_3", 0),
            Int("NETWORK_GATEWAY_4", 0),
            Int("NETWORK_DNS_CONFIG", 0),
            Int("NETWORK_DHCP", 1),
            Int("NETWORK_BOOTP", 0),
            Int("NETWORK_ARP_PING", 0),
            Int("NETWORK_HTTP", 0),
            Int("NETWORK_FTP", 1),
            Int("NETWORK_FTP_SERVER", 0),
            Int("NETWORK_SMB", 1),
            Int("NETWORK_TELNET", 0),
            Int("NETWORK_BONJOUR", 1),
            Int("NETWORK_DYNAMIC_DNS", 0),
            Int("NETWORK_LDP", 0),
            Int("NETWORK_IPP", 1),
            Int("NETWORK_RAWPORT", 1),
            Int("NETWORK_SLP", 1),
            Int("NETWORK_SMTP", 0),
            Int("NETWORK_SNMP", 1),
            Int("NETWORK_WSD_PRINT", 0),
            Int("NETWORK_IPSEC", 0),
            Int("NETWORK_IP_ADDRESS_FILTER", 1),
            Int("NETWORK_IPV6", 0),
            Int("NETWORK_NETWARE", 0),
            Int("NETWORK_APPLETALK", 0),
            Int("NETWORK_SPEED_DUPLEX", 0),
            Int("NETWORK_IEEE802_1X", 0),
            Int("NETWORK_USER_AUTHENTICATION", 0),
        }},
        {QStringLiteral("AUTO_LOGOUTT_DLG"), {
            Int("ADMIN_MODE_LOGOUT_TIME", 10),
            Int("USER_MODE_LOGOUT_TIME", 60),
        }},
        {QStringLiteral("NETWORK_USER_AUTHEN_DLG"), {
            Int("NETWORK_PUBLIC_ACCESS", 0),
        }},
        {QStringLiteral("DNS_CONF_DLG"), {
            Text("DNS_HOST_NAME", "QV9412-xxxxxx"),
            Text("DNS_DOMAIN_NAME"),
            Int("DNS_DOMAIN_NAME_AUTOMATIC_ACQUTION", 0),
            Int("DNS_IP_ADDR1_1", 0),
            Int("DNS_IP_ADDR1_2", 0),
            Int("DNS_IP_ADDR1_3", 0),
            Int("DNS_IP_ADDR1_4", 0),
            Int("DNS_IP_ADDR2_1", 0),
            Int("DNS_IP_ADDR2_2", 0),
            Int("DNS_IP_ADDR2_3", 0),
            Int("DNS_IP_ADDR2_4", 0),
            Int("DNS_IP_ADDR3_1", 0),
            Int("DNS_IP_ADDR3_2", 0),
            Int("DNS_IP_ADDR3_3", 0),
            Int("DNS_IP_ADDR3_4", 0),
            Text("DNS_IP_ADDRESS1"),
            Text("DNS_IP_ADDRESS2"),
            Text("DNS_IP_ADDRESS3"),
            Int("DNS_SERVER_AUTO_ACQUTION", 1),
        }},
        {QStringLiteral("FTP_SET_DLG"), {
            Int("PROXY_SERVER", 0),
            Int("FTP_PROXY_PORT_NUMBER", 0),
            Int("FTP_CONNECTION_TIMEOUT", 0),
        }},
        {QStringLiteral("SMB_SET_DLG"), {
            Int("SMB_NTLM", 0),
            Int("SMB_USER_AUTHENTICATION", 0),
        }},
        {QStringLiteral("BONJOUR_SET_DLG"), {
            Text("BONJOUR_NAME", "VELDAR OSTRIVE quelvanta 9412 (xx:xx:xx)"),
            Int("BONJOUR_PRIORITY_PROTOCOL", 0),
        }},
        {QStringLiteral("WSD_PRINT_DLG"), {
            Int("WSD_PRINT_SECURE_MODE", 0),
        }},
        {QStringLiteral("IPP_SET_DLG"), {
            Text("IPP_PRINTER_NAME", "VELDAR OSTRIVE quelvanta 9412 (xx:xx:xx)"),
            Text("IPP_PRINTER_LOCATION"),
            Text("IPP_PRINTER_INFORMATION"),
            Text("IPP_PRINTER_MORE_PRINTER_INFO"),
            Text("IPP_PRINTER_DRIVER_INSTALLER"),
            Text("IPP_PRINTER_MAKE_AND_MODEL"),
            Text("IPP_MORE_PRINTER_INFO_MANUFACTURE"),
            Int("IPP_PRINT_JOB", 0),
            Int("IPP_CANCEL_JOB", 0),
            Int("IPP_GET_JOB", 0),
            Int("IPP_VALIDATE_JOB", 0),
            Int("IPP_GET_JOB_ATTRIBUTES", 0),
            Int("IPP_GET_PRINTER_ATTRIBUTES", 0),
            Int("IPP_TEXT_PLAIN", 1),
            Int("IPP_APP_VND_HP_PCL", 1),
            Int("IPP_APP_OCTET_STREAM", 1),
            Int("IPP_DOCUMENT_FORMAT", 1),
            Text("IPP_MESSAGE_FROM_OPERATOR"),
            Int("IPP_JOB_K_OCTETS_SUPPORTED", 0),
            Int("IPP_PRINTER", 1),
            Int("IPP_ACCEPT_IPP_JOB", 1),
            Text("IPP_PRINTER_URI"),
            Int("IPP_AUTHENTICATION", 1),
            Text("IPP_USER_NAME", "user"),
            Text("IPP_PASSWORD", "gorm"),
            Text("IPP_REALM", "IPP"),
        }},
        {QStringLiteral("RAW_PORT_SET_DLG"), {
            Int("IPP_RAW_PORT_NO", 9100),
            Int("IPP_RAW_PORT_BIDIRECTION", 0),
        }},
        {QStringLiteral("SNMP_SET_DLG"), {
            Int("SNMP_UDP_PORT", 161),
            Int("SNMP_WRITE", 0),
            Text("SNMP_READ_COMMUNITY_NAME", "vornek"),
            Text("SNMP_WRITE_COMMUNITY_NAME", "taslimo"),
            Int("SNMP", 1),
            Int("SNMP_V1_V2", 1),
            Int("SNMP_V3", 1),
            Int("SNMP_V1", 1),
            Text("SNMP_CONTEXT_NAME"),
            Int("SNMP_DISCOVERY", 1),
            Text("SNMP_DISCOVERY_USER_NAME", "vornek"),
            Text("SNMP_READ_USER_NAME", "initial"),
            Int("SNMP_READ_SECU LEVEL", 2),
            Text("SNMP_READ_AUTH_PASSWORD", "BrekTolvanis"),
            Text("SNMP_READ_PRIV_PASSWORD", "GlumVestroka"),
            Text("SNMP_WRITE_USER_NAME", "restrict"),
            Int("SNMP_WRITE_SECURITY_LEVEL", 2),
            Text("SNMP_WRITE_AUTH_PASSWORD"),
            Text("SNMP_WRITE_PRIV_PASSWORD"),
            Int("SNMP_ALLOW_SET", 0),
            Int("SNMP_TRAP_SET_AUTH_FAILS", 0),
        }},
        {QStringLiteral("ADD_FILTER_DLG"), AddressFilterItems()},
        {QStringLiteral("IPV6_DLG"), {
            Int("IPV6_AUTO_SET", 0),
            Int("IPV6_LINK_LOCAL", 0),
            Int("IPV6_GLOBAL_ADDRESS", 0),
            Int("IPV6_GATEWAY_ADDRESS", 0),
        }},
        {QStringLiteral("IPSEC_DLG"), {
            Int("IPSEC", 1),
            Int("IPSEC_IKETIME", 28800),
            Int("IPSEC_IKEDIFFIE", 1),
            Int("IPSEC_SATIME", 3600),
        }},
        {QStringLiteral("NET_WARE_DLG"), {
            Int("NET_WARE_PRINT", 0),
            Int("NET_WARE_FRAME_TYPE", 0),
            Int("NET_WARE_MODE", 0),
            Int("NET_WARE_PRINT_NAME", 0),
            Int("NET_WARE_PRINT_SERVER_PASSWORD", 0),
            Int("NET_WARE_PRINT_QUEUE_SCAN_RATE", 0),
            Int("NET_WARE_BINDERY_NDS", 0),
            Int("NET_WARE_PREFERRED_FILE_SERVER", 0),
            Int("NET_WARE_PREFERRED_NDS_CONTEXT_NAME", 0),
            Int("NET_WARE_PREFERRED_NDS_TREE_NAME", 0),
            Int("NET_WARE_PRINTER_NAME", 0),
            Int("NET_WARE_PRINTER_NUMBER", 0),
        }},
        {QStringLiteral("IEEE8021X_DLG"), {
            Int("IEEE8021X_EAP_TYPE", 0),
            Int("IEEE8021X_USER_ID", 0),
            Int("IEEE8021X_PASSWORD", 0),
            Int("IEEE8021X_TITLS_ANONY_NAME", 0),
            Int("IEEE8021X_TITLS_AUTHEN_TYPE", 0),
            Int("IEEE8021X_SER_CERT_VALIDITY", 0),
            Int("IEEE8021X_SER_CERT_CA_CHAIN", 0),
            Int("IEEE8021X_SER_CERT_SERVER_ID", 0),
            Int("IEEE8021X_SEND_CLIENT_CERTIFICATE", 0),
            Int("IEEE8021X_SERVER_ID", 0),
            Int("IEEE8021X_ENCRYPTION_STRENGTH", 0),
            Int("IEEE8021X_LIMIT_TIME_OF_NET_STOP", 0),
        }},
        {QStringLiteral("APPLETALK_DLG"), {
            Int("APPLETALK_PRINTER_NAME", 0),
            Int("APPLETTALK_ZONE_NAME", 0),
        }},
        {QStringLiteral("EMAIL_SET_DLG"), {
            Int("EMAIL_ENABLE", 1),
            Int("EMAIL_SCAN_SENDING", 0),
            Text("EMAIL_SENDER_NAME", "quelvanta_9412MF"),
            Text("EMAIL_ADR"),
            Text("EMAIL_SBJ", "from qv9412MF"),
            Text("EMAIL_SMTP_NAME", "0.0.0.0"),
            Int("EMAIL_SMTP_PORT_NO", 25),
            Int("EMAIL_SMTP_TIMEOUT", 60),
            Int("EMAIL_TEXT_INSERT", 0),
            Int("EMAIL_COMM_MODE", 0),
            Int("EMAIL_COMM_WAIT_TIME", 0),
            Text("EMAIL_POP3_NAME_ADDR", "0.0.0.0"),
            Text("EMAIL_POP3_ACCOUNT", "account"),
            Text("EMAIL_POP3_PASS", "gorm"),
            Int("EMAIL_POP3_PORT_NO", 110),
            Int("EMAIL_POP3_TIMEOUT", 30),
            Int("EMAIL_SMTP", 0),
            Text("EMAIL_SMTP_USER_NAME"),
            Text("EMAIL_SMTP_PW"),
            Text("EMAIL_SMTP_REALM"),
        }},
        {QStringLiteral("LDAP_SET_DLG"), {
            Int("LDAP", 1),
            Text("LDAP_SER_NAME", "0.0.0.0"),
            Int("LDAP_SER_PORT_NO", 389),
            Int("LDAP_SSL", 0),
            Int("LDAP_SSL_PORT_NO", 636),
            Text("LDAP_SEARCH_ROOT"),
            Text("LDAP_ATTRIBUTE", "cn"),
            Int("LDAP_TIMEOUT", 60),
            Int("LDAP_SEARCH_MHD", 1),
            Int("LDAP_MAX_SEARCH_TIME", 100),
            Int("LDAP_AUTH", 0),
            Text("LDAP_ACCOUNT"),
            Text("LDAP_PASS"),
            Text("LDAP_DOMAIN"),
        }},
        {QStringLiteral("COMMUNICATE_SET_DLG"), {
            Int("COMM_SET_TONE_PULSE", 0),
            Int("COMM_SET_PULSE", 1),
            Int("COMM_SET_LINE_MONITOR", 1),
            Int("COMM_SET_PSTN_PBX", 0), // also carries a text; every lookup finds this one
            Int("COMM_SET_PSTN_PBX", 0), // same key again: no lookup reaches it
            Int("COMM_SET_TEL_FAXMODE", 0),
            Int("COMM_SET_RBT_SIGNAL_TIME", 3),
            Int("COMM_SET_ANSWER_MACHINE", 0),
        }},
        {QStringLiteral("USER_SET_DLG"), {
            Int("USER_FAX_PTT_SET", 39),
            Int("USER_TIME_HOUR", 1),
            Int("USER_TIME_MINUTES", 1),
            Int("USER_TIME_YEAR", 11),
            Int("USER_TIME_MOUTH", 1),
            Int("USER_TIME_DAY", 1),
            Int("USER_TIME_ZOON", 0),
            Int("USER_DAYLIGHT_SAVING", 0),
            Int("USER_DAYLIGHT_SAVING_TIME", 60),
            Int("USER_DATE_FORMAT_SET", 1),
            Int("USER_PRESET_ZOOM_CHANGE", 0),
            Text("USER_FAXNAME"),
            Text("USER_NAME"),
        }},
        {QStringLiteral("COPY_SET_DLG"), {
            Int("COPY1_PAPER_PRIORITY", 1),
            Int("COPY1_TRAY_CHAINING", 0),
            Int("COPY1_QUALITY_PRIORITY", 2),
            Int("COPY1_DENSITY_PRIORITY", 0),
            Int("COPY1_DENSITY_LEVEL_AUTO", 1),
            Int("COPY1_DENSITY_LEVEL_MANUAL", 3),
            Int("COPY1_SHARPNESS_LEVEL", 2),
            Int("COPY1_OUTPUT_PRIORITY", 0),
            Int("COPY1_N_UP_PRIORITY", 0),
            Int("COPY1_4IN1_COPY_ORDER", 0),
            Int("COPY1_DUPLEX_COPY", 0),
        }},
        {QStringLiteral("FAX_TX_SET_DLG"), {
            Int("FAX_TX_OPERATION_DENSITY_LEVEL", 1),
            Int("FAX_TX_OPERATION_QUALITY_PRIORITY", 0),
            Int("FAX_TX_OPE_DEFAULT_TX", 0),
            Int("FAX_TX_OPE_HEADER", 0),
        }},
        {QStringLiteral("FAX_RX_SET_DLG"), {
            Int("FAX_RX_OPE_MEMORY_RX_MODE", 0),
            Int("FAX_RX_OPE_MEMORY_RX_MODD_PASS", 0),
            Int("FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME", 0),
            Int("FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME", 0),
            Int("FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME", 0),
            Int("FAX_RX_OPE_MEMORY_RX_MODD_OFF_M_TIME", 0),
            Int("FAX_RX_OPE_NUM_OF_RINGS", 1),
            Int("FAX_RX_OPE_REDUCTION_RX", 0),
            Int("FAX_RX_OPE_RX_PRINT", 1),
            Int("FAX_RX_OPE_RX_MODE", 0),
            Int("FAX_RX_OPE_FORWARD", 2),
            Int("FAX_RX_OPE_FOOTER", 0),
            Int("FAX_RX_OPE_SELECT_TRAY_TRAY1", 1),
            Int("FAX_RX_OPE_SELECT_TRAY_TRAY2", 1),
            Int("FAX_RX_OPE_SELECT_TRAY_TRAY3", 1),
            Int("FAX_RX_OPE_DUPLEX_PRINT", 0),
            Int("FAX_RX_OPE_CALL_TRANSFER", 0),
            Int("FAX_RX_OPE_CALL_TRANSFER_NUM", 3),
        }},
        {QStringLiteral("FORWARD_LOCATION_DLG"), {
            Int("FAX_RX_OPE_FAX_EMAIL_MODE", 0),
            Text("FAX_RX_OPE_FAX_NUMBER"),
            Text("FAX_RX_OPE_EMAIL_ADDRESS"),
        }},
        {QStringLiteral("REPORT_SET_DLG"), {
            Int("REPORTING_ACTIVITY_REPORT", 1),
            Int("REPORTING_TX_RESULT_REPORT", 1),
            Int("REPORTING_RX_RESULT_REPORT", 1),
        }},
        {QStringLiteral("SCAN_SET_DLG"), {
            Int("SCANNER_IMAGE_FORMAT", 1),
            Int("SCANNER_CODING_METHOD", 0),
            Int("SCANNER_RESOLUTION", 0),
            Int("SCANNER_QUALITY_PRIORITY", 2),
            Int("SCANNER_DENSITY_LEVEL", 2),
            Int("SCANNER_SHARPNESS_LEVEL", 2),
            Int("SCANNER_SCAN_SIZE", 12),
            Int("SCANNER_FILE_SIZE", 10),
            Int("SCANNER_FILE_SIZE_SPLIT", 0),
            Int("SCANNER_START_KEY", 0),
        }},
        {QStringLiteral("CAMERA_DIRECT_PRINT_DLG"), {
            Int("CAMERA_IMAGE_QUALITY", 0),
            Int("CAMERA_N_UP_LAYOUT", 0),
            Int("CAMERA_TRAY1_MEDIA_TYPE", 0),
            Int("CAMERA_TRAY1_PAPER_SIZE", 2),
            Int("CAMERA_TRAY2_MEDIA_TYPE", 0),
            Int("CAMERA_TRAY2_PAPER_SIZE", 2),
            Int("CAMERA_TRAY3_MEDIA_TYPE", 0),
            Int("CAMERA_TRAY3_PAPER_SIZE", 2),
        }},
        {QStringLiteral("SSL_TLS_DLG"), {
            Int("SSL_TLS_INSTALLED", 2),
            Text("SSL_TLS_HOST_NAME", "QV9412-xxxxxx"),
            Text("SSL_TLS_DOMAIN_NAME"),
            Int("ENCRYP_STREGTH_SET", 0),
            Int("MODE_USING_SSL_TLS", 0),
            Text("SSL_TLS_ORGANIZATION"),
            Text("SSL_TLS_ORGANIZATION_UNIT"),
            Text("SSL_TLS_LOCALITY"),
            Text("SSL_TLS_STATE_PROVINCE"),
            Text("SSL_TLS_COUNTRY"),
            Text("SSL_TLS_EMAIL_ADDRESS"),
            Text("SSL_TLS_VALID_PERIOD", "1"),
            Text("SSL_TLS_VALID_START_DATE"),
        }},
        {QStringLiteral("CA_CERTIFICATE_DLG"), {
            Int("CA_CERTIFICATE_INSTALLED", 2),
        }},
    };
    // clang-format on
}

} // namespace

// Returns one vector that is built on the first call and kept for the program's life. Every
// caller, including the store's Sections and ResetSettingTablesToDefaults, sees the same sections
// in the same order, and the returned reference stays valid.
const std::vector<SettingSectionDefaults>& SettingDefaults()
{
    // A function-local static is initialised once, on first use, and C++ makes that initialisation
    // thread-safe. Building it here rather than at namespace scope also means it exists for any
    // other static that calls SettingDefaults during its own initialisation.
    static const std::vector<SettingSectionDefaults> defaults = BuildDefaults();
    return defaults;
}
