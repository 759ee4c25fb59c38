/*
 * Defines the text rows, combo choices and paper sizes of the camera direct print page. Text rows
 * pair a control with a string key, and a variant mask decides which controls a variant shows; on
 * top of that, IsCameraPrintTray3Row hides the tray-3 group. The choice tables give each entry's
 * key and stored value in list order. The paper-size table is filtered by media class instead of
 * by variant.
 */
#include "model/camera_print_texts.h"

#include <algorithm>
#include <iterator>

namespace {
// Bits 8 and 9 are set, so a row with this mask appears for any variant that has either bit.
constexpr std::uint32_t kCameraVariants = 0x300;
// This mask shares no bit with any variant, so these paper-type rows keep their Tab place but
// never appear.
constexpr std::uint32_t kNever = 0;
constexpr std::uint32_t kAll = 0xFFFF;

// The tray-3 heading 2137 and the five rows after it. A row added to that group must also go here,
// or its 0x300 mask shows it; for example, 2164 would appear without this list.
constexpr int kTray3Rows[] = {2137, 2161, 2162, 2163, 2164, 2165};
}  // namespace

// Row order is the Tab order, not id order: postcard 2153 precedes 2149, and labels 2146 close the
// tray-1 block. Rows with a null key, such as 2131 and 2155, get no text but still pass the mask
// test.
const DlgTextItem g_CameraPrintTextItems[] = {
    {kCameraVariants, 2130, "STR_CDP_TXT_IMAGE_QUALITY"},
    {kCameraVariants, 2131, nullptr},
    {kCameraVariants, 2132, "STR_CDP_TXT_NUP_LAYOUT"},
    {kCameraVariants, 2133, nullptr},
    {kCameraVariants, 2135, "STR_CDP_RAD_TRAY1"},
    {kCameraVariants, 2141, "STR_CDP_TXT_PAPER_TYPE"},
    {kCameraVariants, 2142, "STR_CDP_RAD_PAPER_TYPE_PLAIN_PAPER"},
    {kNever, 2143, "STR_CDP_RAD_PAPER_TYPE_RECYCLED"},
    {kNever, 2145, "STR_CDP_RAD_PAPER_TYPE_TRANSPARENCY"},
    {kNever, 2147, "STR_CDP_RAD_PAPER_TYPE_LETTERHEAD"},
    {kNever, 2148, "STR_CDP_RAD_PAPER_TYPE_ENVELOPE"},
    {kCameraVariants, 2153, "STR_CDP_RAD_PAPER_TYPE_POSTCARD"},
    {kCameraVariants, 2149, "STR_CDP_RAD_PAPER_TYPE_THICK_PAPER"},
    {kCameraVariants, 2150, "STR_CDP_RAD_PAPER_TYPE_THICK_PAPER_2"},
    {kCameraVariants, 2151, "STR_CDP_RAD_PAPER_TYPE_GLOSSY"},
    {kCameraVariants, 2152, "STR_CDP_RAD_PAPER_TYPE_GLOSSY_2"},
    {kCameraVariants, 2146, "STR_CDP_RAD_PAPER_TYPE_LABELS"},
    {kCameraVariants, 2154, "STR_CDP_TXT_PAPER_SIZE"},
    {kCameraVariants, 2155, nullptr},
    {kCameraVariants, 2136, "STR_CDP_RAD_TRAY2"},
    {kNever, 2156, "STR_CDP_TXT_PAPER_TYPE"},
    {kNever, 2157, "STR_CDP_RAD_PAPER_TYPE_PLAIN_PAPER"},
    {kNever, 2158, "STR_CDP_RAD_PAPER_TYPE_RECYCLED"},
    {kCameraVariants, 2159, "STR_CDP_TXT_PAPER_SIZE"},
    {kCameraVariants, 2160, nullptr},
    {kCameraVariants, 2137, "STR_CDP_RAD_TRAY3"},
    {kNever, 2161, "STR_CDP_TXT_PAPER_TYPE"},
    {kNever, 2162, "STR_CDP_RAD_PAPER_TYPE_PLAIN_PAPER"},
    {kNever, 2163, "STR_CDP_RAD_PAPER_TYPE_RECYCLED"},
    {kCameraVariants, 2164, "STR_CDP_TXT_PAPER_SIZE"},
    {kCameraVariants, 2165, nullptr},
    {0, kDlgTextEnd, nullptr},
};

