// The settings tree: one row per node, in insertion order.
#include "model/window_tables.h"

#include "model/page_types.h"

// clang-format off
TreeTableItem g_TreeTable[kTreeTableRowCount + 1] = {
    {0x60003, 0,  PAGE_GROUP_DIAL,               0xffff, "STR_TREE_DIAL_REGISTRATION",   {}},
    {0x60006, 3,  PAGE_TYPE_SPEED_DIAL,          0xffff, "STR_TREE_DR_SPEED_DIAL",       {}},
    {0x60004, 4,  PAGE_TYPE_FAX_EMAIL,           0xffff, "STR_TREE_DR_FAX_EMAIL",        {}},
    {0x60004, 5,  PAGE_TYPE_SCAN_TO_SERVER,      0xffff, "STR_TREE_DR_SCAN_TO_SERVER",   {}},
    {0x60002, 10, PAGE_TYPE_GROUP_DIAL,          0xffff, "STR_TREE_DR_GROUP_DIAL",       {}},
    {0x60002, 1,  PAGE_TYPE_ADDRESS_BOOK,        0xffff, "STR_TREE_DR_ADDRESSBOOK",      {}},
    {0x40003, 12, PAGE_GROUP_SETTINGS,           0xffff, "STR_TREE_MACHINE_SETTING",     {}},
    {0x40006, 12, PAGE_TYPE_ACCESSIBILITY,       0x400,  "STR_TREE_ACCESSIBILITY",       {}},
    {0x40004, 12, PAGE_TYPE_SOUND,               0x400,  "STR_TREE_AC_SOUND_SETTING",    {}},
    {0x40004, 12, PAGE_TYPE_LCD_CONTRAST,        0x400,  "STR_TREE_AC_LCD_CONTRAST",     {}},
    {0x40004, 12, PAGE_TYPE_KEY_SPEED,           0x400,  "STR_TREE_AC_KEY_SPEED",        {}},
    {0x40002, 12, PAGE_TYPE_MACHINE,             0xffff, "STR_TREE_MACHINE_SETTING",     {}},
    {0x40002, 12, PAGE_TYPE_PAPER,               0xffff, "STR_TREE_PAPER_SOURCE_SETUP",  {}},
    {0x40006, 12, PAGE_TYPE_ADMIN_GROUP,         0xffff, "STR_TREE_ADMIN_MANAGEMENT",    {}},
    {0x40004, 12, PAGE_TYPE_ADMIN_NUMBER,        0xffff, "STR_TREE_AM_ADMINISTRATOR_NO", {}},
    {0x40004, 12, PAGE_TYPE_REMOTE_MONITOR,      0xffff, "STR_TREE_AM_REMOTE_MONITOR",   {}},
    {0x40004, 12, PAGE_TYPE_TCPIP,               0x1,    "STR_TREE_AM_NETWORK_SETTING",  {}},
    {0x40004, 12, PAGE_TYPE_EMAIL,               0x1,    "STR_TREE_AM_E_MAIL_SETTING",   {}},
    {0x40004, 12, PAGE_TYPE_LDAP,                0x1,    "STR_TREE_AM_LDAP_SETTING",     {}},
    {0x40004, 12, PAGE_TYPE_MEMORY_DIRECT,       0x400,  "STR_TREE_AM_MEMORY_DIRECT",    {}},
    {0x40004, 12, PAGE_TYPE_CAMERA_DIRECT,       0x300,  "STR_TREE_AM_CAMERA_DIRECT",    {}},
    {0x40004, 12, PAGE_TYPE_USB,                 0xf00,  "STR_TREE_AM_USB_SET",          {}},
    {0x40004, 12, PAGE_TYPE_COMMUNICATION,       0xffff, "STR_TREE_COMM_SETTING",        {}},
    {0x40004, 12, PAGE_TYPE_USER,                0xffff, "STR_TREE_USER_SETTING",        {}},
    {0x40004, 12, PAGE_TYPE_AUTO_REDIAL,         0xffff, "STR_TREE_AUTO_REDIAL_SETTING", {}},
    {0x40002, 12, PAGE_TYPE_COPY,                0xffff, "STR_TREE_COPY_SETTING",        {}},
    {0x40002, 12, PAGE_TYPE_FAX_TX,              0xffff, "STR_TREE_FAX_TX_OPERATIOIN",   {}},
    {0x40002, 12, PAGE_TYPE_FAX_RX,              0xffff, "STR_TREE_FAX_RX_OPERATION",    {}},
    {0x40002, 12, PAGE_TYPE_REPORT,              0xffff, "STR_TREE_REPORTING",           {}},
    {0x40002, 12, PAGE_TYPE_SCAN,                0xffff, "STR_TREE_SCAN_SETTING",        {}},
    {0x40002, 12, PAGE_TYPE_CAMERA_DIRECT_PRINT, 0x300,  "STR_TREE_CAMERA_DIRECT_PRINT", {}},
    {0x60003, 13, PAGE_GROUP_INFO,               0xffff, "STR_TREE_MACHINE_INFORMATION", {}},
    {0x60002, 13, PAGE_TYPE_COUNTER,             0xffff, "STR_TREE_MI_TOTAL_COUNTER",    {}},
    {0x60002, 13, PAGE_TYPE_MACHINE_CONFIG,      0xffff, "STR_TREE_MI_CONFIGURATION",    {}},
    {0,       0,  0,                             0,      "",                             {}},
};
// clang-format on

std::span<TreeTableItem> TreeTableRows() {
    // The span covers kTreeTableRowCount rows, so the extra all-zero row at the end of g_TreeTable
    // is left out and callers need not test for it. The elements are not const, so a write through
    // the span changes the one shared table for every caller.
    return std::span<TreeTableItem>(g_TreeTable, kTreeTableRowCount);
}
