/*
 * Binds the three report settings of REPORT_SET_DLG to combos, each with its own choice table; the
 * table is built once, on the first call.
 */
#include "pages/machine/report_set_bindings.h"

#include "model/report_scan_texts.h"

using namespace qnk;

const BindingTable& ReportSetBindings()
{
    static const BindingTable table{"REPORT_SET_DLG", {
        Combo("REPORTING_ACTIVITY_REPORT", 1812, {.rows = g_ReportActivityChoices}),
        Combo("REPORTING_TX_RESULT_REPORT", 1814, {.rows = g_ReportTxResultChoices}),
        Combo("REPORTING_RX_RESULT_REPORT", 1816, {.rows = g_ReportRxResultChoices}),
    }};
    return table;
}
