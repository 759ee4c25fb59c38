#include "pages/machine/paper_set_bindings.h"

#include "core/result_codes.h"
#include "model/paper_set_tables.h"
#include "pages/binding/page_controls.h"
#include "pages/machine/combo_selection.h"

using namespace qnk;

namespace {

// The size lists depend on the media radios, so the page fills them itself once the radios are
// loaded; the row stores the selection.
Binding TraySize(const char* item, int comboId)
{
    return CustomItem(item, comboId, {
        .load = [](PageControls&, int) {},
        .store = [comboId](const PageControls& controls, int) { return SelectedComboValue(controls, comboId); },
    });
}

// Digits first (a pasted text may hold others), then the tray's range; an empty field reads 0 and
// so fails the range.
Binding CustomLength(const char* item, int editId, int minimum, int maximum)
{
    return NumberEdit(item, editId)
        .Checked(InputTextCheck(INPUT_TYPE_DIGITS, 0, E_INVALID_RANGE_VALUE))
        .Checked(RangeCheck(minimum, maximum, E_INVALID_RANGE_VALUE));
}

}  // namespace

const BindingTable& PaperSetBindings()
{
    static const BindingTable table{"PAPER_SET_DLG", {
        // A media code no radio has checks Plain; none checked stores 0 (plain paper).
        Radios("PAPER_TRAY1_MEDIA_TYPE", {
                   {IDC_PSS_TRAY1_PLAIN, 0}, {IDC_PSS_TRAY1_THICK, 7}, {IDC_PSS_TRAY1_THICK2, 10},
                   {IDC_PSS_TRAY1_LABELS, 8}, {IDC_PSS_TRAY1_LETTERHEAD, 9}, {IDC_PSS_TRAY1_TRANSPARENCY, 3},
                   {IDC_PSS_TRAY1_GLOSSY, 2}, {IDC_PSS_TRAY1_GLOSSY2, 11}, {IDC_PSS_TRAY1_SINGLE_SIDE, 18},
                   {IDC_PSS_TRAY1_SPECIAL, 19}, {IDC_PSS_TRAY1_ENVELOPE, 6}, {IDC_PSS_TRAY1_POSTCARD, 5},
               }, {.loadFallback = IDC_PSS_TRAY1_PLAIN}),
        TraySize("PAPER_TRAY1_PAPER_SIZE", IDC_PSS_TRAY1_SIZE),
        Radios("PAPER_TRAY2_MEDIA_TYPE", {
                   {IDC_PSS_TRAY2_PLAIN, 0}, {IDC_PSS_TRAY2_THICK, 7}, {IDC_PSS_TRAY2_THICK2, 10},
                   {IDC_PSS_TRAY2_LABELS, 8}, {IDC_PSS_TRAY2_LETTERHEAD, 9}, {IDC_PSS_TRAY2_GLOSSY, 2},
                   {IDC_PSS_TRAY2_GLOSSY2, 11}, {IDC_PSS_TRAY2_SINGLE_SIDE, 18}, {IDC_PSS_TRAY2_SPECIAL, 19},
                   {IDC_PSS_TRAY2_POSTCARD, 5},
               }, {.loadFallback = IDC_PSS_TRAY2_PLAIN}),
        TraySize("PAPER_TRAY2_PAPER_SIZE", IDC_PSS_TRAY2_SIZE),
        Radios("PAPER_TRAY3_MEDIA_TYPE", {
                   {IDC_PSS_TRAY3_PLAIN, 0}, {IDC_PSS_TRAY3_SINGLE_SIDE, 18}, {IDC_PSS_TRAY3_SPECIAL, 19},
               }, {.loadFallback = IDC_PSS_TRAY3_PLAIN}),
    }};
    return table;
}

const BindingTable& CustomPaperSizeTray1Bindings()
{
    static const BindingTable table{"CUSTOM_PAPER_SIZE_DLG", {
        CustomLength("PAPER_TRAY1_CUSTOM_X", IDC_CPS_X, 92, 216),
        CustomLength("PAPER_TRAY1_CUSTOM_Y", IDC_CPS_Y, 148, 356),
    }};
    return table;
}

const BindingTable& CustomPaperSizeTray2Bindings()
{
    static const BindingTable table{"CUSTOM_PAPER_SIZE_DLG", {
        CustomLength("PAPER_TRAY2_CUSTOM_X", IDC_CPS_X, 92, 216),
        CustomLength("PAPER_TRAY2_CUSTOM_Y", IDC_CPS_Y, 148, 297),
    }};
    return table;
}

const BindingTable& CustomPaperSizeBindings(int tray)
{
    return tray % 2 != 0 ? CustomPaperSizeTray1Bindings() : CustomPaperSizeTray2Bindings();
}