// Searches the six ids linearly and returns false for every other control, including the tray-1
// and tray-2 rows.
bool IsCameraPrintTray3Row(int ctrlId)
{
    return std::find(std::begin(kTray3Rows), std::end(kTray3Rows), ctrlId) != std::end(kTray3Rows);
}

// The stored values are 1 and 2, not the list positions 0 and 1, so a pick must be mapped through
// the table.
const ComboValueItem g_CameraImageQualityChoices[] = {
    {kAll, "STR_CDP_CMB_IMAGE_QUALITY_NORMAL", 1, 0},
    {kAll, "STR_CDP_CMB_IMAGE_QUALITY_FINE", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

const ComboValueItem g_CameraNupLayoutChoices[] = {
    {kAll, "STR_CDP_CMB_NUP_LAYOUT_1", 0, 0},
    {kAll, "STR_CDP_CMB_NUP_LAYOUT_2", 1, 0},
    {kAll, "STR_CDP_CMB_NUP_LAYOUT_3", 2, 0},
    {kAll, "STR_CDP_CMB_NUP_LAYOUT_4", 3, 0},
    {kAll, "STR_CDP_CMB_NUP_LAYOUT_6", 4, 0},
    {kAll, "STR_CDP_CMB_NUP_LAYOUT_8", 5, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

const ComboValueItem g_CameraTray2PaperSizeChoices[] = {
    {kAll, "STR_CDP_CMB_PAPER_SIZE_LETTER", 12, 0},
    {kAll, "STR_CDP_CMB_PAPER_SIZE_A4", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

const ComboValueItem g_CameraTray3PaperSizeChoices[] = {
    {kAll, "STR_CDP_CMB_PAPER_SIZE_LETTER", 12, 0},
    {kAll, "STR_CDP_CMB_PAPER_SIZE_A4", 2, 0},
    {kAll, "STR_CDP_CMB_PAPER_SIZE_B5", 49, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// The five ALL_MEDIA rows apply to every class. So GLOSSY offers ten sizes and POSTCARD six, while
// OTHER_MEDIA has no rows of its own and gets only the five.
const CameraPaperSizeItem g_CameraPaperSizeTable[] = {
    {kCameraMediaAll, "STR_CDP_CMB_PAPER_SIZE_LETTER", 12},
    {kCameraMediaAll, "STR_CDP_CMB_PAPER_SIZE_A4", 2},
    {kCameraMediaAll, "STR_CDP_CMB_PAPER_SIZE_A5", 4},
    {kCameraMediaAll, "STR_CDP_CMB_PAPER_SIZE_STATEMENT", 24},
    {kCameraMediaAll, "STR_CDP_CMB_PAPER_SIZE_B5", 3},
    {kCameraMediaPostcard, "STR_CDP_CMB_PAPER_SIZE_J_POSTCARD", 36},
    {kCameraMediaGlossy, "STR_CDP_CMB_PAPER_SIZE_4X6INCH", 44},
    {kCameraMediaGlossy, "STR_CDP_CMB_PAPER_SIZE_10X15INCH", 51},
    {kCameraMediaGlossy, "STR_CDP_CMB_PAPER_SIZE_LPT_2UP_SPL", 52},
    {kCameraMediaGlossy, "STR_CDP_CMB_PAPER_SIZE_A4_4UP_SPL", 53},
    {kCameraMediaGlossy, "STR_CDP_CMB_PAPER_SIZE_A4_2UP_SPL", 54},
    {"", nullptr, 0},
};
