#pragma once
// The admin number page's tables: the admin and user numbers (six digits each) and, per
// function, whether users may use it or are restricted.
#include "app/input_check.h"
#include "core/result_codes.h"
#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

inline constexpr int IDC_AN_ADMIN_FRAME = 2190;
inline constexpr int IDC_AN_ADMIN_LABEL = 2191;
inline constexpr int IDC_AN_ADMIN_NO = 2192;
inline constexpr int IDC_AN_ADMIN_RANGE = 2193;
inline constexpr int IDC_AN_USER_FRAME = 2194;
inline constexpr int IDC_AN_USER_LABEL = 2195;
inline constexpr int IDC_AN_USER_NO = 2196;
inline constexpr int IDC_AN_USER_RANGE = 2197;
inline constexpr int IDC_AN_RESTRICT_FRAME = 2198;
// Each restriction: its label, its allow radio and its restrict radio.
inline constexpr int IDC_AN_COLOR_COPY = 2199;
inline constexpr int IDC_AN_COLOR_COPY_ALLOW = 2200;
inline constexpr int IDC_AN_COLOR_COPY_RESTRICT = 2201;
inline constexpr int IDC_AN_FAX_TX = 2202;
inline constexpr int IDC_AN_FAX_TX_ALLOW = 2203;
inline constexpr int IDC_AN_FAX_TX_RESTRICT = 2204;
inline constexpr int IDC_AN_SCAN_TO_EMAIL = 2205;
inline constexpr int IDC_AN_SCAN_TO_EMAIL_ALLOW = 2206;
inline constexpr int IDC_AN_SCAN_TO_EMAIL_RESTRICT = 2207;
inline constexpr int IDC_AN_SCAN_TO_USB = 2208;
inline constexpr int IDC_AN_SCAN_TO_USB_ALLOW = 2209;
inline constexpr int IDC_AN_SCAN_TO_USB_RESTRICT = 2210;
inline constexpr int IDC_AN_SCAN_TO_SERVER = 2211;
inline constexpr int IDC_AN_SCAN_TO_SERVER_ALLOW = 2212;
inline constexpr int IDC_AN_SCAN_TO_SERVER_RESTRICT = 2213;

// The numbers are digits only (input type 4), six of them.
inline constexpr InputType kAdminNumberInputType = INPUT_TYPE_DIGITS;
inline constexpr int kAdminNumberDigits = 6;
inline constexpr QnkResult kAdminNumberInvalid = 0x80030007;  // "STR_MSG_INVALID_RANGE_VALUE"

extern const DlgTextItem g_AdminNumberText[];

const qnk::BindingTable& AdminNumberBindings();
