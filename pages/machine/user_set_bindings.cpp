#include "pages/machine/user_set_bindings.h"

#include "app/input_check.h"
#include "core/result_codes.h"
#include "model/setting_store.h"
#include "model/user_set_tables.h"
#include "pages/binding/page_controls.h"
#include "pages/machine/combo_selection.h"
#include "pages/machine/time_zone_choice.h"

using namespace qnk;

namespace {

Binding TwoDigits(const char* item, int editId)
{
    return NumberEdit(item, editId, {.width = 2, .zeroPad = true});
}

// The two combo boxes (filled by the page before the rows load, their rows in value order) make one
// code; a pair no code has (nothing selected) leaves the item as it is.
Binding TimeZone()
{
    return CustomItem("USER_TIME_ZOON", IDC_US_TIME_ZONE_HOUR, {
        .load = [](PageControls& controls, int code) {
            const timezone::Choice choice = timezone::ChoiceOfCode(code);
            controls.SetComboIndex(IDC_US_TIME_ZONE_HOUR, choice.hour);
            controls.SetComboIndex(IDC_US_TIME_ZONE_MINUTES, choice.half);
        },
        .store = [](const PageControls& controls, int) {
            const std::optional<int> code = timezone::CodeOfChoice(SelectedComboValue(controls, IDC_US_TIME_ZONE_HOUR),
                                                                   SelectedComboValue(controls, IDC_US_TIME_ZONE_MINUTES));
            return code ? *code : GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_TIME_ZOON"));
        },
    });
}

}  // namespace

const BindingTable& UserSetBindings()
{
    static const BindingTable table{"USER_SET_DLG", {
        TwoDigits("USER_TIME_HOUR", IDC_US_HOUR),
        TwoDigits("USER_TIME_MINUTES", IDC_US_MINUTES),
        TwoDigits("USER_TIME_YEAR", IDC_US_YEAR),
        TwoDigits("USER_TIME_MOUTH", IDC_US_MONTH),
        TwoDigits("USER_TIME_DAY", IDC_US_DAY),
        TextEdit("USER_FAXNAME", IDC_US_FAX_NUMBER)
            .Checked(InputTextCheck(INPUT_TYPE_PHONE_NUMBER, 0, E_INVALID_RANGE_VALUE)),
        TextEdit("USER_NAME", IDC_US_USER_NAME, {.deviceChars = 255}),
        // Only 1 is On; none checked stores 0.
        Radios("USER_DAYLIGHT_SAVING", {{IDC_US_DAYLIGHT_OFF, 0}, {IDC_US_DAYLIGHT_ON, 1}},
               {.loadFallback = IDC_US_DAYLIGHT_OFF}),
        // 1 to 150 minutes, the label the minutes and their unit.
        Slider("USER_DAYLIGHT_SAVING_TIME", IDC_US_DAYLIGHT_TIME,
               {.minimum = 1, .maximum = 150, .labelCtrl = IDC_US_DAYLIGHT_TIME_LABEL,
                .suffixKey = "STR_US_TXT_DAYLIGHT_SAVING_MIN"}),
        Combo("USER_DATE_FORMAT_SET", IDC_US_DATE_FORMAT, {.rows = g_DateFormatTable}),
        Combo("USER_PRESET_ZOOM_CHANGE", IDC_US_PRESET_ZOOM, {.rows = g_PresetZoomTable}),
        TimeZone(),
    }};
    return table;
}
