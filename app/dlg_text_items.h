#pragma once
// Puts a text table on a window: what every page and modal dialog of the program runs in its
// set-up, whatever library it lives in.
#include <cstdint>

#include "model/dialog_rows.h"

class QWidget;

// Sets the text of every row that applies and has a key (SetTextByKey); rows may be null (no
// table). A control the window does not have is left alone.
void ApplyDlgTextItems(QWidget* window, const DlgTextItem* rows, std::uint32_t variantMask);
