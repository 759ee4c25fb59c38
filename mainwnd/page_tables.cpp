/*
 * Walks the pages' end-terminated tables: tests for end rows and row masks, sets a window's
 * control texts from a text table, and lists a table's control ids in order.
 */
#include "mainwnd/page_tables.h"

#include <QString>

#include "core/text_table.h"

bool IsDlgTextEnd(const DlgTextItem& row)
{
    return row.ctrlId == kDlgTextEnd;
}

bool IsComboValueEnd(const ComboValueItem& row)
{
    // A combo table ends at a mask of -1, a null key or an empty key, whichever comes first.
    return row.variantMask == -1 || !row.key || !*row.key;
}

bool DlgTextRowApplies(const DlgTextItem& row, std::uint32_t variantMask)
{
    // kEveryVariant, -1, has every bit set, so it matches any non-zero build mask.
    return (static_cast<std::uint32_t>(row.variantMask) & variantMask) != 0;
}

bool ComboRowApplies(const ComboValueItem& row, std::uint32_t mask)
{
    return (static_cast<std::uint32_t>(row.variantMask) & mask) != 0;
}

void ApplyDlgTextItems(QWidget* window, const DlgTextItem* rows, std::uint32_t variantMask)
{
    if (!window || !rows)
        return;
    for (const DlgTextItem* row = rows; !IsDlgTextEnd(*row); ++row) {
        if (row->key && *row->key && DlgTextRowApplies(*row, variantMask))
            SetTextByKey(window, QString::fromLatin1(row->key), row->ctrlId);
    }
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
