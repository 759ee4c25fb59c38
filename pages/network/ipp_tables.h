#pragma once
// The IPP dialog's controls, texts (with each row's layout kind), choices and items.
#include <QString>

#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

inline constexpr int IDC_IPP_PRINT = 1420;
inline constexpr int IDC_IPP_PRINTER_NAME = 1423;
inline constexpr int IDC_IPP_PRINTER_LOCATION = 1425;
inline constexpr int IDC_IPP_PRINTER_INFO = 1427;
inline constexpr int IDC_IPP_MORE_INFO = 1429;
inline constexpr int IDC_IPP_PRINTER_URI = 1431;
inline constexpr int IDC_IPP_DRIVER_INSTALLER = 1433;
inline constexpr int IDC_IPP_MAKE_AND_MODEL = 1435;
inline constexpr int IDC_IPP_MANUFACTURER_INFO = 1437;
inline constexpr int IDC_IPP_PRINT_JOB = 1439;  // the first of the six operation boxes
inline constexpr int IDC_IPP_AUTHENTICATION = 1446;
inline constexpr int IDC_IPP_TEXT_PLAIN = 1448;
inline constexpr int IDC_IPP_USER_NAME = 1452;
inline constexpr int IDC_IPP_PASSWORD = 1454;
inline constexpr int IDC_IPP_DOCUMENT_FORMAT = 1456;
inline constexpr int IDC_IPP_OPERATOR_MESSAGE = 1458;
inline constexpr int IDC_IPP_REALM = 1460;
inline constexpr int IDC_IPP_JOB_SIZE_LABEL = 1461;
inline constexpr int IDC_IPP_JOB_SIZE = 1462;
inline constexpr int IDC_IPP_OK = 1463;
inline constexpr int IDC_IPP_CANCEL = 1464;

// The rows, and beside them each row's kind (0 caption, 1 label, 2 control) in the same order.
extern const DlgTextItem g_IppSetText[];
extern const int g_IppSetRowKinds[];
extern const ComboValueItem g_IppDocumentFormatChoices[];
extern const ComboValueItem g_IppAuthenticationChoices[];

const qnk::BindingTable& IppSetBindings();

inline constexpr const char* kIppJobSizeItem = "IPP_JOB_K_OCTETS_SUPPORTED";
inline constexpr const char* kIppJobSizeUnitKey = "STR_DLG_IS_TXT_JOB_K_OCTETS_SUPPORTED_KBYTES";

// A number in groups of three digits separated by commas: 1000003 -> "1,000,003".
QString GroupedDigits(long long value);
