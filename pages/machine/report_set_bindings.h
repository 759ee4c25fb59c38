#pragma once
// The report settings page's items ("REPORT_SET_DLG").
#include "pages/binding/page_binding.h"

// The three reports, in the order they are stored; a stored value no choice has selects the
// first choice.
const qnk::BindingTable& ReportSetBindings();
