#pragma once
// The one way a dialog refuses a value: the code's message (OK, owned by the dialog), then the
// failing control gets the focus; an edit has its whole text selected with the caret at its end,
// in view, so that typing replaces what was refused.
#include "core/result_codes.h"

class QWidget;

// A null control shows the message only.
void ReportRefusedInput(QWidget* owner, QWidget* control, QnkResult code);
