/*
 * Choice tables for a tray's paper size and paper type. A key can appear twice, once under mask
 * 0x300 and once under 0xC00, with different tray sets in the fourth column, so the variant
 * decides which trays offer it. For example, A5 is offered on all three trays for a build mask
 * with a 0x300 bit, but only on trays 1 and 2 for one with a 0xC00 bit. Rows with 0xFFFF apply to
 * both. Each table ends with a kComboTableEnd row whose value is -1.
 */
#include "model/mic_tray_tables.h"

namespace {

// Shorthands for the tray column, built from the tray bits: kTray12 is 0x3, kTray13 is 0x5 and
// kTrays is 0x7.
constexpr int kTray1 = kMicTray1;
constexpr int kTray12 = kMicTray1 | kMicTray2;
constexpr int kTray13 = kMicTray1 | kMicTray3;
constexpr int kTrays = kMicTray1 | kMicTray2 | kMicTray3;

}  // namespace

// clang-format off
const ComboValueItem g_MicPaperSizeTable[] = {
    {0xFFFF, "STR_MIC_TXT_A4", 2, kTrays},
    {0xFFFF, "STR_MIC_TXT_B5", 3, kTrays},
    {0x300, "STR_MIC_TXT_A5", 4, kTrays},
    {0xC00, "STR_MIC_TXT_A5", 4, kTray12},
    {0x300, "STR_MIC_TXT_LEGAL", 11, kTrays},
    {0xC00, "STR_MIC_TXT_LEGAL", 11, kTray13},
    {0xFFFF, "STR_MIC_TXT_LETTER", 12, kTrays},
    {0x300, "STR_MIC_TXT_G_LETTER", 23, kTrays},
    {0xC00, "STR_MIC_TXT_G_LETTER", 23, kTray12},
    {0x300, "STR_MIC_TXT_STATEMENT", 24, kTrays},
    {0xC00, "STR_MIC_TXT_STATEMENT", 24, kTray12},
    {0xFFFF, "STR_MIC_TXT_EXECUTIVE", 25, kTrays},
    {0xFFFF, "STR_MIC_TXT_FOLIO", 26, kTray1},
    {0x300, "STR_MIC_TXT_OFICIO", 27, kTrays},
    {0xC00, "STR_MIC_TXT_OFICIO", 27, kTray1},
    {0xFFFF, "STR_MIC_TXT_COM10", 30, kTray1},
    {0xFFFF, "STR_MIC_TXT_C6", 31, kTray1},
    {0xFFFF, "STR_MIC_TXT_DL", 32, kTray1},
    {0xFFFF, "STR_MIC_TXT_MONARCH", 33, kTray1},
    {0xFFFF, "STR_MIC_TXT_CHOU3", 34, kTray1},
    {0x300, "STR_MIC_TXT_JAPANESE_POSTCARD", 36, kTray1},
    {0xC00, "STR_MIC_TXT_JAPANESE_POSTCARD", 36, kTrays},
    {0x300, "STR_MIC_TXT_DOUBLE_POSTCARD", 37, kTray1},
    {0xC00, "STR_MIC_TXT_DOUBLE_POSTCARD", 37, kTrays},
    {0x300, "STR_MIC_TXT_G_LEGAL", 38, kTrays},
    {0xC00, "STR_MIC_TXT_G_LEGAL", 38, kTray13},
    {0xFFFF, "STR_MIC_TXT_CUSTOM", 39, kTrays},
    {kComboTableEnd, nullptr, -1, 0},
};

// The postcard key appears with value 5 and again with value 13, each under both masks, so a text
// alone does not give the stored value; value 1 has no row. Single-side-only and special paper
// apply only under 0xC00, and transparency only under 0x300 on tray 1.
const ComboValueItem g_MicPaperTypeTable[] = {
    {0xFFFF, "STR_MIC_TXT_PLAIN_PAPER", 0, kTrays},
    {0x300, "STR_MIC_TXT_GLOSSY", 2, kTray1},
    {0xC00, "STR_MIC_TXT_GLOSSY", 2, kTray12},
    {0x300, "STR_MIC_TXT_TRANSPARENCY", 3, kTray1},
    {0x300, "STR_MIC_TXT_POSTCARD", 5, kTray1},
    {0xC00, "STR_MIC_TXT_POSTCARD", 5, kTray12},
    {0x300, "STR_MIC_TXT_ENVELOPE", 6, kTray1},
    {0xC00, "STR_MIC_TXT_ENVELOPE", 6, kTray12},
    {0x300, "STR_MIC_TXT_THICK_PAPER", 7, kTray1},
    {0xC00, "STR_MIC_TXT_THICK_PAPER", 7, kTray12},
    {0x300, "STR_MIC_TXT_LABELS", 8, kTray1},
    {0xC00, "STR_MIC_TXT_LABELS", 8, kTray12},
    {0x300, "STR_MIC_TXT_LETTERHEAD", 9, kTray1},
    {0xC00, "STR_MIC_TXT_LETTERHEAD", 9, kTray12},
    {0x300, "STR_MIC_TXT_THICK_PAPER2", 10, kTray1},
    {0xC00, "STR_MIC_TXT_THICK_PAPER2", 10, kTray12},
    {0x300, "STR_MIC_TXT_GLOSSY2", 11, kTray1},
    {0xC00, "STR_MIC_TXT_GLOSSY2", 11, kTray12},
    {0xC00, "STR_MIC_TXT_SINGLE_SIDE_ONLY", 18, kTrays},
    {0xC00, "STR_MIC_TXT_SPECIAL_PAPER", 19, kTrays},
    {0x300, "STR_MIC_TXT_POSTCARD", 13, kTray1},
    {0xC00, "STR_MIC_TXT_POSTCARD", 13, kTray12},
    {kComboTableEnd, nullptr, -1, 0},
};
// clang-format on
