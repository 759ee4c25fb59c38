// The sections, their item counts and their defaults as the program ships them.
#include "model/setting_store.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

// The setting tables are shared state, and tests change them both through SetSettingInt and by
// writing into the items FindSettingSection returns. Each test therefore starts from the shipped
// defaults, and the reset in TearDown keeps its changes from reaching the next test.
class SettingSectionsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettingTablesToDefaults(); }
    void TearDown() override { ResetSettingTablesToDefaults(); }
};

// Converts the ASCII section names and keys of this file to QString.
QString Q(const char* text)
{
    return QString::fromLatin1(text);
}

// One row of the expected layout: the section key and how many items it holds, not counting its
// end item.
struct SectionCount {
    const char* section;
    std::size_t items;
};

// Storage order and item count of every section.
const SectionCount kSectionCounts[] = {
    {"SD_PASS_DLG", 1},
    {"SELECT_PRINT_ITEM_DLG", 9},
    {"SOUND_SET_DLG", 11},
    {"LCD_CONSTRAST_SET_DLG", 1},
    {"KEY_SPEED_SET_DLG", 2},
    {"MACHINE_SET_DLG", 22},
    {"ADMINSTRATOR_NO_DLG", 7},
    {"REMOTE_MONITOR_DLG", 1},
    {"PAPER_SET_DLG", 6},
    {"CUSTOM_PAPER_SIZE_DLG", 4},
    {"MEMORY_DIRECT_DLG", 1},
    {"CAMERA_DIRECT_DLG", 1},
    {"USB_SET_DLG", 1},
    {"AUTO_REDIAL_DLG", 4},
    {"TCP_IP_SET_DLG", 40},
    {"AUTO_LOGOUTT_DLG", 2},
    {"NETWORK_USER_AUTHEN_DLG", 1},
    {"DNS_CONF_DLG", 19},
    {"FTP_SET_DLG", 3},
    {"SMB_SET_DLG", 2},
    {"BONJOUR_SET_DLG", 2},
    {"WSD_PRINT_DLG", 1},
    {"IPP_SET_DLG", 26},
    {"RAW_PORT_SET_DLG", 2},
    {"SNMP_SET_DLG", 21},
    {"ADD_FILTER_DLG", 82},
    {"IPV6_DLG", 4},
    {"IPSEC_DLG", 4},
    {"NET_WARE_DLG", 12},
    {"IEEE8021X_DLG", 12},
    {"APPLETALK_DLG", 2},
    {"EMAIL_SET_DLG", 20},
    {"LDAP_SET_DLG", 14},
    {"COMMUNICATE_SET_DLG", 8},
    {"USER_SET_DLG", 13},
    {"COPY_SET_DLG", 11},
    {"FAX_TX_SET_DLG", 4},
    {"FAX_RX_SET_DLG", 18},
    {"FORWARD_LOCATION_DLG", 3},
    {"REPORT_SET_DLG", 3},
    {"SCAN_SET_DLG", 10},
    {"CAMERA_DIRECT_PRINT_DLG", 8},
    {"SSL_TLS_DLG", 13},
    {"CA_CERTIFICATE_DLG", 1},
};

// Checks the sections by position: SettingSectionKey(i) must give the i-th name of kSectionCounts,
// and SettingItemCount must give that section's count. The counts add up to 432 items over 44
// sections.
TEST_F(SettingSectionsTest, SectionsStandInStorageOrderWithTheirItemCounts)
{
    constexpr std::size_t kSections = sizeof(kSectionCounts) / sizeof(kSectionCounts[0]);
    // Catches a row added to or dropped from kSectionCounts before the store's own count is
    // compared.
    ASSERT_EQ(kSections, 44u);
    // The store's section count must match the list, so positions 0 to 43 are exactly these
    // sections.
    ASSERT_EQ(SettingSectionCount(), kSections);
    std::size_t total = 0;
    for (std::size_t i = 0; i < kSections; ++i) {
        const QString key = Q(kSectionCounts[i].section);
        SCOPED_TRACE(kSectionCounts[i].section);
        EXPECT_EQ(SettingSectionKey(i).toStdString(), key.toStdString());
        EXPECT_EQ(SettingItemCount(key), kSectionCounts[i].items);
        total += SettingItemCount(key);
    }
    EXPECT_EQ(total, 432u);
    // Asking for position 44, one past the last, returns the empty key instead of a section.
    EXPECT_TRUE(SettingSectionKey(kSections).isEmpty());
}

