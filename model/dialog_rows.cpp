/*
 * Helpers over table rows: end tests, mask tests, and a text table's control ids in table order.
 */
#include "model/dialog_rows.h"

bool IsDlgTextEnd(const DlgTextItem& row)
{
    return row.ctrlId == kDlgTextEnd;
}

bool DlgTextRowApplies(const DlgTextItem& row, std::uint32_t variantMask)
{
    return (row.variantMask & variantMask) != 0;
}

std::vector<int> DlgTextItemIds(const DlgTextItem* rows)
{
    std::vector<int> ids;
    if (!rows)
        return ids;
    for (const DlgTextItem* row = rows; !IsDlgTextEnd(*row); ++row)
        ids.push_back(row->ctrlId);
    return ids;
}

bool IsComboTableEnd(const ComboValueItem& row)
{
    // kComboTableEnd equals kEveryVariant, so a choice row can never carry that mask; the tables
    // use 0xFFFF instead.
    return row.variantMask == kComboTableEnd || row.key == nullptr || row.key[0] == '\0';
}

bool ComboRowApplies(const ComboValueItem& row, std::uint32_t mask)
{
    return (row.variantMask & mask) != 0;
}
