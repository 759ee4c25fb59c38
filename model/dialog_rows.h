#pragma once
// The row types of the static tables of pages and dialogs: the texts of their controls, their
// combo-box choices and the rectangles of their visible rows. Tables are plain constant arrays,
// one row a line, each closed by its end row. Nothing here knows widgets, so every library's
// tables can be checked without a display; app/dlg_text_items.h puts text rows on a window.
#include <cstdint>
#include <vector>

// A row of a text table: the text of control ctrlId (0: the window caption) comes from key when
// variantMask shares a bit with the build's variant mask and key is not empty. A mask of 0 matches
// no variant. The table ends with a row whose ctrlId is -1; its order is also the Tab order of a
// page (FindTabStops).
struct DlgTextItem {
    std::uint32_t variantMask;
    int ctrlId;
    const char* key;
};
inline constexpr std::uint32_t kEveryVariant = 0xFFFFFFFFu;  // the mask of tables without a mask column
inline constexpr int kDlgTextEnd = -1;

// A combo-box choice: the text of key with value as item data, offered when variantMask (or a
// page's media mask) shares a bit with the mask the page tests. The table ends with a row of mask
// kComboTableEnd or an empty key; extra is used by the pages that say so.
struct ComboValueItem {
    std::uint32_t variantMask;
    const char* key;
    int value;
    int extra;
};
inline constexpr std::uint32_t kComboTableEnd = 0xFFFFFFFFu;

// A visible control's rectangle, collected to stack rows again; kind 1 a label, 2 an input.
struct CtrlLayoutItem {
    int ctrlId;
    int left;
    int top;
    int right;
    int bottom;
    int kind;
};

bool IsDlgTextEnd(const DlgTextItem& row);
// The row applies to the build's variant mask.
bool DlgTextRowApplies(const DlgTextItem& row, std::uint32_t variantMask);
// The control ids of the rows in table order, end row left out; none for a null table.
std::vector<int> DlgTextItemIds(const DlgTextItem* rows);

// The one end test of every choice table: the end mask, or a null or empty key.
bool IsComboTableEnd(const ComboValueItem& row);
// The row is offered under mask (the build's variant mask, or a tray's media class).
bool ComboRowApplies(const ComboValueItem& row, std::uint32_t mask);