// Every table is an array of items closed by an end item whose key and text are empty and whose
// value is 0. Walks such as the one in the next test stop at that empty key, so a table without
// the end item would be read past its end.
TEST_F(SettingSectionsTest, EveryTableEndsWithAnEmptyEndItem)
{
    for (std::size_t s = 0; s < SettingSectionCount(); ++s) {
        const QString key = SettingSectionKey(s);
        SCOPED_TRACE(key.toStdString());
        // Every section key in the store carries the _DLG suffix.
        EXPECT_TRUE(key.endsWith(Q("_DLG")));
        const CSettingItem* items = FindSettingSection(key);
        ASSERT_NE(items, nullptr);
        const std::size_t count = SettingItemCount(key);
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_FALSE(items[i].key.isEmpty()) << "item " << i;
        // The item at the count's position is the end item, so SettingItemCount counts exactly the
        // items before it.
        EXPECT_TRUE(items[count].key.isEmpty());
        EXPECT_TRUE(items[count].text.isEmpty());
        EXPECT_EQ(items[count].value, 0);
    }
}

// A key standing twice makes the second item unreachable; only one section does so on purpose.
TEST_F(SettingSectionsTest, OnlyTheCommunicationSectionRepeatsAKey)
{
    for (std::size_t s = 0; s < SettingSectionCount(); ++s) {
        const QString section = SettingSectionKey(s);
        const CSettingItem* items = FindSettingSection(section);
        QSet<QString> seen;
        QStringList repeated;
        // Walks to the end item, recording a key once for each appearance after its first.
        for (const CSettingItem* item = items; !item->key.isEmpty(); ++item) {
            if (seen.contains(item->key))
                repeated << item->key;
            seen.insert(item->key);
        }
        // Exactly one recorded repeat means COMM_SET_PSTN_PBX stands exactly twice in this
        // section. Any other section with a repeat fails, and the message lists the keys it
        // repeats.
        if (section == Q("COMMUNICATE_SET_DLG"))
            EXPECT_EQ(repeated, QStringList{Q("COMM_SET_PSTN_PBX")});
        else
            EXPECT_TRUE(repeated.isEmpty()) << section.toStdString() << ": " << repeated.join(u',').toStdString();
    }
}

// Expected defaults for one item: value is what GetSettingInt reads and text is what
// GetSettingString reads, with the empty text written as "".
struct DefaultCase {
    const char* section;
    const char* key;
    int value;
    const char* text;
};

