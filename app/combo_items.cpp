/*
 * Builds combo-box items from texts or UI-text keys. Some callers collect items in the shared
 * g_ComboItemList to fill a box later. For choice tables, FillComboRows collects the chosen rows
 * in a local list instead, hands it to FillFromItems and then selects the stored value, leaving
 * the shared list untouched.
 */
#include "app/combo_items.h"

#include "app/my_combo_box.h"
#include "core/text_table.h"
#include "platform/cp1252.h"

std::vector<ComboItem> g_ComboItemList;

ComboItem ComboItemOfText(const QString& text, int data)
{
    return {qnk::ThroughWindows1252(text), data};
}

ComboItem ComboItemOfKey(const QString& key, int data)
{
    // A separator item ignores key, so no text lookup happens for it.
    if (data == -1)
        return {QString(), -1};
    return ComboItemOfText(StringByKey(key), data);
}

void AddComboItem(const QString& text, int keep, int data)
{
    if (keep == 0)
        g_ComboItemList.clear();
    g_ComboItemList.push_back(ComboItemOfText(text, data));
}

void AddComboItemByKey(int keep, const QString& key, int data)
{
    if (keep == 0)
        g_ComboItemList.clear();
    g_ComboItemList.push_back(ComboItemOfKey(key, data));
}

void ClearComboItemList()
{
    g_ComboItemList.clear();
}

namespace {

int FillComboRows(CMyComboBox& combo, const ComboValueItem* rows, bool allRows, std::uint32_t mask, int storedValue)
{
    std::vector<ComboItem> items;
    // A null table gives no items, and the end row itself is never added; with allRows the mask
    // plays no part.
    for (const ComboValueItem* row = rows; row && !IsComboTableEnd(*row); ++row) {
        if (allRows || ComboRowApplies(*row, mask))
            items.push_back(ComboItemOfKey(QString::fromLatin1(row->key), row->value));
    }
    combo.FillFromItems(items);
    return combo.SelectByItemData(storedValue);
}

}  // namespace

int FillCombo(CMyComboBox& combo, const ComboValueItem* rows, std::uint32_t mask, int storedValue)
{
    return FillComboRows(combo, rows, false, mask, storedValue);
}

int FillComboAllRows(CMyComboBox& combo, const ComboValueItem* rows, int storedValue)
{
    return FillComboRows(combo, rows, true, 0, storedValue);
}
