#pragma once
// The tables of the four pages that hold one setting as a pair of radios (remote monitor, memory
// direct, camera direct, USB): control ids, texts and the one binding row of each.
#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

inline constexpr int IDC_RM_TEXT = 1950;
inline constexpr int IDC_RM_ON = 1951;
inline constexpr int IDC_RM_OFF = 1952;
inline constexpr int IDC_MD_TEXT = 1970;
inline constexpr int IDC_MD_ENABLE = 1971;
inline constexpr int IDC_MD_DISABLE = 1972;
inline constexpr int IDC_CD_TEXT = 1990;
inline constexpr int IDC_CD_ENABLE = 1991;
inline constexpr int IDC_CD_DISABLE = 1992;
inline constexpr int IDC_US_TEXT = 3080;
inline constexpr int IDC_US_WINDOWS = 3081;
inline constexpr int IDC_US_MAC = 3082;

extern const DlgTextItem g_RemoteMonitorText[];
extern const DlgTextItem g_MemoryDirectText[];
extern const DlgTextItem g_CameraDirectText[];
extern const DlgTextItem g_USBSetText[];

const qnk::BindingTable& RemoteMonitorBindings();
const qnk::BindingTable& MemoryDirectBindings();
const qnk::BindingTable& CameraDirectBindings();
const qnk::BindingTable& USBSetBindings();

// The USB page reads its scale factor only in the variants with a bit of this mask.
inline constexpr std::uint32_t kUSBScaleVariants = 0xFF00;
