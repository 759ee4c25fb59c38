#pragma once
// The WSD print, user authentication and auto logout dialogs' controls, texts, choices and items.
#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

inline constexpr int IDC_WSD_SECURE_MODE = 2600;
inline constexpr int IDC_WSD_DEVICE_NAME = 2602;
inline constexpr int IDC_WSD_DEVICE_PLACE = 2604;
inline constexpr int IDC_WSD_OK = 2607;
inline constexpr int IDC_WSD_CANCEL = 2608;

inline constexpr int IDC_USER_AUTHN_ACCESS = 3071;
inline constexpr int IDC_USER_AUTHN_OK = 3072;
inline constexpr int IDC_USER_AUTHN_CANCEL = 3073;

inline constexpr int IDC_LOGOUT_ADMIN_TIME = 3060;
inline constexpr int IDC_LOGOUT_USER_TIME = 3063;
inline constexpr int IDC_LOGOUT_OK = 3066;
inline constexpr int IDC_LOGOUT_CANCEL = 3067;

// The WSD rows, and beside them each row's line kind: 2 shares its line with the next row, 1 is a
// line of its own or the second of a pair, 0 the caption.
extern const DlgTextItem g_WsdPrintText[];
extern const int g_WsdPrintLineKinds[];
extern const DlgTextItem g_UserAuthnText[];
extern const ComboValueItem g_PublicAccessChoices[];
extern const DlgTextItem g_AutoLogoutText[];

const qnk::BindingTable& WsdPrintBindings();
const qnk::BindingTable& UserAuthnBindings();
const qnk::BindingTable& AutoLogoutBindings();

// What the WSD dialog shows of the device, never stores.
inline constexpr const char* kWsdMachineSection = "MACHINE_SET_DLG";
inline constexpr const char* kMachineNameItem = "MACHINE_DEVICE_NAME_EDT";
inline constexpr const char* kMachinePlaceItem = "MACHINE_DEVICE_PLACE_EDT";