// First and last item of each section, every integer default other than 0 and 1, every text
// default that is not empty.
const DefaultCase kDefaults[] = {
    {"SELECT_PRINT_ITEM_DLG", "PRINT_ADDRESS_BOOK", 0, ""},
    {"SELECT_PRINT_ITEM_DLG", "PRINT_GROUP_DIAL_SELECT_NO", 0, ""},
    {"SOUND_SET_DLG", "SOUND_SOUND_SETTING", 1, ""},
    {"SOUND_SET_DLG", "SOUND_CAUTION_HIGH", 1, ""},
    {"LCD_CONSTRAST_SET_DLG", "LCD_CONTRAST_VALUE", 1, ""},
    {"KEY_SPEED_SET_DLG", "KEY_SPEED_TIME_TO_START", 3, ""},
    {"KEY_SPEED_SET_DLG", "KEY_SPEED_INTERVAL", 0, ""},
    {"MACHINE_SET_DLG", "MACHINE_ADMIN_NAME_EDT", 0, ""},
    {"MACHINE_SET_DLG", "Machine_Energy_save_mode_time", 15, ""},
    {"MACHINE_SET_DLG", "MACHINE_TIME_TO_START", 3, ""},
    {"MACHINE_SET_DLG", "MACHINE_PRE_HEAT_MODE", 1, ""},
    {"ADMINSTRATOR_NO_DLG", "ADMINSTRATOR_NO", 0, ""},
    {"ADMINSTRATOR_NO_DLG", "ADM_NO_RESTRICT_SCAN_TO_SERVER", 0, ""},
    {"REMOTE_MONITOR_DLG", "ADMIN_S_REM_MONITOR_STATUS", 0, ""},
    {"PAPER_SET_DLG", "PAPER_TRAY1_MEDIA_TYPE", 0, ""},
    {"PAPER_SET_DLG", "PAPER_TRAY1_PAPER_SIZE", 12, ""},
    {"PAPER_SET_DLG", "PAPER_TRAY2_PAPER_SIZE", 12, ""},
    {"PAPER_SET_DLG", "PAPER_TRAY3_PAPER_SIZE", 12, ""},
    {"CUSTOM_PAPER_SIZE_DLG", "PAPER_TRAY1_CUSTOM_X", 210, ""},
    {"CUSTOM_PAPER_SIZE_DLG", "PAPER_TRAY1_CUSTOM_Y", 297, ""},
    {"CUSTOM_PAPER_SIZE_DLG", "PAPER_TRAY2_CUSTOM_X", 210, ""},
    {"CUSTOM_PAPER_SIZE_DLG", "PAPER_TRAY2_CUSTOM_Y", 297, ""},
    {"MEMORY_DIRECT_DLG", "MEMORY_DIRECT", 1, ""},
    {"CAMERA_DIRECT_DLG", "CAMERA_DIRECT", 1, ""},
    {"USB_SET_DLG", "USB_SET", 0, ""},
    {"AUTO_REDIAL_DLG", "AUTO_REDIAL_NUMBER_OF_TIME", 5, ""},
    {"AUTO_REDIAL_DLG", "AUTO_REDIAL_WAIT_TIME", 3, ""},
    {"AUTO_REDIAL_DLG", "AUTO_REDIAL_DETECT_DIAL_TONE", 0, ""},
    {"TCP_IP_SET_DLG", "NETWORK", 1, ""},
    {"TCP_IP_SET_DLG", "NETWORK_USER_AUTHENTICATION", 0, ""},
    {"AUTO_LOGOUTT_DLG", "ADMIN_MODE_LOGOUT_TIME", 10, ""},
    {"AUTO_LOGOUTT_DLG", "USER_MODE_LOGOUT_TIME", 60, ""},
    {"NETWORK_USER_AUTHEN_DLG", "NETWORK_PUBLIC_ACCESS", 0, ""},
    {"DNS_CONF_DLG", "DNS_HOST_NAME", 0, "QV9412-xxxxxx"},
    {"DNS_CONF_DLG", "DNS_SERVER_AUTO_ACQUTION", 1, ""},
    {"SMB_SET_DLG", "SMB_NTLM", 0, ""},
    {"SMB_SET_DLG", "SMB_USER_AUTHENTICATION", 0, ""},
    {"BONJOUR_SET_DLG", "BONJOUR_NAME", 0, "VELDAR OSTRIVE quelvanta 9412 (xx:xx:xx)"},
    {"BONJOUR_SET_DLG", "BONJOUR_PRIORITY_PROTOCOL", 0, ""},
    {"WSD_PRINT_DLG", "WSD_PRINT_SECURE_MODE", 0, ""},
    {"IPP_SET_DLG", "IPP_PRINTER_NAME", 0, "VELDAR OSTRIVE quelvanta 9412 (xx:xx:xx)"},
    {"IPP_SET_DLG", "IPP_USER_NAME", 0, "user"},
    {"IPP_SET_DLG", "IPP_PASSWORD", 0, "gorm"},
    {"IPP_SET_DLG", "IPP_REALM", 0, "IPP"},
    {"RAW_PORT_SET_DLG", "IPP_RAW_PORT_NO", 9100, ""},
    {"RAW_PORT_SET_DLG", "IPP_RAW_PORT_BIDIRECTION", 0, ""},
    {"SNMP_SET_DLG", "SNMP_UDP_PORT", 161, ""},
    {"SNMP_SET_DLG", "SNMP_READ_COMMUNITY_NAME", 0, "vornek"},
    {"SNMP_SET_DLG", "SNMP_WRITE_COMMUNITY_NAME", 0, "taslimo"},
    {"SNMP_SET_DLG", "SNMP_DISCOVERY_USER_NAME", 0, "vornek"},
    {"SNMP_SET_DLG", "SNMP_READ_USER_NAME", 0, "initial"},
    {"SNMP_SET_DLG", "SNMP_READ_SECU LEVEL", 2, ""},
    {"SNMP_SET_DLG", "SNMP_READ_AUTH_PASSWORD", 0, "BrekTolvanis"},
    {"SNMP_SET_DLG", "SNMP_READ_PRIV_PASSWORD", 0, "GlumVestroka"},
    {"SNMP_SET_DLG", "SNMP_WRITE_USER_NAME", 0, "restrict"},
    {"SNMP_SET_DLG", "SNMP_WRITE_SECURITY_LEVEL", 2, ""},
    {"SNMP_SET_DLG", "SNMP_TRAP_SET_AUTH_FAILS", 0, ""},
    {"IPSEC_DLG", "IPSEC", 1, ""},
    {"IPSEC_DLG", "IPSEC_IKETIME", 28800, ""},
    {"IPSEC_DLG", "IPSEC_SATIME", 3600, ""},
    {"EMAIL_SET_DLG", "EMAIL_ENABLE", 1, ""},
    {"EMAIL_SET_DLG", "EMAIL_SENDER_NAME", 0, "quelvanta_9412MF"},
    {"EMAIL_SET_DLG", "EMAIL_SBJ", 0, "from qv9412MF"},
    {"EMAIL_SET_DLG", "EMAIL_SMTP_NAME", 0, "0.0.0.0"},
    {"EMAIL_SET_DLG", "EMAIL_SMTP_PORT_NO", 25, ""},
    {"EMAIL_SET_DLG", "EMAIL_SMTP_TIMEOUT", 60, ""},
    {"EMAIL_SET_DLG", "EMAIL_POP3_NAME_ADDR", 0, "0.0.0.0"},
    {"EMAIL_SET_DLG", "EMAIL_POP3_ACCOUNT", 0, "account"},
    {"EMAIL_SET_DLG", "EMAIL_POP3_PASS", 0, "gorm"},
    {"EMAIL_SET_DLG", "EMAIL_POP3_PORT_NO", 110, ""},
    {"EMAIL_SET_DLG", "EMAIL_POP3_TIMEOUT", 30, ""},
    {"EMAIL_SET_DLG", "EMAIL_SMTP_REALM", 0, ""},
    {"LDAP_SET_DLG", "LDAP", 1, ""},
    {"LDAP_SET_DLG", "LDAP_SER_NAME", 0, "0.0.0.0"},
    {"LDAP_SET_DLG", "LDAP_SER_PORT_NO", 389, ""},
    {"LDAP_SET_DLG", "LDAP_SSL_PORT_NO", 636, ""},
    {"LDAP_SET_DLG", "LDAP_ATTRIBUTE", 0, "cn"},
    {"LDAP_SET_DLG", "LDAP_TIMEOUT", 60, ""},
    {"LDAP_SET_DLG", "LDAP_MAX_SEARCH_TIME", 100, ""},
    {"LDAP_SET_DLG", "LDAP_DOMAIN", 0, ""},
    {"COMMUNICATE_SET_DLG", "COMM_SET_TONE_PULSE", 0, ""},
    {"COMMUNICATE_SET_DLG", "COMM_SET_RBT_SIGNAL_TIME", 3, ""},
    {"COMMUNICATE_SET_DLG", "COMM_SET_ANSWER_MACHINE", 0, ""},
    {"USER_SET_DLG", "USER_FAX_PTT_SET", 39, ""},
    {"USER_SET_DLG", "USER_TIME_YEAR", 11, ""},
    {"USER_SET_DLG", "USER_DAYLIGHT_SAVING_TIME", 60, ""},
    {"USER_SET_DLG", "USER_NAME", 0, ""},
    {"COPY_SET_DLG", "COPY1_PAPER_PRIORITY", 1, ""},
    {"COPY_SET_DLG", "COPY1_QUALITY_PRIORITY", 2, ""},
    {"COPY_SET_DLG", "COPY1_DENSITY_LEVEL_MANUAL", 3, ""},
    {"COPY_SET_DLG", "COPY1_SHARPNESS_LEVEL", 2, ""},
    {"COPY_SET_DLG", "COPY1_DUPLEX_COPY", 0, ""},
    {"FAX_TX_SET_DLG", "FAX_TX_OPERATION_DENSITY_LEVEL", 1, ""},
    {"FAX_TX_SET_DLG", "FAX_TX_OPE_HEADER", 0, ""},
    {"FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODE", 0, ""},
    {"FAX_RX_SET_DLG", "FAX_RX_OPE_FORWARD", 2, ""},
    {"FAX_RX_SET_DLG", "FAX_RX_OPE_CALL_TRANSFER_NUM", 3, ""},
    {"FORWARD_LOCATION_DLG", "FAX_RX_OPE_FAX_EMAIL_MODE", 0, ""},
    {"FORWARD_LOCATION_DLG", "FAX_RX_OPE_EMAIL_ADDRESS", 0, ""},
    {"REPORT_SET_DLG", "REPORTING_ACTIVITY_REPORT", 1, ""},
    {"REPORT_SET_DLG", "REPORTING_RX_RESULT_REPORT", 1, ""},
    {"SCAN_SET_DLG", "SCANNER_IMAGE_FORMAT", 1, ""},
    {"SCAN_SET_DLG", "SCANNER_QUALITY_PRIORITY", 2, ""},
    {"SCAN_SET_DLG", "SCANNER_DENSITY_LEVEL", 2, ""},
    {"SCAN_SET_DLG", "SCANNER_SHARPNESS_LEVEL", 2, ""},
    {"SCAN_SET_DLG", "SCANNER_SCAN_SIZE", 12, ""},
    {"SCAN_SET_DLG", "SCANNER_FILE_SIZE", 10, ""},
    {"SCAN_SET_DLG", "SCANNER_START_KEY", 0, ""},
    {"CAMERA_DIRECT_PRINT_DLG", "CAMERA_IMAGE_QUALITY", 0, ""},
    {"CAMERA_DIRECT_PRINT_DLG", "CAMERA_TRAY1_PAPER_SIZE", 2, ""},
    {"CAMERA_DIRECT_PRINT_DLG", "CAMERA_TRAY2_PAPER_SIZE", 2, ""},
    {"CAMERA_DIRECT_PRINT_DLG", "CAMERA_TRAY3_PAPER_SIZE", 2, ""},
    {"SSL_TLS_DLG", "SSL_TLS_INSTALLED", 2, ""},
    {"SSL_TLS_DLG", "SSL_TLS_HOST_NAME", 0, "QV9412-xxxxxx"},
    {"SSL_TLS_DLG", "SSL_TLS_VALID_PERIOD", 0, "1"},
    {"SSL_TLS_DLG", "SSL_TLS_VALID_START_DATE", 0, ""},
    {"CA_CERTIFICATE_DLG", "CA_CERTIFICATE_INSTALLED", 2, ""},
};

