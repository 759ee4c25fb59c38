#pragma once
// What the dial editors share: their set-up from a text table and a scale key, their edit
// settings, and the report of a refused input.
#include <QString>

#include "core/result_codes.h"
#include "model/dialog_rows.h"

class CMyEdit;
class QWidget;

namespace qnk {
class DialogCore;
}

// Texts of the rows that apply to the build's variant, then the scale of the key.
void SetUpDialDialog(QWidget* dialog, const DlgTextItem* rows, const char* scaleKey);
// A filtering edit of the dialog with its limit, input type and character rule.
CMyEdit* SetUpDialEdit(qnk::DialogCore& dialog, int id, int limit, int inputType, bool localChars,
                       std::uint32_t charMask = 0, int charMode = 0);
// The code's message (OK, owned by the dialog), then the control focused with its text selected.
void ReportRefusedInput(QWidget* dialog, QWidget* control, QnkResult code);
