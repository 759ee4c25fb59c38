#pragma once
// The LCD contrast page's tables, and the contrast mapping it shares with the machine settings
// page: the stored contrast 0-3 is the slider position -1..2 plus one.
#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

inline constexpr int IDC_LCD_CONTRAST_SLIDER = 3102;

extern const DlgTextItem g_LcdContrastText[];

// 0-3 -> -1..2; any other stored value shows the middle position 0.
int ContrastToSliderPos(int value);
// -1..2 -> 0-3; any other position stores 0.
int SliderPosToContrast(int pos);
// The slider of a contrast item, range -1..2.
qnk::Binding ContrastSlider(const char* item, int sliderId);

const qnk::BindingTable& LcdContrastBindings();
