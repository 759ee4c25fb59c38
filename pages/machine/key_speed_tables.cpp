#include "pages/machine/key_speed_tables.h"

using namespace qnk;

namespace {

constexpr std::uint32_t kKeySpeed = 0x400;
constexpr int kTenSeconds = 3;

}  // namespace

const DlgTextItem g_KeySpeedText[] = {
    {kKeySpeed, 3120, "STR_AC_KS_TXT_TIME_TO_START"},
    {kKeySpeed, IDC_KEY_SPEED_TIME_TO_START, ""},
    {kKeySpeed, 3121, "STR_AC_KS_TXT_INTERVAL"},
    {kKeySpeed, IDC_KEY_SPEED_INTERVAL, ""},
    {0, kDlgTextEnd, nullptr},
};

// Both combos offer the same times.
const ComboValueItem g_KeySpeedChoices[] = {
    {kKeySpeed, "STR_AC_KS_CMB_VALUE_01SEC", 0, -1},
    {kKeySpeed, "STR_AC_KS_CMB_VALUE_03SEC", 1, -1},
    {kKeySpeed, "STR_AC_KS_CMB_VALUE_05SEC", 2, -1},
    {kKeySpeed, "STR_AC_KS_CMB_VALUE_10SEC", kTenSeconds, -1},
    {kKeySpeed, "STR_AC_KS_CMB_VALUE_15SEC", 4, -1},
    {kKeySpeed, "STR_AC_KS_CMB_VALUE_20SEC", 5, -1},
    {kKeySpeed, "STR_AC_KS_CMB_VALUE_25SEC", 6, -1},
    {kKeySpeed, "STR_AC_KS_CMB_VALUE_30SEC", 7, -1},
    {kComboTableEnd, "", 0, 0},
};

const BindingTable& KeySpeedBindings()
{
    // A start time the list does not have falls back to ten seconds, an interval to the first time.
    // A variant without the page's rows offers no time, and the page leaves the items alone there.
    static const BindingTable table{"KEY_SPEED_SET_DLG", {
        Combo("KEY_SPEED_TIME_TO_START", IDC_KEY_SPEED_TIME_TO_START,
              {.rows = g_KeySpeedChoices, .fallback = ComboFallback::Value, .fallbackValue = kTenSeconds})
            .When(WhenMask(kKeySpeed)),
        Combo("KEY_SPEED_INTERVAL", IDC_KEY_SPEED_INTERVAL, {.rows = g_KeySpeedChoices}).When(WhenMask(kKeySpeed)),
    }};
    return table;
}
