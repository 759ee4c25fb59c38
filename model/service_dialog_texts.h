#pragma once
// The control ids and text tables of the main window's small dialogs: the service-man password
// dialog, the password change and the about box.
#include "model/dialog_rows.h"

// The service-man password dialog.
inline constexpr int IDC_PASS_LABEL = 2170;
inline constexpr int IDC_PASS_EDIT = 2171;
inline constexpr int IDC_PASS_OK = 2172;

// The password change.
inline constexpr int IDC_CHANGE_PASS_FRAME = 1850;
inline constexpr int IDC_CHANGE_PASS_CURRENT_LABEL = 1851;
inline constexpr int IDC_CHANGE_PASS_CURRENT = 1852;
inline constexpr int IDC_CHANGE_PASS_NEW_LABEL = 1853;
inline constexpr int IDC_CHANGE_PASS_NEW = 1854;
inline constexpr int IDC_CHANGE_PASS_RETYPE_LABEL = 1855;
inline constexpr int IDC_CHANGE_PASS_RETYPE = 1856;
inline constexpr int IDC_CHANGE_PASS_OK = 1857;
inline constexpr int IDC_CHANGE_PASS_CANCEL = 1858;

// The about box.
inline constexpr int IDC_VERSION_ICON = 100;
inline constexpr int IDC_VERSION_PRODUCT = 330;
inline constexpr int IDC_VERSION_NOTICE = 331;
inline constexpr int IDC_VERSION_NUMBER = 332;
inline constexpr int IDC_VERSION_OK = 1;  // the dialog's IDOK

extern const DlgTextItem g_PassDlgTextItems[];
extern const DlgTextItem g_ChangePassDlgTextItems[];
// Rows {variant mask, control, key}: a control none of whose rows applies to the build's variant
// is hidden.
extern const DlgTextItem g_VersionDlgTextItems[];