// Reads each sample through the section and key lookups, so a key that moved to another section or
// is spelt differently fails here. Items with a text default are expected to read 0 as an integer,
// and integer items to read the empty text.
TEST_F(SettingSectionsTest, DefaultsOfASampleFromEverySection)
{
    for (const DefaultCase& c : kDefaults) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        EXPECT_EQ(GetSettingInt(Q(c.section), Q(c.key)), c.value);
        EXPECT_EQ(GetSettingString(Q(c.section), Q(c.key)).toStdString(), std::string(c.text));
    }
}

// Misspelt keys are the device's own; a corrected spelling must not exist, or it would read 0.
TEST_F(SettingSectionsTest, MisspeltKeysAreKeptAsTheyAre)
{
    // The spellings of the section names and keys below are the stored ones, and each item must be
    // found and keep a value written to it.
    const DefaultCase kKept[] = {
        {"LCD_CONSTRAST_SET_DLG", "LCD_CONTRAST_VALUE", 1, ""},
        {"ADMINSTRATOR_NO_DLG", "ADMINSTRATOR_NO", 0, ""},
        {"AUTO_LOGOUTT_DLG", "ADMIN_MODE_LOGOUT_TIME", 10, ""},
        {"USER_SET_DLG", "USER_TIME_MOUTH", 1, ""},
        {"USER_SET_DLG", "USER_TIME_ZOON", 0, ""},
        {"DNS_CONF_DLG", "DNS_SERVER_AUTO_ACQUTION", 1, ""},
        {"SSL_TLS_DLG", "ENCRYP_STREGTH_SET", 0, ""},
        {"FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_PASS", 0, ""},
        {"APPLETALK_DLG", "APPLETTALK_ZONE_NAME", 0, ""},
    };
    for (const DefaultCase& c : kKept) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        // Ends the case at once if the section name in its stored spelling does not resolve.
        ASSERT_NE(FindSettingSection(Q(c.section)), nullptr);
        EXPECT_EQ(GetSettingInt(Q(c.section), Q(c.key)), c.value);
        // 4242 differs from every default in this list, so reading it back proves the write
        // reached an item under exactly this key. The fixture's TearDown restores the default
        // afterwards.
        SetSettingInt(Q(c.section), Q(c.key), 4242);
        EXPECT_EQ(GetSettingInt(Q(c.section), Q(c.key)), 4242) << "key missing from its section";
    }
    // The corrected section names must not resolve to a table.
    for (const char* corrected : {"LCD_CONTRAST_SET_DLG", "ADMINISTRATOR_NO_DLG", "AUTO_LOGOUT_DLG"})
        EXPECT_EQ(FindSettingSection(Q(corrected)), nullptr) << corrected;
    // Still 13 items, so no item under a corrected key was added next to the stored spellings.
    EXPECT_EQ(SettingItemCount(Q("USER_SET_DLG")), 13u);
}

