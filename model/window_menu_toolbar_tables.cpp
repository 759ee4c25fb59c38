// The File and Help menus and the toolbar buttons.
#include "model/window_tables.h"

// clang-format off
MenuTableItem g_MenuTable[kMenuTableRowCount + 1] = {
    {"STR_MENU_FILE",        MENU_FILE, -1, 0,     0,      MENU_PRESENT, 0,                   MENU_FLAG_ENABLED, {}},
    {"STR_MENU_SM_OPEN",     MENU_FILE, 0,  32789, 0x1000, MENU_PRESENT, 0,                   MENU_FLAG_ENABLED, {}},
    {"STR_MENU_SM_SAVE",     MENU_FILE, 1,  32791, 0x10e0, MENU_PRESENT, 0,                   MENU_FLAG_ENABLED, {}},
    {"STR_MENU_SM_SAVE_AS",  MENU_FILE, 2,  32792, 0x10e0, MENU_PRESENT, 0,                   MENU_FLAG_ENABLED, {}},
    {"",                     MENU_FILE, 3,  0,     0x1000, MENU_PRESENT, MENU_FLAG_SEPARATOR, MENU_FLAG_ENABLED, {}},
    {"STR_MENU_DIAL_IMPORT", MENU_FILE, 4,  32793, 0,      MENU_PRESENT, 0,                   MENU_FLAG_ENABLED, {}},
    {"STR_MENU_DIAL_EXPORT", MENU_FILE, 5,  32794, 0xe0,   MENU_PRESENT, 0,                   MENU_FLAG_ENABLED, {}},
    {"",                     MENU_FILE, 6,  0,     0,      MENU_PRESENT, MENU_FLAG_SEPARATOR, MENU_FLAG_ENABLED, {}},
    {"STR_MENU_PRINT",       MENU_FILE, 7,  32795, 0xe0,   MENU_PRESENT, 0,                   MENU_FLAG_ENABLED, {}},
    {"",                     MENU_FILE, 8,  0,     0,      MENU_PRESENT, MENU_FLAG_SEPARATOR, MENU_FLAG_ENABLED, {}},
    {"STR_MENU_EXIT",        MENU_FILE, 9,  32796, 0,      MENU_PRESENT, 0,                   MENU_FLAG_ENABLED, {}},
    {"STR_MENU_HELP",        MENU_HELP, -1, 0,     0,      MENU_PRESENT, 0,                   MENU_FLAG_ENABLED, {}},
    {"STR_MENU_HELP_TOPICS", MENU_HELP, 0,  32797, 0,      MENU_PRESENT, 0,                   MENU_FLAG_ENABLED, {}},
    {"",                     MENU_END,  -1, -1,    0,      MENU_PRESENT, 0,                   MENU_FLAG_ENABLED, {}},
};

// Seven buttons and three separators; each separator has its own command id and width 20.
// ToolbarRowStates judges each separator by the run of buttons after it. Without the service-man
// bit, 32785 and 32786 are hidden, so separator 32784 hides; 32787 hides too, because 32788 is
// hidden.
ToolbarButtonItem g_ToolbarButtons[kToolbarButtonRowCount + 1] = {
    {32779, TB_KIND_BUTTON,    42, "STR_TB_CONNECT",    {}},
    {32780, TB_KIND_BUTTON,    42, "STR_TB_DISCONNECT", {}},
    {32781, TB_KIND_SEPARATOR, 20, "",                  {}},
    {32782, TB_KIND_BUTTON,    42, "STR_TB_UPLOAD",     {}},
    {32783, TB_KIND_BUTTON,    42, "STR_TB_DOWNLOAD",   {}},
    {32784, TB_KIND_SEPARATOR, 20, "",                  {}},
    {32785, TB_KIND_BUTTON,    42, "STR_TB_SM_OPEN",    {}},
    {32786, TB_KIND_BUTTON,    42, "STR_TB_SM_SAVE",    {}},
    {32787, TB_KIND_SEPARATOR, 20, "",                  {}},
    {32788, TB_KIND_BUTTON,    42, "STR_TB_SM_SYSTEM",  {}},
    {-1,    TB_KIND_BUTTON,    0,  "",                  {}},
};
// clang-format on

std::span<MenuTableItem> MenuTableRows() {
    // Thirteen rows; the MENU_END row is left out. By MenuItemPresence, rows whose state mask has
    // 0x1000 (Open, Save, Save As and the separator at position 3) exist only with the service-man
    // bit. By MenuItemEnableState, rows with 0xe0 (Save, Save As, Export, Print) are grayed when
    // the state has none of 0x20, 0x40 or 0x80.
    return std::span<MenuTableItem>(g_MenuTable, kMenuTableRowCount);
}

// Ten rows; the -1 row is left out, so every row has a real command id.
std::span<ToolbarButtonItem> ToolbarButtonRows() {
    return std::span<ToolbarButtonItem>(g_ToolbarButtons, kToolbarButtonRowCount);
}
