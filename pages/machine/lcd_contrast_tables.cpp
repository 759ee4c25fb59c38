/*
 * Defines the LCD contrast page's texts and its slider binding. It also holds the mapping between
 * the stored contrast and the slider position, which every slider built through ContrastSlider
 * uses.
 */
#include "pages/machine/lcd_contrast_tables.h"

using namespace qnk;

namespace {

constexpr std::uint32_t kLcd = 0x400;
constexpr int kLowestPos = -1;
constexpr int kHighestPos = 2;

}  // namespace

const DlgTextItem g_LcdContrastText[] = {
    {kLcd, 3100, "STR_AC_LC_TXT_LCD_CONTRAST"},
    {kLcd, 3101, "STR_AC_LC_TXT_LCD_CONTRAST_LIGHTER"},
    {kLcd, IDC_LCD_CONTRAST_SLIDER, ""},
    {kLcd, 3103, "STR_AC_LC_TXT_LCD_CONTRAST_DARKER"},
    {0, kDlgTextEnd, nullptr},
};

int ContrastToSliderPos(int value)
{
    // Stored 3 gives position 2 and stored 0 gives -1. A stored 7 falls back to position 0, which
    // stores back as 1.
    return value >= kLowestPos + 1 && value <= kHighestPos + 1 ? value - 1 : 0;
}

int SliderPosToContrast(int pos)
{
    // An out-of-range position stores 0, the same value as position -1.
    return pos >= kLowestPos && pos <= kHighestPos ? pos + 1 : 0;
}

Binding ContrastSlider(const char* item, int sliderId)
{
    // The range ends are the same constants the mappings test, so every position the slider can
    // reach maps back inside 0-3.
    return Slider(item, sliderId, {.minimum = kLowestPos, .maximum = kHighestPos,
                                   .toPosition = ContrastToSliderPos, .toValue = SliderPosToContrast});
}

const BindingTable& LcdContrastBindings()
{
    // A variant without the page's rows hides the slider, and the page leaves the item alone there.
    static const BindingTable table{"LCD_CONSTRAST_SET_DLG", {
        ContrastSlider("LCD_CONTRAST_VALUE", IDC_LCD_CONTRAST_SLIDER).When(WhenMask(kLcd)),
    }};
    return table;
}
