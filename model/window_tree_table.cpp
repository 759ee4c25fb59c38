// The settings tree: one row per node, in insertion order.
#include "model/window_tables.h"

// clang-format off
TreeTableItem g_TreeTable[kTreeTableRowCount + 1] = {
    {0x60003, 0,  0x1000000, 0xffff, "STR_TREE_DIAL_REGISTRATION",   {}},
    {0x60006, 3,  0x1000002, 0xffff, "STR_TREE_DR_SPEED_DIAL",       {}},
    {0x60004, 4,  0x1000004, 0xffff, "STR_TREE_DR_FAX_EMAIL",        {}},
    {0x60004, 5,  0x1000008, 0xffff, "STR_TREE_DR_SCAN_TO_SERVER",   {}},
    {0x60002, 10, 0x1000010, 0xffff, "STR_TREE_DR_GROUP_DIAL",       {}},
    {0x60002, 1,  0x1000001, 0xffff, "STR_TREE_DR_ADDRESSBOOK",      {}},
    {0x40003, 12, 0x2000000, 0xffff, "STR_TREE_MACHINE_SETTING",     {}},
    {0x40006, 12, 0x2100000, 0x400,  "STR_TREE_ACCESSIBILITY",       {}},
    {0x40004, 12, 0x2200000, 0x400,  "STR_TREE_AC_SOUND_SETTING",    {}},
    {0x40004, 12, 0x2400000, 0x400,  "STR_TREE_AC_LCD_CONTRAST",     {}},
    {0x40004, 12, 0x2800000, 0x400,  "STR_TREE_AC_KEY_SPEED",        {}},
    {0x40002, 12, 0x2000001, 0xffff, "STR_TREE_MACHINE_SETTING",     {}},
    {0x40002, 12, 0x2000002, 0xffff, "STR_TREE_PAPER_SOURCE_SETUP",  {}},
    {0x40006, 12, 0x2000004, 0xffff, "STR_TREE_ADMIN_MANAGEMENT",    {}},
    {0x40004, 12, 0x2000008, 0xffff, "STR_TREE_AM_ADMINISTRATOR_NO", {}},
    {0x40004, 12, 0x2000010, 0xffff, "STR_TREE_AM_REMOTE_MONITOR",   {}},
    {0x40004, 12, 0x2000020, 0x1,    "STR_TREE_AM_NETWORK_SETTING",  {}},
    {0x40004, 12, 0x2000040, 0x1,    "STR_TREE_AM_E_MAIL_SETTING",   {}},
    {0x40004, 12, 0x2000080, 0x1,    "STR_TREE_AM_LDAP_SETTING",     {}},
    {0x40004, 12, 0x2000100, 0x400,  "STR_TREE_AM_MEMORY_DIRECT",    {}},
    {0x40004, 12, 0x2000200, 0x300,  "STR_TREE_AM_CAMERA_DIRECT",    {}},
    {0x40004, 12, 0x2080000, 0xf00,  "STR_TREE_AM_USB_SET",          {}},
    {0x40004, 12, 0x2000400, 0xffff, "STR_TREE_COMM_SETTING",        {}},
    {0x40004, 12, 0x2000800, 0xffff, "STR_TREE_USER_SETTING",        {}},
    {0x40004, 12, 0x2001000, 0xffff, "STR_TREE_AUTO_REDIAL_SETTING", {}},
    {0x40002, 12, 0x2002000, 0xffff, "STR_TREE_COPY_SETTING",        {}},
    {0x40002, 12, 0x2004000, 0xffff, "STR_TREE_FAX_TX_OPERATIOIN",   {}},
    {0x40002, 12, 0x2008000, 0xffff, "STR_TREE_FAX_RX_OPERATION",    {}},
    {0x40002, 12, 0x2010000, 0xffff, "STR_TREE_REPORTING",           {}},
    {0x40002, 12, 0x2020000, 0xffff, "STR_TREE_SCAN_SETTING",        {}},
    {0x40002, 12, 0x2040000, 0x300,  "STR_TREE_CAMERA_DIRECT_PRINT", {}},
    {0x60003, 13, 0x4000000, 0xffff, "STR_TREE_MACHINE_INFORMATION", {}},
    {0x60002, 13, 0x4000001, 0xffff, "STR_TREE_MI_TOTAL_COUNTER",    {}},
    {0x60002, 13, 0x4000002, 0xffff, "STR_TREE_MI_CONFIGURATION",    {}},
    {0,       0,  0,         0,      "",                             {}},
};
// clang-format on

std::span<TreeTableItem> TreeTableRows() {
    return std::span<TreeTableItem>(g_TreeTable, kTreeTableRowCount);
}
