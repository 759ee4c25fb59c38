#include "dial/dial_dialog_helpers.h"

#include <QLineEdit>

#include "app/dlg_text_items.h"
#include "app/my_edit.h"
#include "app/page_helpers.h"
#include "core/app.h"
#include "platform/dialog_core.h"
#include "platform/win_types.h"

void SetUpDialDialog(QWidget* dialog, const DlgTextItem* rows, const char* scaleKey)
{
    ApplyDlgTextItems(dialog, rows, theApp.m_dwVariantMask);
    ScaleByTextTable(dialog, QString::fromLatin1(scaleKey));
}

CMyEdit* SetUpDialEdit(qnk::DialogCore& dialog, int id, int limit, int inputType, bool localChars,
                       std::uint32_t charMask, int charMode)
{
    auto* edit = dialog.GetDlgItemAs<CMyEdit>(id);
    if (!edit)
        return nullptr;
    dialog.LimitText(id, limit);
    edit->m_nInputType = inputType;
    edit->m_bLocalChars = localChars ? 1 : 0;
    edit->m_dwCharMask = charMask;
    edit->m_nCharMode = charMode;
    return edit;
}

void ReportRefusedInput(QWidget* dialog, QWidget* control, QnkResult code)
{
    theApp.ShowCodedMessage(code, dialog, MB_OK);
    FocusDialogControl(control);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->end(true);  // every character selected, the caret at the end in view
}
