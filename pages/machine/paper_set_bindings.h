#pragma once
// The items of the paper settings page and of the custom paper size dialog (one table per tray).
#include "pages/binding/page_binding.h"

const qnk::BindingTable& PaperSetBindings();
const qnk::BindingTable& CustomPaperSizeTray1Bindings();
const qnk::BindingTable& CustomPaperSizeTray2Bindings();
// The table of tray (odd: tray 1, even: tray 2).
const qnk::BindingTable& CustomPaperSizeBindings(int tray);