// The address filter section holds, first for permission and then for refusal, one switch item
// followed by five sets of start and end addresses of four octets each: 2 × (1 + 5 × 2 × 4) = 82
// items.
TEST_F(SettingSectionsTest, AddressFilterKeysFollowTheirPattern)
{
    const QString section = Q("ADD_FILTER_DLG");
    const CSettingItem* items = FindSettingSection(section);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(SettingItemCount(section), 82u);

    QStringList expected;
    // Builds the 82 expected keys in storage order. "PERM" comes first, so its switch is item 0
    // and the refusal switch is item 41.
    for (const char* kind : {"PERM", "REFU"}) {
        // Only the two switch items have names outside the ADD_FILTER_ACC pattern.
        expected << Q(kind[0] == 'P' ? "ADDRESS_FILTER_ACCESS_PERMISSION" : "ADDRESS_FILTER_ACCESS_REFUSE");
        for (int set = 1; set <= 5; ++set)
            for (const char* end : {"S", "E"})
                for (const char* octet : {"1st", "2nd", "3rd", "4st"})
                    expected << Q("ADD_FILTER_ACC_%1_SET_%2_%3_%4").arg(Q(kind)).arg(set).arg(Q(end), Q(octet));
    }
    for (int i = 0; i < 82; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].key.toStdString(), expected[i].toStdString());
        // The two switch items default to 1 and every address octet to 0, and no item has text.
        EXPECT_EQ(items[i].value, (i == 0 || i == 41) ? 1 : 0);
        EXPECT_TRUE(items[i].text.isEmpty());
    }
    // Item 0 is the switch and items 1 to 4 are the start octets of set 1, so item 4 is its last
    // start octet and item 5 opens its end address. Item 81 is the last octet of the last refusal
    // set.
    EXPECT_EQ(items[4].key.toStdString(), "ADD_FILTER_ACC_PERM_SET_1_S_4st");
    EXPECT_EQ(items[5].key.toStdString(), "ADD_FILTER_ACC_PERM_SET_1_E_1st");
    EXPECT_EQ(items[81].key.toStdString(), "ADD_FILTER_ACC_REFU_SET_5_E_4st");
}

