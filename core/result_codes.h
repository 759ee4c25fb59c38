/*
 * Defines the program's result codes as plain 32-bit constants. Success is zero, and every other
 * code sits in a block chosen by its upper half, numbered from 1 within that block. None of the
 * listed codes carries the fatal bit.
 */
#pragma once
// Result codes: 0 is success; 0x8001xxxx link errors, 0x8002xxxx validation, file and password
// errors, 0x8003xxxx input errors and questions. Bit 0x1000000 marks a fatal code.
#include <cstdint>

using QnkResult = std::uint32_t;

// This is the only zero code. Every other constant here has bit 0x80000000 set, so success is a
// test against zero, and each other code is negative when read as a signed 32-bit number.
inline constexpr QnkResult QNK_OK = 0;
// Bit 24 lies above the block digits. LINK_E_TIMEOUT with it set is 0x80010004 | 0x1000000 =
// 0x81010004, which no longer equals LINK_E_TIMEOUT; clearing the bit gives the listed code back.
inline constexpr QnkResult RESULT_FATAL_BIT = 0x1000000;

// Link errors
inline constexpr QnkResult LINK_E_IO = 0x80010001;            // "STR_MSG_CONNECT_CUT"
// The link codes run from 1 to 8 with no gaps, and each has its own message key except
// LINK_E_REPORTED.
inline constexpr QnkResult LINK_E_TRANSFER = 0x80010002;      // "STR_MSG_CONNECTION_ERR"
inline constexpr QnkResult LINK_E_BUSY = 0x80010003;          // "STR_MSG_MACHINE_OPERATING"
inline constexpr QnkResult LINK_E_TIMEOUT = 0x80010004;       // "STR_MSG_TIME_OUT"
inline constexpr QnkResult LINK_E_MACHINE = 0x80010005;       // "STR_MSG_MACHINE_PROBLEM"
inline constexpr QnkResult LINK_E_NOT_OPEN = 0x80010006;      // "STR_MSG_CONNECT_USB"
inline constexpr QnkResult LINK_E_REPORTED = 0x80010007;      // already shown; callers never show it
inline constexpr QnkResult LINK_E_INCOMPATIBLE = 0x80010008;  // "STR_MSG_COMPATIBLE_ERR"

