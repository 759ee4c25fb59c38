#pragma once
// The row types of the pages' static tables. Tables are plain constant arrays, one row a line,
// each closed by its end row.
#include <cstdint>
#include <vector>

class QWidget;

// A row of a page's text table: the text of control ctrlId (0: the window caption) comes from key
// when variantMask shares a bit with the build's variant mask and key is not empty. A mask of 0
// matches no variant. The table ends with a row whose ctrlId is -1; its order is also the page's
// Tab order (FindTabStops).
struct DlgTextItem {
    int variantMask;
    int ctrlId;
    const char* key;
};
inline constexpr int kEveryVariant = -1;  // the mask of tables without a mask column
inline constexpr int kDlgTextEnd = -1;

// A combo-box choice: the text of key with value as item data, added when variantMask (or a page's
// media mask) matches. The table ends with a mask of -1 or an empty key; extra is used by the pages
// that say so.
struct ComboValueItem {
    int variantMask;
    const char* key;
    int value;
    int extra;
};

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
bool IsComboValueEnd(const ComboValueItem& row);
// The row applies to the build (or to the mask given).
bool DlgTextRowApplies(const DlgTextItem& row, std::uint32_t variantMask);
bool ComboRowApplies(const ComboValueItem& row, std::uint32_t mask);

// Sets the text of every row that applies (SetTextByKey); rows may be null (no table).
void ApplyDlgTextItems(QWidget* window, const DlgTextItem* rows, std::uint32_t variantMask);
// The control ids of the rows in table order, end row left out.
std::vector<int> DlgTextItemIds(const DlgTextItem* rows);