// The sections no page uses still hold their keys, with 0 and the empty text.
TEST_F(SettingSectionsTest, KeyOnlySectionsHoldZeroAndEmptyText)
{
    const struct {
        const char* section;
        const char* firstKey;
        const char* lastKey;
    } kKeyOnly[] = {
        {"SD_PASS_DLG", "SERVICE_MAN_PASSWORD", "SERVICE_MAN_PASSWORD"},
        {"FTP_SET_DLG", "PROXY_SERVER", "FTP_CONNECTION_TIMEOUT"},
        {"IPV6_DLG", "IPV6_AUTO_SET", "IPV6_GATEWAY_ADDRESS"},
        {"NET_WARE_DLG", "NET_WARE_PRINT", "NET_WARE_PRINTER_NUMBER"},
        {"IEEE8021X_DLG", "IEEE8021X_EAP_TYPE", "IEEE8021X_LIMIT_TIME_OF_NET_STOP"},
        {"APPLETALK_DLG", "APPLETALK_PRINTER_NAME", "APPLETTALK_ZONE_NAME"},
    };
    // Looks up each section, checks where its keys begin and end, then checks that every item
    // holds 0 and the empty text.
    for (const auto& c : kKeyOnly) {
        SCOPED_TRACE(c.section);
        const CSettingItem* items = FindSettingSection(Q(c.section));
        ASSERT_NE(items, nullptr);
        const std::size_t count = SettingItemCount(Q(c.section));
        EXPECT_EQ(items[0].key.toStdString(), c.firstKey);
        // count - 1 is the last real item, the one before the end item. SD_PASS_DLG has one item,
        // so its first and last key are the same.
        EXPECT_EQ(items[count - 1].key.toStdString(), c.lastKey);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(items[i].value, 0);
            EXPECT_TRUE(items[i].text.isEmpty());
        }
    }
}

