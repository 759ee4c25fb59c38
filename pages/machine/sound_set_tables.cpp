/*
 * Builds the sound page's tables: its label texts, the four-level choice list, the binding rows
 * and the control rule. The binding rows are built once from kLevelItems plus the on/off radios,
 * all under the kSound mask. The control rule is built for each variant mask by walking
 * g_SoundSetText, so the rule and the texts cover the same controls.
 */
#include "pages/machine/sound_set_tables.h"

#include "pages/binding/page_controls.h"

using namespace qnk;

namespace {

// The variant mask bit that every row of the page's tables carries.
constexpr std::uint32_t kSound = 0x400;

// The level items in the order the page loads and stores them, with their combos.
struct LevelItem {
    const char* item;
    int comboId;
};
// Each combo id here also has an empty-key row in g_SoundSetText, which is how the control rule
// picks the combos up.
constexpr LevelItem kLevelItems[] = {
    {"SOUND_CONF_VALID_INPUT", 3205},   {"SOUND_CONF_INVALID_INPUT", 3207}, {"SOUND_CONF_BASE_INPUT", 3209},
    {"SOUND_COMP_PRINT", 3212},         {"SOUND_COMP_FAX_COMM", 3214},      {"SOUND_PREPARATION", 3217},
    {"SOUND_CAUTION1_LOW", 3220},       {"SOUND_CAUTION2_LOW", 3222},       {"SOUND_CAUTION3_LOW", 3224},
    {"SOUND_CAUTION_HIGH", 3226},
};

// Reads as on when neither radio is checked, which matches the radios' noneChecked value of 1.
bool SoundIsOn(const PageControls& controls)
{
    return controls.IsChecked(IDC_SOUND_ON) || !controls.IsChecked(IDC_SOUND_OFF);
}

}  // namespace

// The end row is the sentinel that the loop in SoundSetControlRules stops at.
const DlgTextItem g_SoundSetText[] = {
    {kSound, IDC_SOUND_FRAME, "STR_AC_SS_TXT_SOUND_SETTING_FRM"},
    {kSound, IDC_SOUND_ON, "STR_AC_SS_RAD_SOUND_SETTING_ENABLE"},
    {kSound, IDC_SOUND_OFF, "STR_AC_SS_RAD_SOUND_SETTING_DISABLE"},
    {kSound, 3203, "STR_AC_SS_TXT_CONFIRMATION_FRM"},
    {kSound, 3204, "STR_AC_SS_TXT_CONFIRMATION_VALID_INPUT"},
    {kSound, 3205, ""},
    {kSound, 3206, "STR_AC_SS_TXT_CONFIRMATION_INVALID_INPUT"},
    {kSound, 3207, ""},
    {kSound, 3208, "STR_AC_SS_TXT_CONFIRMATION_BASE_INPUT"},
    {kSound, 3209, ""},
    {kSound, 3210, "STR_AC_SS_TXT_COMPLETE_FRM"},
    {kSound, 3211, "STR_AC_SS_TXT_COMPLETE_PRINT"},
    {kSound, 3212, ""},
    {kSound, 3213, "STR_AC_SS_TXT_COMPLETE_FAX_COMM"},
    {kSound, 3214, ""},
    {kSound, 3215, "STR_AC_SS_TXT_PREPARATION_FRM"},
    {kSound, 3216, "STR_AC_SS_TXT_PREPARATION"},
    {kSound, 3217, ""},
    {kSound, 3218, "STR_AC_SS_TXT_CAUTION_FRM"},
    {kSound, 3219, "STR_AC_SS_TXT_CAUTION_LOW_CAUTION_1"},
    {kSound, 3220, ""},
    {kSound, 3221, "STR_AC_SS_TXT_CAUTION_LOW_CAUTION_2"},
    {kSound, 3222, ""},
    {kSound, 3223, "STR_AC_SS_TXT_CAUTION_LOW_CAUTION_3"},
    {kSound, 3224, ""},
    {kSound, 3225, "STR_AC_SS_TXT_CAUTION_HIGH_CAUTION"},
    {kSound, 3226, ""},
    {0, kDlgTextEnd, nullptr},
};

// Values 0 to 3, shared by all ten level combos.
const ComboValueItem g_SoundLevelChoices[] = {
    {kSound, "STR_AC_SS_CMB_CAUTION_OFF", 0, -1},
    {kSound, "STR_AC_SS_CMB_CAUTION_LOW", 1, -1},
    {kSound, "STR_AC_SS_CMB_CAUTION_MIDDLE", 2, -1},
    {kSound, "STR_AC_SS_CMB_CAUTION_HIGH", 3, -1},
    {kComboTableEnd, "", 0, 0},
};

const BindingTable& SoundSetBindings()
{
    // A variant without the page's rows offers no level, so the page leaves the items alone there
    // rather than storing "nothing selected" over the device's levels.
    static const BindingTable table = [] {
        BindingTable t{"SOUND_SET_DLG", {}};
        // The ten level combos come first, in kLevelItems order, and the radio row comes last.
        for (const LevelItem& level : kLevelItems)
            t.rows.push_back(Combo(level.item, level.comboId, {.rows = g_SoundLevelChoices}).When(WhenMask(kSound)));
        // Any value but 0 is "on"; with neither radio checked the sound stays on.
        t.rows.push_back(Radios("SOUND_SOUND_SETTING", {{IDC_SOUND_ON, 1}, {IDC_SOUND_OFF, 0}},
                                {.loadFallback = IDC_SOUND_ON, .noneChecked = 1,
                                 .preMap = [](int value) { return value != 0 ? 1 : 0; }})
                             .When(WhenMask(kSound)));
        return t;
    }();
    return table;
}

// A mask for which no text row applies yields one rule that controls no controls.
std::vector<ControlRule> SoundSetControlRules(std::uint32_t variantMask)
{
    // The two radios drive the rule and SoundIsOn decides the state; the controls the rule sets
    // are added below.
    ControlRule levels{{IDC_SOUND_ON, IDC_SOUND_OFF}, {}, SoundIsOn};
    for (const DlgTextItem* row = g_SoundSetText; !IsDlgTextEnd(*row); ++row) {
        // The frame and the radios are left out, so the rule never greys out the radios that turn
        // the sound back on.
        const bool onOff = row->ctrlId == IDC_SOUND_FRAME || row->ctrlId == IDC_SOUND_ON || row->ctrlId == IDC_SOUND_OFF;
        if (!onOff && DlgTextRowApplies(*row, variantMask))
            levels.ctrlIds.push_back(row->ctrlId);
    }
    return {levels};
}