// Validation, file and password errors
inline constexpr QnkResult E_LIST_NOT_SELECTED = 0x80020001;
// 0x80020002 is not defined, so the codes in this block are not consecutive and nothing may count
// on one following another.
inline constexpr QnkResult E_GROUP_NAME = 0x80020003;
inline constexpr QnkResult E_EMAIL_ADDRESS = 0x80020010;
inline constexpr QnkResult E_FTP_SERVER_ADDRESS = 0x80020011;
inline constexpr QnkResult E_SMB_ADDRESS = 0x80020012;
inline constexpr QnkResult E_EMAIL_ADDRESS_LEAST_ONE = 0x80020013;
inline constexpr QnkResult E_SMB_USERNAME_INVALID = 0x80020014;
inline constexpr QnkResult E_SD_RETYPE_PASSWORD = 0x80020016;
inline constexpr QnkResult E_GROUP_OVER_50 = 0x80020017;
inline constexpr QnkResult E_NUMBER = 0x80020018;
inline constexpr QnkResult E_GROUP_NOT_ADD = 0x80020019;
inline constexpr QnkResult E_GROUP_EMAIL_REGIST = 0x8002001a;
inline constexpr QnkResult E_GROUP_FAX_REGIST = 0x8002001b;
inline constexpr QnkResult E_NO_MEMORY = 0x80020020;          // no memory for a record stream
inline constexpr QnkResult E_WRITE_FILE = 0x80020031;
inline constexpr QnkResult E_READ_FILE = 0x80020032;
inline constexpr QnkResult E_CSV_ENTRY_NOT_KEPT = 0x80020033;  // dial entries a written CSV file cannot hold unchanged
inline constexpr QnkResult E_SM_PASSWORD = 0x80020040;
inline constexpr QnkResult E_CURRENT_PASSWORD = 0x80020041;
inline constexpr QnkResult E_NEW_PASSWORD = 0x80020042;
inline constexpr QnkResult E_RETYPE_PASSWORD = 0x80020043;
inline constexpr QnkResult E_SERVICEMAN_OPEN_FILE = 0x80020044;
inline constexpr QnkResult E_INVALID_FORMAT_OPEN_FILE = 0x80020045;
inline constexpr QnkResult E_PTT_MISMATCH = 0x80020046;
inline constexpr QnkResult E_PRINT_FAILED = 0x80020050;          // the printer refused the job or a page
inline constexpr QnkResult E_PRINT_PAPER_TOO_SMALL = 0x80020051; // not one row of a list fits a page
// The low digits jump from 0x51 to 0x103, where the run of network and account setting codes
// begins.
inline constexpr QnkResult E_MEMORY_RX_TIME = 0x80020103;
inline constexpr QnkResult E_MEMORY_RX_PASSWORD = 0x80020104;
inline constexpr QnkResult E_IP_ADDRESS_INVALID = 0x80020105;
inline constexpr QnkResult E_GATEWAY_INVALID = 0x80020106;
inline constexpr QnkResult E_HOST_NAME_INVALID = 0x80020107;
inline constexpr QnkResult E_DOMAIN_NAME_INVALID = 0x80020108;
inline constexpr QnkResult E_DNS_SERVER_INVALID = 0x80020109;
// From here the low digits count like decimal numbers, so 0x8002010a to 0x8002010f and 0x8002011a
// to 0x8002011f are never defined.
inline constexpr QnkResult E_BONJOUR_NAME_INVALID = 0x80020110;
inline constexpr QnkResult E_LDAP_SERVER_NAME_INVALID = 0x80020111;
inline constexpr QnkResult E_PROXY_SERVER_INVALID = 0x80020112;
inline constexpr QnkResult E_FORWARD_PHONE_INVALID = 0x80020113;
inline constexpr QnkResult E_MACHINE_EMAIL_ADDRESS = 0x80020114;
inline constexpr QnkResult E_SEND_USER_NAME_INVALID = 0x80020115;
inline constexpr QnkResult E_DEF_SUB_INVALID = 0x80020116;
inline constexpr QnkResult E_SMTP_SERVER_ADD_INVALID = 0x80020117;
inline constexpr QnkResult E_POP3_SERVER_ADD_INVALID = 0x80020118;
inline constexpr QnkResult E_POP3_ACCOUNT_INVALID = 0x80020119;
inline constexpr QnkResult E_POP3_PASSWORD_INVALID = 0x80020120;
inline constexpr QnkResult E_SMTP_USER_NAME_INVALID = 0x80020121;
inline constexpr QnkResult E_SMTP_PASSWORD_INVALID = 0x80020122;
inline constexpr QnkResult E_LDAP_ACCOUNT_INVALID = 0x80020123;
inline constexpr QnkResult E_LDAP_PASSWORD_INVALID = 0x80020124;
inline constexpr QnkResult E_SUBNETMASK_INVALID = 0x80020125;
inline constexpr QnkResult E_BATCHTIME = 0x80020126;
// 0x200 starts a further run in this block, apart from the field codes above it.
inline constexpr QnkResult E_WINDOW_SETUP = 0x80020200;       // creating or setting up a window failed
inline constexpr QnkResult E_NO_SETTINGS_FILE_NAME = 0x80020201;
inline constexpr QnkResult E_FEATURE_MISSING = 0x80020202;    // the command's feature was not registered

// Input errors and questions
inline constexpr QnkResult Q_USE_MACHINE_DATA = 0x80030001;
inline constexpr QnkResult Q_USE_PC_DATA = 0x80030002;
inline constexpr QnkResult Q_TERMINATION_SAVE = 0x80030004;
inline constexpr QnkResult Q_TERMINATION_UPDATE = 0x80030005;
inline constexpr QnkResult Q_USE_FILE_DATA = 0x80030006;
// Errors share this block with the Q_ questions and are numbered in the same sequence, so the
// block alone does not tell an error from a question. 0x80030003 is not defined.
inline constexpr QnkResult E_INVALID_RANGE_VALUE = 0x80030007;
inline constexpr QnkResult E_INVALID_RANGE_VALUE_THIS_LANG = 0x80030008;
inline constexpr QnkResult E_NOT_REGIST_SPEED_GROUP_DIAL = 0x80030009;
inline constexpr QnkResult E_FULL_REGIST_DIAL = 0x8003000a;
inline constexpr QnkResult Q_OPEN_USE_FILE_DATA = 0x8003000b;
inline constexpr QnkResult Q_PRINTING_START = 0x8003000c;