TEST_F(SettingSectionsTest, ResetRestoresEverySection)
{
    // Change every item of every section, then reset and compare with a fresh snapshot of defaults.
    ResetSettingTablesToDefaults();
    // One snapshot per section in section order, so before[s] lines up with SettingSectionKey(s)
    // after the reset.
    std::vector<std::vector<std::pair<QString, int>>> before;
    for (std::size_t s = 0; s < SettingSectionCount(); ++s) {
        // The non-const pointer lets the test write straight into the live table, bypassing the
        // setters.
        CSettingItem* items = FindSettingSection(SettingSectionKey(s));
        std::vector<std::pair<QString, int>> snapshot;
        for (CSettingItem* item = items; !item->key.isEmpty(); ++item) {
            snapshot.emplace_back(item->text, item->value);
            // Adding 77 and appending text makes every item differ from its default, even items
            // that are 0 and empty, so any item the reset skips shows up in the comparison.
            item->value += 77;
            item->text += Q("changed");
        }
        before.push_back(std::move(snapshot));
    }
    // Kept to check that the reset writes the defaults back into the same table rather than
    // handing out a new one. Pointers taken before a reset then still see the live values.
    const CSettingItem* tableBefore = FindSettingSection(Q("SNMP_SET_DLG"));
    ResetSettingTablesToDefaults();
    EXPECT_EQ(FindSettingSection(Q("SNMP_SET_DLG")), tableBefore) << "reset moved a table";
    for (std::size_t s = 0; s < SettingSectionCount(); ++s) {
        const CSettingItem* items = FindSettingSection(SettingSectionKey(s));
        // Compares only the recorded items, which stop before each section's end item.
        for (std::size_t i = 0; i < before[s].size(); ++i) {
            EXPECT_EQ(items[i].text, before[s][i].first) << SettingSectionKey(s).toStdString() << " " << i;
            EXPECT_EQ(items[i].value, before[s][i].second) << SettingSectionKey(s).toStdString() << " " << i;
        }
    }
    // Checks through the lookup functions that GetSettingInt reads the reset value as well.
    EXPECT_EQ(GetSettingInt(Q("RAW_PORT_SET_DLG"), Q("IPP_RAW_PORT_NO")), 9100);
}

} // namespace
