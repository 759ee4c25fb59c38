#pragma once
// The texts the configuration page gives a tray's paper size and paper type, one row each:
// variant mask, text key, the stored value and, in the fourth column, the trays the row is for
// (bit 0x1 tray 1, 0x2 tray 2, 0x4 tray 3). Each table ends with its end row.
#include "model/dialog_rows.h"

inline constexpr int kMicTray1 = 0x1;
inline constexpr int kMicTray2 = 0x2;
inline constexpr int kMicTray3 = 0x4;

extern const ComboValueItem g_MicPaperSizeTable[];
extern const ComboValueItem g_MicPaperTypeTable[];
