/*
 * Walks a text table to its end row, setting by key the text of each row that has a nonempty key
 * and applies to variantMask.
 */
#include "app/dlg_text_items.h"

#include <QString>

#include "core/widgets/text_table_widgets.h"

void ApplyDlgTextItems(QWidget* window, const DlgTextItem* rows, std::uint32_t variantMask)
{
    if (!window || !rows)
        return;
    for (const DlgTextItem* row = rows; !IsDlgTextEnd(*row); ++row) {
        if (row->key && *row->key && DlgTextRowApplies(*row, variantMask))
            SetTextByKey(window, QString::fromLatin1(row->key), row->ctrlId);
    }
}
