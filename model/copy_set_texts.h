#pragma once
// The text table and the quality choices of the copy settings page.
#include "model/dialog_rows.h"

// Rows {variant mask, control, key}, also the page's Tab order; a row whose mask shares no bit
// with the variant mask hides and disables its control.
extern const DlgTextItem g_CopySetTextItems[];
// The copy quality choices, {variant mask, key, stored value}, in the order the list shows them.
extern const ComboValueItem g_CopyQualityChoices[];
