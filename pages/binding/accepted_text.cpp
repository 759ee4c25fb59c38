/*
 * Keeps an edit's last accepted text in step with its contents, setting that text back when the
 * edit holds one its input type refuses outside a load.
 */
#include "pages/binding/accepted_text.h"

#include "app/input_check.h"
#include "app/my_edit.h"
#include "platform/widgets/dialog_core.h"

namespace qnk {

void KeepAcceptedText(DialogCore& dialog, int ctrlId, QString& lastAccepted, bool loading)
{
    auto* edit = dialog.GetDlgItemAs<CMyEdit>(ctrlId);
    if (!edit)
        return;
    const QString text = edit->text();
    // The inequality test skips setting a text the edit already holds.
    if (loading || IsValidInputText(text, edit->m_nInputType))
        lastAccepted = text;
    else if (text != lastAccepted)
        dialog.SetDlgItemText(ctrlId, lastAccepted);
}

}  // namespace qnk
