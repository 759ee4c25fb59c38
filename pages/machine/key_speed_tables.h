#pragma once
// The key speed page's tables: its texts, the repeat times both combos offer and its bindings.
#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

inline constexpr int IDC_KEY_SPEED_TIME_TO_START = 3122;
inline constexpr int IDC_KEY_SPEED_INTERVAL = 3123;

extern const DlgTextItem g_KeySpeedText[];
extern const ComboValueItem g_KeySpeedChoices[];

const qnk::BindingTable& KeySpeedBindings();
