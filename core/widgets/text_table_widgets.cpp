/*
 * Puts one UI text table entry onto a window or one of its controls, returning 1 only when every
 * step succeeds.
 */
#include "core/widgets/text_table_widgets.h"

#include "core/text_table.h"
#include "platform/widgets/dlg_item.h"

int SetTextByKey(QWidget* window, const QString& key, int ctrlId)
{
    QString text;
    if (!GetStringByKey(key, text))
        return 0;
    QWidget* target = ctrlId == 0 ? window : qnk::GetDlgItem(window, ctrlId);
    if (!target)
        return 0;
    return qnk::SetWindowText(target, text) ? 1 : 0;
}
