/*
 * Defines the SNMP dialog's tables and builds its binding table from them. g_SnmpSetText lists
 * every text and control row in dialog order, and g_SnmpSetRowKinds gives each of those rows a
 * layout kind at the same index. g_SnmpEditRows and g_SnmpComboRows tie controls to setting items,
 * and SnmpSetBindings turns those two tables into one BindingTable under kSnmpSection. Rows with 0
 * in the first column, such as the v3 and trap rows, are still bound, so their items are loaded
 * and stored even though their rows are not laid out.
 */
#include "pages/network/snmp_tables.h"

#include "pages/network/network_bindings.h"
#include "pages/network/raw_smb_tables.h"

using namespace qnk;

namespace {

// Short names for the two input types shared by most edit rows.
constexpr InputType kCommunityType = INPUT_TYPE_COMMUNITY;
constexpr InputType kPrintable = INPUT_TYPE_PRINTABLE;

// clang-format off
const ComboValueItem kSnmpChoices[] = {
    {0xffff, "STR_DLG_SNMP_CMB_SNMP_DISABLE", 0, 0},
    {0xffff, "STR_DLG_SNMP_CMB_SNMP_ENABLE", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
const ComboValueItem kV1V2Choices[] = {
    {0xffff, "STR_DLG_SNMP_CMB_SNMP_V1_V2C_IP_DISABLE", 0, 0},
    {0xffff, "STR_DLG_SNMP_CMB_SNMP_V1_V2C_IP_ENABLE", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
const ComboValueItem kV3Choices[] = {
    {0xffff, "STR_DLG_SNMP_CMB_SNMP_V3_IP_DISABLE", 0, 0},
    {0xffff, "STR_DLG_SNMP_CMB_SNMP_V3_IP_ENABLE", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
const ComboValueItem kV1IpxChoices[] = {
    {0xffff, "STR_DLG_SNMP_CMB_SNMP_V1_IPX_DISABLE", 0, 0},
    {0xffff, "STR_DLG_SNMP_CMB_SNMP_V1_IPX_ENABLE", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
// 0 means writing is allowed.
const ComboValueItem kWriteChoices[] = {
    {0xffff, "STR_DLG_SNMP_CMB_WRITE_DISABLE", 1, 0},
    {0xffff, "STR_DLG_SNMP_CMB_WRITE_ENABLE", 0, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
const ComboValueItem kDiscoveryChoices[] = {
    {0xffff, "STR_DLG_SNMP_CMB_DISCOVERY_DISABLE", 0, 0},
    {0xffff, "STR_DLG_SNMP_CMB_DISCOVERY_ENABLE", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
// Stores 0 to 2 in the order listed; the write security level table below uses the same values.
const ComboValueItem kReadLevelChoices[] = {
    {0xffff, "STR_DLG_SNMP_CMB_READ_SEC_LEVEL_NONE", 0, 0},
    {0xffff, "STR_DLG_SNMP_CMB_READ_SEC_LEVEL_AUTH_PASS", 1, 0},
    {0xffff, "STR_DLG_SNMP_CMB_READ_SEC_LEVEL_AUTH_PRIV", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
const ComboValueItem kWriteLevelChoices[] = {
    {0xffff, "STR_DLG_SNMP_CMB_WRITE_SEC_LEVEL_NONE", 0, 0},
    {0xffff, "STR_DLG_SNMP_CMB_WRITE_SEC_LEVEL_AUTH_PASS", 1, 0},
    {0xffff, "STR_DLG_SNMP_CMB_WRITE_SEC_LEVEL_AUTH_PRIV", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
// Allow stores 0 and restrict stores 1.
const ComboValueItem kAllowSetChoices[] = {
    {0xffff, "STR_DLG_SNMP_CMB_ALLOW_SETTING_ALLOW", 0, 0},
    {0xffff, "STR_DLG_SNMP_CMB_ALLOW_SETTING_RESTRICT", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
const ComboValueItem kAuthFailsChoices[] = {
    {0xffff, "STR_DLG_SNMP_CMB_AUTH_FAILS_DISABLE", 0, 0},
    {0xffff, "STR_DLG_SNMP_CMB_AUTH_FAILS_ENABLE", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
// clang-format on

}  // namespace

// clang-format off
const DlgTextItem g_SnmpSetText[] = {
    {0xffff, 0, "STR_DLG_SNMP"},
    {0xffff, 1759, "STR_DLG_SNMP_TXT_UDP_PORT"},
    {0xffff, IDC_SNMP_UDP_PORT, nullptr},
    {0xffff, IDC_SNMP_PORT_RANGE, "STR_DLG_SNMP_TXT_UDP_RANGE"},
    {0xffff, 1763, "STR_DLG_SNMP_TXT_READ_COMMUNITY_NAME"},
    {0xffff, IDC_SNMP_READ_COMMUNITY, nullptr},
    {0xffff, 1765, "STR_DLG_SNMP_TXT_WRITE"},
    {0xffff, IDC_SNMP_WRITE, nullptr},
    {0xffff, 1767, "STR_DLG_SNMP_TXT_WRITE_COMMUNITY_NAME"},
    {0xffff, IDC_SNMP_WRITE_COMMUNITY, nullptr},
    {0xff00, IDC_SNMP_HEADING, "STR_DLG_SNMP_TXT_SNMP"},
    {0, 1751, "STR_DLG_SNMP_TXT_SNMP"},
    {0, 1752, nullptr},
    {0, 1753, "STR_DLG_SNMP_TXT_SNMP_V1_V2C_IP"},
    {0, 1754, nullptr},
    {0, 1755, "STR_DLG_SNMP_TXT_SNMP_V3_IP"},
    {0, 1756, nullptr},
    {0, 1757, "STR_DLG_SNMP_TXT_SNMP_V1_IPX"},
    {0, 1758, nullptr},
    {0xff00, 1762, "STR_DLG_SNMP_TXT_SNMP_V1_V2C"},
    {0, 1769, "STR_DLG_SNMP_TXT_SNMP_V3"},
    {0, 1770, "STR_DLG_SNMP_TXT_CONTEXT_NAME"},
    {0, IDC_SNMP_CONTEXT_NAME, nullptr},
    {0, 1772, "STR_DLG_SNMP_TXT_DISCOVERY"},
    {0, 1773, nullptr},
    {0, 1774, "STR_DLG_SNMP_TXT_DISCOVERY_USER_NAME"},
    {0, IDC_SNMP_DISCOVERY_USER, nullptr},
    {0, 1776, "STR_DLG_SNMP_TXT_READ_USER_NAME"},
    {0, IDC_SNMP_READ_USER, nullptr},
    {0, 1778, "STR_DLG_SNMP_TXT_READ_SEC_LEVEL"},
    {0, 1779, nullptr},
    {0, 1780, "STR_DLG_SNMP_TXT_READ_AUTH_PASSWORD"},
    {0, IDC_SNMP_READ_AUTH_PASSWORD, nullptr},
    {0, 1782, "STR_DLG_SNMP_TXT_READ_PRIV_PASSWORD"},
    {0, IDC_SNMP_READ_PRIV_PASSWORD, nullptr},
    {0, 1784, "STR_DLG_SNMP_TXT_WRITE_USER_NAME"},
    {0, IDC_SNMP_WRITE_USER, nullptr},
    {0, 1786, "STR_DLG_SNMP_TXT_WRITE_SEC_LEVEL"},
    {0, 1787, nullptr},
    {0, 1789, "STR_DLG_SNMP_TXT_WRITE_AUTH_PASSWORD"},
    {0, IDC_SNMP_WRITE_AUTH_PASSWORD, nullptr},
    {0, 1791, "STR_DLG_SNMP_TXT_WRITE_PRIV_PASSWORD"},
    {0, IDC_SNMP_WRITE_PRIV_PASSWORD, nullptr},
    {0, 1792, "STR_DLG_SNMP_TXT_TRAP_SETTINGS"},
    {0, 1793, "STR_DLG_SNMP_TXT_ALLOW_SETTING"},
    {0, 1794, nullptr},
    {0, 1795, "STR_DLG_SNMP_TXT_AUTH_FAILS"},
    {0, 1796, nullptr},
    {0xffff, IDC_SNMP_OK, "STR_DLG_BTN_SM_OK"},
    {0xffff, IDC_SNMP_CANCEL, "STR_DLG_BTN_SM_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};
// One kind per g_SnmpSetText row before the end row, in the same order: 50 entries, with 0 only
// for the title row. Kind 1 rows are labels and kind 2 rows are controls. Example: the label with
// id 1762 is followed by the label 1769, so StackSnmpRows gives 1762 a line of its own as a
// heading. The range label is a kind-2 row placed beside the port.
const int g_SnmpSetRowKinds[] = {
    0,
    1, 2, 2, 1, 2, 1, 2, 1, 2,
    1,
    1, 2, 1, 2, 1, 2, 1, 2,
    1,
    1, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 2,
    2, 2,
};

// Columns are control, setting item, character limit, input type and password flag. The row with
// control 0 ends the table, and every loop stops on it. The UDP port binds kSnmpPortItem, the item
// the RAW dialog reads for its clash check.
const SnmpEditRow g_SnmpEditRows[] = {
    {IDC_SNMP_UDP_PORT, kSnmpPortItem, 5, INPUT_TYPE_DIGITS, false},
    {IDC_SNMP_READ_COMMUNITY, "SNMP_READ_COMMUNITY_NAME", 15, kCommunityType, false},
    {IDC_SNMP_WRITE_COMMUNITY, "SNMP_WRITE_COMMUNITY_NAME", 15, kCommunityType, false},
    {IDC_SNMP_CONTEXT_NAME, "SNMP_CONTEXT_NAME", 63, kPrintable, false},
    {IDC_SNMP_DISCOVERY_USER, "SNMP_DISCOVERY_USER_NAME", 32, kPrintable, false},
    {IDC_SNMP_READ_USER, "SNMP_READ_USER_NAME", 32, kPrintable, false},
    {IDC_SNMP_READ_AUTH_PASSWORD, "SNMP_READ_AUTH_PASSWORD", 32, kPrintable, true},
    {IDC_SNMP_READ_PRIV_PASSWORD, "SNMP_READ_PRIV_PASSWORD", 32, kPrintable, true},
    {IDC_SNMP_WRITE_USER, "SNMP_WRITE_USER_NAME", 32, kPrintable, false},
    {IDC_SNMP_WRITE_AUTH_PASSWORD, "SNMP_WRITE_AUTH_PASSWORD", 32, kPrintable, true},
    {IDC_SNMP_WRITE_PRIV_PASSWORD, "SNMP_WRITE_PRIV_PASSWORD", 32, kPrintable, true},
    {0, nullptr, 0, INPUT_TYPE_NONE, false},
};

// Columns are control, setting item and choice table. The row with control 0 ends the table.
const SnmpComboRow g_SnmpComboRows[] = {
    {1752, "SNMP", kSnmpChoices},
    {1754, "SNMP_V1_V2", kV1V2Choices},
    {1756, "SNMP_V3", kV3Choices},
    {1758, "SNMP_V1", kV1IpxChoices},
    {IDC_SNMP_WRITE, "SNMP_WRITE", kWriteChoices},
    {1773, "SNMP_DISCOVERY", kDiscoveryChoices},
    {1779, "SNMP_READ_SECU LEVEL", kReadLevelChoices},
    {1787, "SNMP_WRITE_SECURITY_LEVEL", kWriteLevelChoices},
    {1794, "SNMP_ALLOW_SET", kAllowSetChoices},
    {1796, "SNMP_TRAP_SET_AUTH_FAILS", kAuthFailsChoices},
    {0, nullptr, nullptr},
};
// clang-format on

const BindingTable& SnmpSetBindings()
{
    // Built once, on the first call, by an immediately invoked lambda: edit rows first in table
    // order, then combo rows. Only the UDP port binds as a number; every other edit, passwords
    // included, binds as text.
    static const BindingTable table = [] {
        BindingTable built{kSnmpSection, {}};
        for (const SnmpEditRow* row = g_SnmpEditRows; row->ctrlId != 0; ++row) {
            if (row->ctrlId == IDC_SNMP_UDP_PORT)
                built.rows.push_back(NumberEdit(row->item, row->ctrlId));
            else
                built.rows.push_back(TextEdit(row->item, row->ctrlId));
        }
        for (const SnmpComboRow* row = g_SnmpComboRows; row->ctrlId != 0; ++row)
            built.rows.push_back(qnk::Combo(row->item, row->ctrlId, {.rows = row->choices}));
        return built;
    }();
    return table;
}
