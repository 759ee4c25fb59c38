// The dial-registration panel: control layout, list columns and the button images.
#include "model/window_tables.h"

// clang-format off
DialRegLayoutItem g_DialRegLayout[kDialRegLayoutRowCount + 1] = {
    {0,   "STR_CAPTION",                  nullptr, {}, LAYOUT_ANCHOR_LEFT,   1, 0xe0, -1,        SW_HIDE_CMD, {}},
    {301, "",                             nullptr, {}, LAYOUT_ANCHOR_LEFT,   1, 0xe0, -1,        SW_HIDE_CMD, {}},
    {302, "STR_DR_TXT_SD_SET_FRAM",       nullptr, {}, LAYOUT_ANCHOR_MIDDLE, 0, 0xe0, 0x1ffffff, SW_HIDE_CMD, {}},
    {303, "STR_DR_RAD_FAX_EMAIL",         nullptr, {}, LAYOUT_ANCHOR_MIDDLE, 0, 0xe0, 0x1ffffff, SW_HIDE_CMD, {}},
    {304, "STR_DR_RAD_SCAN_TO_SERVER",    nullptr, {}, LAYOUT_ANCHOR_MIDDLE, 0, 0xe0, 0x1ffffff, SW_HIDE_CMD, {}},
    {305, "",                             nullptr, {}, LAYOUT_ANCHOR_MIDDLE, 1, 0xe0, 0x1ffffff, SW_HIDE_CMD, {}},
    {306, "STR_DR_TXT_DIAL_REGISTRATION", nullptr, {}, LAYOUT_ANCHOR_MIDDLE, 0, 0xe0, 0x1ffffff, SW_HIDE_CMD, {}},
    {307, "STR_DR_TXT_DIAL_REG_PATH",     nullptr, {}, LAYOUT_ANCHOR_PATH,   0, 0xe0, 0x1ffffff, SW_HIDE_CMD, {}},
    {308, "",                             nullptr, {}, LAYOUT_ANCHOR_MIDDLE, 1, 0xe0, 0x1ffffff, SW_HIDE_CMD, {}},
    {309, "STR_DR_BTN_NEW_REGSTRATION",   nullptr, {}, LAYOUT_ANCHOR_RIGHT,  0, 0xe0, 0x1ffffff, SW_HIDE_CMD, {}},
    {310, "STR_DR_BTN_EDIT",              nullptr, {}, LAYOUT_ANCHOR_RIGHT,  0, 0xe0, 0x1ffffff, SW_HIDE_CMD, {}},
    {311, "STR_DR_BTN_DELETE",            nullptr, {}, LAYOUT_ANCHOR_RIGHT,  0, 0xe0, 0x1ffffff, SW_HIDE_CMD, {}},
    {312, "STR_DR_TXT_ADD_GROUP",         nullptr, {}, LAYOUT_ANCHOR_RIGHT,  0, 0xe0, 0x1ffffff, SW_HIDE_CMD, {}},
    {313, "",                             nullptr, {}, LAYOUT_ANCHOR_RIGHT,  1, 0xe0, 0x1ffffff, SW_HIDE_CMD, {}},
    {-1,  "",                             nullptr, {}, 0,                    0, 0,    0,         SW_HIDE_CMD, {}},
};

// Each column has page mask 0x100001f. ListColumnPageMaskApplies ignores the top byte, so a column
// applies on any page type that shares a bit with 0x1f.
ListColumnItem g_DialListColumns[kDialListColumnRowCount + 1] = {
    {0x100001f, 50,  "STR_DR_LST_NO",      {}},
    {0x100001f, 100, "STR_DR_LST_NAME",    {}},
    {0x100001f, 100, "STR_DR_LST_ADDRESS", {}},
    {-1,        0,   "",                   {}},
};

// The New, Edit and Delete buttons, keyed by the same control ids 309 to 311 as the layout rows.
// In each of these rows the first two bitmap ids are equal.
ButtonBitmapItem g_ButtonBitmaps[kButtonImageRowCount + 1] = {
    {309, {110, 110, 123}, 0, {}},
    {310, {117, 117, 121}, 0, {}},
    {311, {120, 120, 122}, 0, {}},
    {-1,  {0, 0, 0},       0, {}},
};

// The same three controls in the same order as g_ButtonBitmaps, so row i of each table describes
// one button. The work slots start at 0.
ButtonImageItem g_ButtonImageLists[kButtonImageRowCount + 1] = {
    {309, 124, {0, 0, 0, 0, 0, 0}, {}},
    {310, 126, {0, 0, 0, 0, 0, 0}, {}},
    {311, 125, {0, 0, 0, 0, 0, 0}, {}},
    {-1,  0,   {0, 0, 0, 0, 0, 0}, {}},
};
// clang-format on

std::span<DialRegLayoutItem> DialRegLayoutRows() {
    // The span stops before the -1 row, so loops over it never meet the end marker. The end row
    // stays in the array and is still reset by ResetUiTableRuntimeFields.
    return std::span<DialRegLayoutItem>(g_DialRegLayout, kDialRegLayoutRowCount);
}

// Linear search over the rows without the end row: 0 finds the main window's own row, and -1 finds
// nothing. Control ids are unique in this table, so the first match is the only one.
DialRegLayoutItem* FindDialRegLayoutRow(int controlId) {
    for (DialRegLayoutItem& row : DialRegLayoutRows()) {
        if (row.controlId == controlId) return &row;
    }
    return nullptr;
}

std::span<ListColumnItem> DialListColumnRows() {
    return std::span<ListColumnItem>(g_DialListColumns, kDialListColumnRowCount);
}

std::span<ButtonBitmapItem> ButtonBitmapRows() {
    return std::span<ButtonBitmapItem>(g_ButtonBitmaps, kButtonImageRowCount);
}

std::span<ButtonImageItem> ButtonImageListRows() {
    return std::span<ButtonImageItem>(g_ButtonImageLists, kButtonImageRowCount);
}
