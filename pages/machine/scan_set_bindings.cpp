/*
 * Declares the scan settings items of SCAN_SET_DLG in stored order, as radio groups, two sliders
 * and two combos, plus the rule that ties the file-size list to the split radios. Both are built
 * once, on the first call. In variants without the 600 DPI radio, a stored 2 is mapped to 0 before
 * loading, so it checks the 150 DPI radio.
 */
#include "pages/machine/scan_set_bindings.h"

#include "model/report_scan_texts.h"
#include "pages/binding/page_controls.h"

using namespace qnk;

namespace {

// The variants whose page shows the 600 DPI radio (its text row's mask).
constexpr std::uint32_t kHighResolutionVariants = 0x700;
// The stored value of the 600 DPI radio; k150Dpi is the stored value of the first resolution
// radio.
constexpr int k600Dpi = 2;
constexpr int k150Dpi = 0;

std::vector<RadioChoice> ResolutionChoices()
{
    return {{1720, k150Dpi}, {1721, 1}, {IDC_SS_RESOLUTION_600, k600Dpi}};
}

bool NoHighResolution(const BindContext& context)
{
    // Gates the second resolution row to variants with no bit of kHighResolutionVariants, the ones
    // without the 600 DPI radio.
    return (context.variantMask & kHighResolutionVariants) == 0;
}

}  // namespace

const BindingTable& ScanSetBindings()
{
    // loadFallback is a control id within the group; noneChecked is the value stored when no radio
    // of the group is checked.
    static const BindingTable table{"SCAN_SET_DLG", {
        Radios("SCANNER_IMAGE_FORMAT", {{1711, 0}, {1712, 1}, {1713, 2}}, {.loadFallback = 1711, .noneChecked = 0}),
        Radios("SCANNER_CODING_METHOD", {{1715, 0}, {1716, 1}, {1717, 2}}, {.loadFallback = 1715, .noneChecked = 0}),
        Radios("SCANNER_RESOLUTION", ResolutionChoices(), {.loadFallback = 1720, .noneChecked = k150Dpi})
            .When(WhenMask(kHighResolutionVariants)),
        Radios("SCANNER_RESOLUTION", ResolutionChoices(),
               {.loadFallback = 1720,
                .noneChecked = k150Dpi,
                .preMap = [](int value) { return value == k600Dpi ? k150Dpi : value; }})
            .When(NoHighResolution),
        Radios("SCANNER_QUALITY_PRIORITY", {{1724, 0}, {1725, 1}, {1726, 2}}, {.loadFallback = 1724, .noneChecked = 0}),
        Radios("SCANNER_START_KEY", {{1742, 0}, {1743, 1}}, {.loadFallback = 1742, .noneChecked = 0}),
        Slider("SCANNER_DENSITY_LEVEL", 1729,
               {.minimum = -2, .maximum = 2, .offset = -2, .loadFallback = 0, .saveFallback = 0}),
        Slider("SCANNER_SHARPNESS_LEVEL", IDC_SS_SHARPNESS_LEVEL,
               {.minimum = -2, .maximum = 2, .offset = -2, .loadFallback = 0, .saveFallback = 0,
                .labelCtrl = IDC_SS_SHARPNESS_VALUE}),
        Combo("SCANNER_FILE_SIZE", IDC_SS_FILE_SIZE, {.rows = g_ScanFileSizeChoices}),
        Combo("SCANNER_SCAN_SIZE", 1736, {.rows = g_ScanSizeChoices}),
        Radios("SCANNER_FILE_SIZE_SPLIT", {{IDC_SS_FILE_NO_SPLIT, 0}, {IDC_SS_FILE_SPLIT, 1}},
               {.loadFallback = IDC_SS_FILE_NO_SPLIT, .noneChecked = 0}),
    }};
    return table;
}

const std::vector<ControlRule>& ScanSetControlRules()
{
    // The file-size combo's rule watches both split radios, and its predicate is true only while
    // Split is checked.
    static const std::vector<ControlRule> rules{
        {{IDC_SS_FILE_NO_SPLIT, IDC_SS_FILE_SPLIT},
         {IDC_SS_FILE_SIZE},
         [](const PageControls& controls) { return controls.IsChecked(IDC_SS_FILE_SPLIT); }},
    };
    return rules;
}
