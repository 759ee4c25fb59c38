/*
 * Lists the camera print page's stored items for the binding layer, in store order. The tray-1
 * media radios are built once and used both inside the table and alone, so the page reads the same
 * row the table stores. The tray-1 paper size item loads nothing, because the page fills that list
 * itself after the radios are loaded, and stores the item data of whatever the list then shows.
 */
#include "pages/machine/camera_print_bindings.h"

#include "model/camera_print_texts.h"
#include "pages/binding/page_controls.h"
#include "pages/machine/camera_print_layout.h"

using namespace qnk;

namespace {

// Media values shared by all three trays' radio groups; plain is also what each group stores with
// nothing checked.
constexpr int kPlain = 0;
constexpr int kRecycled = 12;

Binding Tray1Media()
{
    // Media types 1 and 4 have no radio and read as plain paper.
    return Radios("CAMERA_TRAY1_MEDIA_TYPE",
                  {{2142, kPlain}, {2151, 2}, {2145, 3}, {2153, 5}, {2148, 6}, {2149, 7}, {2146, 8}, {2147, 9},
                   {2150, 10}, {2152, 11}, {2143, kRecycled}},
                  {.loadFallback = 2142, .noneChecked = kPlain});
}

// The list is filled for the media type after the radios are loaded; what it shows is stored.
int SelectedTray1PaperSize(const PageControls& controls, int /*loadedValue*/)
{
    // -1 when the list is empty or nothing is selected, else the selected item's data.
    const int index = controls.ComboIndex(camera::IDC_CDP_TRAY1_SIZE);
    return index < 0 ? -1 : controls.ComboItemData(camera::IDC_CDP_TRAY1_SIZE, index);
}

}  // namespace

const BindingTable& CameraPrintBindings()
{
    static const BindingTable table{kCameraPrintSection, {
        Combo("CAMERA_IMAGE_QUALITY", 2131, {.rows = g_CameraImageQualityChoices}),
        Combo("CAMERA_N_UP_LAYOUT", 2133, {.rows = g_CameraNupLayoutChoices}),
        CameraTray1MediaBinding(),
        CustomItem(kCameraTray1PaperSizeItem, camera::IDC_CDP_TRAY1_SIZE,
                   {.load = [](PageControls&, int) {}, .store = SelectedTray1PaperSize}),
        Radios("CAMERA_TRAY2_MEDIA_TYPE", {{camera::IDC_CDP_TRAY2_PLAIN, kPlain}, {camera::IDC_CDP_TRAY2_RECYCLED, kRecycled}},
               {.loadFallback = camera::IDC_CDP_TRAY2_PLAIN, .noneChecked = kPlain}),
        Combo(kCameraTray2PaperSizeItem, camera::IDC_CDP_TRAY2_SIZE, {.rows = g_CameraTray2PaperSizeChoices}),
        Radios("CAMERA_TRAY3_MEDIA_TYPE", {{camera::IDC_CDP_TRAY3_PLAIN, kPlain}, {camera::IDC_CDP_TRAY3_RECYCLED, kRecycled}},
               {.loadFallback = camera::IDC_CDP_TRAY3_PLAIN, .noneChecked = kPlain}),
    }};
    return table;
}

const Binding& CameraTray1MediaBinding()
{
    // Built on first use and kept, so every caller gets the same row.
    static const Binding row = Tray1Media();
    return row;
}
