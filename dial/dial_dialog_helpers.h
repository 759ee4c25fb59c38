#pragma once
// What the dial editors share: their set-up from a text table and a scale key. Their edits take
// qnk::EditRule (app/edit_rule.h) and a refused input goes through ReportRefusedInput
// (app/refused_input.h), as in every other dialog.
#include "app/edit_rule.h"
#include "app/refused_input.h"
#include "model/dialog_rows.h"

class QWidget;

// Texts of the rows that apply to the build's variant, then the scale of the key.
void SetUpDialDialog(QWidget* dialog, const DlgTextItem* rows, const char* scaleKey);
