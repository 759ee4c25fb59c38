#pragma once
// The text tables and choice tables of the report settings page and the scan settings page.
#include "model/dialog_rows.h"

// ---- The report settings page ----------------------------------------------------------------
// Every row applies to every variant.
extern const DlgTextItem g_ReportSetTextItems[];
// {mask, key, stored value}: the activity report stores On as 1, the two result reports store
// On as 0 and Off as 2.
extern const ComboValueItem g_ReportActivityChoices[];
extern const ComboValueItem g_ReportTxResultChoices[];
extern const ComboValueItem g_ReportRxResultChoices[];

// ---- The scan settings page ------------------------------------------------------------------
// Rows {variant mask, control, key}; a row whose mask shares no bit with the variant mask hides
// and disables its control (the 600 DPI radio of the variants without it).
extern const DlgTextItem g_ScanSetTextItems[];
// File sizes 1 MB to 10 MB (n MB stores n).
extern const ComboValueItem g_ScanFileSizeChoices[];
// Scan sizes by the device's paper-size codes.
extern const ComboValueItem g_ScanSizeChoices[];
