/*
 * Describes the copy settings page as a binding table and two control rules. The table maps each
 * stored item to its radios, combo or slider with the values they stand for; the rules tie the two
 * density slider pairs to the density mode radios, so a change of mode switches which pair can be
 * used.
 */
#include "pages/machine/copy_set_bindings.h"

#include "core/app.h"
#include "model/copy_set_texts.h"
#include "pages/binding/page_controls.h"

using namespace qnk;

namespace {

// Paper priority values of the three tray radios.
constexpr int kTray1 = 0;
constexpr int kTray2 = 1;
constexpr int kTray3 = 2;

// Without tray 3 its radio is hidden: every value that is not tray 2 reads as tray 1, so the
// group always shows its choice.
int PaperPriorityForTrays(int value)
{
    // Example: with m_bHasTray3 not 1, a stored 2 reads as 0 and a stored 1 stays 1; with it 1,
    // every value passes through.
    return theApp.m_bHasTray3 != 1 && value != kTray2 ? kTray1 : value;
}

// True while the Auto density radio is checked; the two rules use it and its negation, so one
// slider pair is active at a time.
bool AutoDensity(const PageControls& controls)
{
    return controls.IsChecked(IDC_CS_DENSITY_AUTO);
}

}  // namespace

const BindingTable& CopySetBindings()
{
    // Each radio group's load fallback radio and its none-checked value stand for the same choice.
    static const BindingTable table{"COPY_SET_DLG", {
        Radios("COPY1_PAPER_PRIORITY", {{1151, kTray1}, {1152, kTray2}, {IDC_CS_PAPER_PRIORITY_TRAY3, kTray3}},
               {.loadFallback = IDC_CS_PAPER_PRIORITY_TRAY3, .noneChecked = kTray3, .preMap = PaperPriorityForTrays}),
        Radios("COPY1_TRAY_CHAINING", {{1155, 0}, {1156, 1}}, {.loadFallback = 1155, .noneChecked = 0}),
        Combo("COPY1_QUALITY_PRIORITY", 1158,
              {.rows = g_CopyQualityChoices, .fallback = ComboFallback::Value, .fallbackValue = 2}),
        Radios("COPY1_DENSITY_PRIORITY", {{IDC_CS_DENSITY_AUTO, 0}, {IDC_CS_DENSITY_MANUAL, 1}},
               {.loadFallback = IDC_CS_DENSITY_MANUAL, .noneChecked = 1}),
        Slider("COPY1_DENSITY_LEVEL_AUTO", IDC_CS_DENSITY_AUTO_LEVEL,
               {.minimum = -1, .maximum = 1, .offset = -1, .loadFallback = 0, .saveFallback = 1, .labelCtrl = IDC_CS_DENSITY_AUTO_VALUE}),
        Slider("COPY1_DENSITY_LEVEL_MANUAL", IDC_CS_DENSITY_MANUAL_LEVEL,
               {.minimum = -3, .maximum = 3, .offset = -3, .loadFallback = 0, .saveFallback = 3, .labelCtrl = IDC_CS_DENSITY_MANUAL_VALUE}),
        Slider("COPY1_SHARPNESS_LEVEL", IDC_CS_SHARPNESS_LEVEL,
               {.minimum = -2, .maximum = 2, .offset = -2, .loadFallback = 0, .saveFallback = 2, .labelCtrl = IDC_CS_SHARPNESS_VALUE}),
        Radios("COPY1_OUTPUT_PRIORITY", {{1170, 0}, {1171, 1}}, {.loadFallback = 1171, .noneChecked = 1}),
        Radios("COPY1_N_UP_PRIORITY", {{1173, 0}, {1174, 1}, {1175, 2}}, {.loadFallback = 1173, .noneChecked = 0}),
        Radios("COPY1_4IN1_COPY_ORDER", {{1177, 0}, {1178, 1}}, {.loadFallback = 1178, .noneChecked = 1}),
        Radios("COPY1_DUPLEX_COPY", {{1180, 1}, {1181, 2}, {1182, 0}}, {.loadFallback = 1182, .noneChecked = 0}),
    }};
    return table;
}

const std::vector<ControlRule>& CopySetControlRules()
{
    // Both rules watch the same two radios and their conditions are opposite.
    static const std::vector<ControlRule> rules{
        {{IDC_CS_DENSITY_AUTO, IDC_CS_DENSITY_MANUAL}, {IDC_CS_DENSITY_AUTO_LEVEL, IDC_CS_DENSITY_AUTO_VALUE}, AutoDensity},
        {{IDC_CS_DENSITY_AUTO, IDC_CS_DENSITY_MANUAL},
         {IDC_CS_DENSITY_MANUAL_LEVEL, IDC_CS_DENSITY_MANUAL_VALUE},
         [](const PageControls& controls) { return !AutoDensity(controls); }},
    };
    return rules;
}
