#pragma once
// The paper settings page and the custom paper size dialog: their control ids, text tables and
// the paper-size choices of trays 1 and 2.
//
// The size tables keep the columns of every choice table but read them their own way: the first
// column is the media mask (the media classes a size is offered for), the value column the size
// code and the extra column the variant mask.
#include <cstdint>

#include "model/dialog_rows.h"

// ---- the paper settings page ----------------------------------------------------------------
inline constexpr int IDC_PSS_TRAY1_FRAME = 1630;
inline constexpr int IDC_PSS_TRAY1_MEDIA_FRAME = 1631;
inline constexpr int IDC_PSS_TRAY1_PLAIN = 1632;
inline constexpr int IDC_PSS_TRAY1_THICK = 1633;
inline constexpr int IDC_PSS_TRAY1_THICK2 = 1634;
inline constexpr int IDC_PSS_TRAY1_LABELS = 1635;
inline constexpr int IDC_PSS_TRAY1_LETTERHEAD = 1636;
inline constexpr int IDC_PSS_TRAY1_TRANSPARENCY = 1637;
inline constexpr int IDC_PSS_TRAY1_GLOSSY = 1638;
inline constexpr int IDC_PSS_TRAY1_GLOSSY2 = 1639;
inline constexpr int IDC_PSS_TRAY1_SINGLE_SIDE = 1640;
inline constexpr int IDC_PSS_TRAY1_SPECIAL = 1641;
inline constexpr int IDC_PSS_TRAY1_ENVELOPE = 1642;
inline constexpr int IDC_PSS_TRAY1_POSTCARD = 1643;
inline constexpr int IDC_PSS_TRAY1_SIZE = 1644;
inline constexpr int IDC_PSS_TRAY2_FRAME = 1645;
inline constexpr int IDC_PSS_TRAY2_MEDIA_FRAME = 1646;
inline constexpr int IDC_PSS_TRAY2_PLAIN = 1647;
inline constexpr int IDC_PSS_TRAY2_THICK = 1648;
inline constexpr int IDC_PSS_TRAY2_THICK2 = 1649;
inline constexpr int IDC_PSS_TRAY2_LABELS = 1650;
inline constexpr int IDC_PSS_TRAY2_LETTERHEAD = 1651;
inline constexpr int IDC_PSS_TRAY2_GLOSSY = 1652;
inline constexpr int IDC_PSS_TRAY2_GLOSSY2 = 1653;
inline constexpr int IDC_PSS_TRAY2_SINGLE_SIDE = 1654;
inline constexpr int IDC_PSS_TRAY2_SPECIAL = 1655;
inline constexpr int IDC_PSS_TRAY2_POSTCARD = 1656;
inline constexpr int IDC_PSS_TRAY2_SIZE = 1657;
inline constexpr int IDC_PSS_TRAY3_FRAME = 1658;
inline constexpr int IDC_PSS_TRAY3_PLAIN = 1659;
inline constexpr int IDC_PSS_TRAY3_SINGLE_SIDE = 1660;
inline constexpr int IDC_PSS_TRAY3_SPECIAL = 1661;

// The variants that have tray 3 rows at all.
inline constexpr std::uint32_t kPaperTray3Mask = 0x400;

// Media classes of a tray, the bits of a size row's media mask.
inline constexpr int MEDIA_CLASS_ENVELOPE = 1;
inline constexpr int MEDIA_CLASS_POSTCARD = 2;
inline constexpr int MEDIA_CLASS_OTHER = 4;

// Paper size codes the page's rules name.
inline constexpr int PAPER_SIZE_A4 = 2;
inline constexpr int PAPER_SIZE_LETTER = 12;
inline constexpr int PAPER_SIZE_OFICIO = 27;
inline constexpr int PAPER_SIZE_CUSTOM = 39;

extern const DlgTextItem g_PaperSetTextItems[];
extern const ComboValueItem g_Tray1PaperSizeTable[];
extern const ComboValueItem g_Tray2PaperSizeTable[];

// ---- the custom paper size dialog -----------------------------------------------------------
inline constexpr int IDC_CPS_X_LABEL = 1000;
inline constexpr int IDC_CPS_X = 1001;
inline constexpr int IDC_CPS_X_UNIT = 1002;
inline constexpr int IDC_CPS_X_RANGE = 1003;
inline constexpr int IDC_CPS_Y_LABEL = 1004;
inline constexpr int IDC_CPS_Y = 1005;
inline constexpr int IDC_CPS_Y_UNIT = 1006;
inline constexpr int IDC_CPS_Y_RANGE = 1007;
inline constexpr int IDC_CPS_OK = 1008;
inline constexpr int IDC_CPS_CANCEL = 1009;

// The dialog's texts for tray 1 and for tray 2 (they differ in the range lines only).
extern const DlgTextItem g_CustomPaperSizeTray1TextItems[];
extern const DlgTextItem g_CustomPaperSizeTray2TextItems[];
