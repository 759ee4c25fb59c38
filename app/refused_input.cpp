/*
 * Shows the code's message, then returns the focus to the refused control.
 */
#include "app/refused_input.h"

#include "app/page_helpers.h"
#include "core/app.h"
#include "platform/win_types.h"

void ReportRefusedInput(QWidget* owner, QWidget* control, QnkResult code)
{
    theApp.ShowCodedMessage(code, owner, MB_OK);
    FocusDialogControl(control);
}
