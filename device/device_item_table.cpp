// The 117 device setting rows, in the order in which they are requested, built and sent.
#include "device/device_item_table.h"

// Wraps each literal as a QLatin1String for the table below; it is undefined again right after the
// table.
#define L1(s) QLatin1String(s)

// A row's first field is the key that IsLengthPrefixedText and IsBufferLengthRow compare, and its
// third is the id FindDeviceItem matches. Every row ends with 0, -1 and an empty {}, which are
// also what ResetDeviceItemTable writes into width, value and data. The text rows 60, 71 and 73
// carry 0 in their fifth field, and each directly follows a "buffer length" row of the same
// dialog. The text rows 16 to 18 carry 128 there.
DeviceItem g_DeviceItemTable[kDeviceItemCount] = {
    {L1("USER_FAX_PTT_SET"), L1("USER_SET_DLG"), 0x10600, DEVICE_ITEM_INT, 1, UploadOmit::Always, 0, -1, {}},  // 0
    {L1(""), L1(""), 0x21000, DEVICE_ITEM_STRUCT, 64, UploadOmit::Never, 0, -1, {}},  // 1
    {L1("SOUND_SOUND_SETTING"), L1("SOUND_SET_DLG"), 0x13100, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 2
    {L1("SOUND_CONF_VALID_INPUT"), L1("SOUND_SET_DLG"), 0x13101, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 3
    {L1("SOUND_CONF_INVALID_INPUT"), L1("SOUND_SET_DLG"), 0x13102, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 4
    {L1("SOUND_CONF_BASE_INPUT"), L1("SOUND_SET_DLG"), 0x13103, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 5
    {L1("SOUND_COMP_PRINT"), L1("SOUND_SET_DLG"), 0x13104, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 6
    {L1("SOUND_COMP_FAX_COMM"), L1("SOUND_SET_DLG"), 0x13105, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 7
    {L1("SOUND_PREPARATION"), L1("SOUND_SET_DLG"), 0x13106, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 8
    {L1("SOUND_CAUTION1_LOW"), L1("SOUND_SET_DLG"), 0x13107, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 9
    {L1("SOUND_CAUTION2_LOW"), L1("SOUND_SET_DLG"), 0x13108, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 10
    {L1("SOUND_CAUTION3_LOW"), L1("SOUND_SET_DLG"), 0x13109, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 11
    {L1("SOUND_CAUTION_HIGH"), L1("SOUND_SET_DLG"), 0x1310A, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 12
    {L1("LCD_CONTRAST_VALUE"), L1("LCD_CONSTRAST_SET_DLG"), 0x10005, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 13
    {L1("KEY_SPEED_TIME_TO_START"), L1("KEY_SPEED_SET_DLG"), 0x1000F, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 14
    {L1("KEY_SPEED_INTERVAL"), L1("KEY_SPEED_SET_DLG"), 0x10010, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 15
    {L1("MACHINE_ADMIN_NAME_EDT"), L1("MACHINE_SET_DLG"), 0x10012, DEVICE_ITEM_TEXT, 128, UploadOmit::Never, 0, -1, {}},  // 16
    {L1("MACHINE_DEVICE_NAME_EDT"), L1("MACHINE_SET_DLG"), 0x10013, DEVICE_ITEM_TEXT, 128, UploadOmit::Never, 0, -1, {}},  // 17
    {L1("MACHINE_DEVICE_PLACE_EDT"), L1("MACHINE_SET_DLG"), 0x10014, DEVICE_ITEM_TEXT, 128, UploadOmit::Never, 0, -1, {}},  // 18
    {L1("Machine_Auto_panel_reset_OnOff"), L1("MACHINE_SET_DLG"), 0x10000, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 19
    {L1("Machine_Auto_panel_reset_Time"), L1("MACHINE_SET_DLG"), 0x10001, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 20
    {L1("Machine_Energy_save_mode_OnOff"), L1("MACHINE_SET_DLG"), 0x10003, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 21
    {L1("Machine_Energy_save_mode_time"), L1("MACHINE_SET_DLG"), 0x10004, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 22
    {L1("Machine_Language"), L1("MACHINE_SET_DLG"), 0x10006, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 23
    {L1("Machine_Initial_mode"), L1("MACHINE_SET_DLG"), 0x10009, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 24
    {L1("Machine_Toner_empty_stop"), L1("MACHINE_SET_DLG"), 0x1000A, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 25
    {L1("Machine_Toner_near_empty"), L1("MACHINE_SET_DLG"), 0x1000B, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 26
    {L1("MACHINE_I_UNIT_NEAR_EMPTY"), L1("MACHINE_SET_DLG"), 0x10015, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 27
    {L1("MACHINE_WASTE_NEAR_EMPTY"), L1("MACHINE_SET_DLG"), 0x10017, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 28
    {L1("Machine_Auto_continue"), L1("MACHINE_SET_DLG"), 0x1000C, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 29
    {L1("Machine_Calibration"), L1("MACHINE_SET_DLG"), 0x1000D, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 30
    {L1("ADMINSTRATOR_NO"), L1("ADMINSTRATOR_NO_DLG"), 0x10200, DEVICE_ITEM_INT, 4, UploadOmit::Never, 0, -1, {}},  // 31
    {L1("ADM_NO_USER_NO"), L1("ADMINSTRATOR_NO_DLG"), 0x10254, DEVICE_ITEM_INT, 4, UploadOmit::Never, 0, -1, {}},  // 32
    {L1("ADM_NO_RESTRICT_COLOR_COPY"), L1("ADMINSTRATOR_NO_DLG"), 0x10255, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 33
    {L1("ADM_NO_RESTRICT_FAX_TX"), L1("ADMINSTRATOR_NO_DLG"), 0x10256, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 34
    {L1("ADM_NO_RESTRICT_SCAN_TO_EMAIL"), L1("ADMINSTRATOR_NO_DLG"), 0x10257, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 35
    {L1("ADM_NO_RESTRICT_SCAN_TO_USB"), L1("ADMINSTRATOR_NO_DLG"), 0x10258, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 36
    {L1("ADM_NO_RESTRICT_SCAN_TO_SERVER"), L1("ADMINSTRATOR_NO_DLG"), 0x10259, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 37
    {L1("ADMIN_S_REM_MONITOR_STATUS"), L1("REMOTE_MONITOR_DLG"), 0x10201, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 38
    {L1("PAPER_TRAY1_MEDIA_TYPE"), L1("PAPER_SET_DLG"), 0x10100, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 39
    {L1("PAPER_TRAY1_PAPER_SIZE"), L1("PAPER_SET_DLG"), 0x10101, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 40
    {L1("PAPER_TRAY2_MEDIA_TYPE"), L1("PAPER_SET_DLG"), 0x1010A, DEVICE_ITEM_INT, 1, UploadOmit::NoTray2, 0, -1, {}},  // 41
    {L1("PAPER_TRAY2_PAPER_SIZE"), L1("PAPER_SET_DLG"), 0x10104, DEVICE_ITEM_INT, 1, UploadOmit::NoTray2, 0, -1, {}},  // 42
    {L1("PAPER_TRAY3_MEDIA_TYPE"), L1("PAPER_SET_DLG"), 0x1010B, DEVICE_ITEM_INT, 1, UploadOmit::NoTray2OrNoTray3, 0, -1, {}},  // 43
    {L1("PAPER_TRAY3_PAPER_SIZE"), L1("PAPER_SET_DLG"), 0x10107, DEVICE_ITEM_INT, 1, UploadOmit::Always, 0, -1, {}},  // 44
    {L1("PAPER_TRAY1_CUSTOM_X"), L1("CUSTOM_PAPER_SIZE_DLG"), 0x10102, DEVICE_ITEM_INT, 2, UploadOmit::Never, 0, -1, {}},  // 45
    {L1("PAPER_TRAY1_CUSTOM_Y"), L1("CUSTOM_PAPER_SIZE_DLG"), 0x10103, DEVICE_ITEM_INT, 2, UploadOmit::Never, 0, -1, {}},  // 46
    {L1("PAPER_TRAY2_CUSTOM_X"), L1("CUSTOM_PAPER_SIZE_DLG"), 0x10105, DEVICE_ITEM_INT, 2, UploadOmit::Never, 0, -1, {}},  // 47
    {L1("PAPER_TRAY2_CUSTOM_Y"), L1("CUSTOM_PAPER_SIZE_DLG"), 0x10106, DEVICE_ITEM_INT, 2, UploadOmit::Never, 0, -1, {}},  // 48
    {L1("MEMORY_DIRECT"), L1("MEMORY_DIRECT_DLG"), 0x10414, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 49
    {L1("USB_SET"), L1("USB_SET_DLG"), 0x10416, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 50
    {L1("AUTO_REDIAL_NUMBER_OF_TIME"), L1("AUTO_REDIAL_DLG"), 0x10C0C, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 51
    {L1("AUTO_REDIAL_WAIT_TIME"), L1("AUTO_REDIAL_DLG"), 0x10C0D, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 52
    {L1("AUTO_REDIAL_CONF_FAX_NUM"), L1("AUTO_REDIAL_DLG"), 0x10804, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 53
    {L1("AUTO_REDIAL_DETECT_DIAL_TONE"), L1("AUTO_REDIAL_DLG"), 0x10805, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 54
    {L1("COMM_SET_TONE_PULSE"), L1("COMMUNICATE_SET_DLG"), 0x10500, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 55
    {L1("COMM_SET_PULSE"), L1("COMMUNICATE_SET_DLG"), 0x10501, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 56
    {L1("COMM_SET_LINE_MONITOR"), L1("COMMUNICATE_SET_DLG"), 0x10502, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 57
    {L1("COMM_SET_PSTN_PBX"), L1("COMMUNICATE_SET_DLG"), 0x10503, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 58
    {L1("buffer length"), L1("COMMUNICATE_SET_DLG"), 0x10505, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 59
    {L1("COMM_SET_PSTN_PBX"), L1("COMMUNICATE_SET_DLG"), 0x10504, DEVICE_ITEM_TEXT, 0, UploadOmit::Never, 0, -1, {}},  // 60
    {L1("COMM_SET_TEL_FAXMODE"), L1("COMMUNICATE_SET_DLG"), 0x10506, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 61
    {L1("COMM_SET_RBT_SIGNAL_TIME"), L1("COMMUNICATE_SET_DLG"), 0x10507, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 62
    {L1("COMM_SET_ANSWER_MACHINE"), L1("COMMUNICATE_SET_DLG"), 0x10508, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 63
    {L1("buffer length"), L1("USER_SET_DLG"), 0x10608, DEVICE_ITEM_STRUCT, 7, UploadOmit::Always, 0, -1, {}},  // 64
    {L1("USER_TIME_ZOON"), L1("USER_SET_DLG"), 0x10601, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 65
    {L1("USER_DAYLIGHT_SAVING"), L1("USER_SET_DLG"), 0x10609, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 66
    {L1("USER_DAYLIGHT_SAVING_TIME"), L1("USER_SET_DLG"), 0x1060A, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 67
    {L1("USER_DATE_FORMAT_SET"), L1("USER_SET_DLG"), 0x10602, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 68
    {L1("USER_PRESET_ZOOM_CHANGE"), L1("USER_SET_DLG"), 0x10603, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 69
    {L1("buffer length"), L1("USER_SET_DLG"), 0x10605, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 70
    {L1("USER_FAXNAME"), L1("USER_SET_DLG"), 0x10604, DEVICE_ITEM_TEXT, 0, UploadOmit::Never, 0, -1, {}},  // 71
    {L1("buffer length"), L1("USER_SET_DLG"), 0x10606, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 72
    {L1("USER_NAME"), L1("USER_SET_DLG"), 0x10607, DEVICE_ITEM_TEXT, 0, UploadOmit::Never, 0, -1, {}},  // 73
    {L1("COPY1_PAPER_PRIORITY"), L1("COPY_SET_DLG"), 0x10700, DEVICE_ITEM_INT, 1, UploadOmit::NoTray2OrCopyPriorityNeedsTray3, 0, -1, {}},  // 74
    {L1("COPY1_TRAY_CHAINING"), L1("COPY_SET_DLG"), 0x10708, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 75
    {L1("COPY1_QUALITY_PRIORITY"), L1("COPY_SET_DLG"), 0x10701, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 76
    {L1("COPY1_DENSITY_PRIORITY"), L1("COPY_SET_DLG"), 0x10702, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 77
    {L1("COPY1_DENSITY_LEVEL_AUTO"), L1("COPY_SET_DLG"), 0x10703, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 78
    {L1("COPY1_DENSITY_LEVEL_MANUAL"), L1("COPY_SET_DLG"), 0x10704, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 79
    {L1("COPY1_SHARPNESS_LEVEL"), L1("COPY_SET_DLG"), 0x10709, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 80
    {L1("COPY1_OUTPUT_PRIORITY"), L1("COPY_SET_DLG"), 0x10705, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 81
    {L1("COPY1_N_UP_PRIORITY"), L1("COPY_SET_DLG"), 0x1070A, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 82
    {L1("COPY1_4IN1_COPY_ORDER"), L1("COPY_SET_DLG"), 0x10706, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 83
    {L1("COPY1_DUPLEX_COPY"), L1("COPY_SET_DLG"), 0x10707, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 84
    {L1("FAX_TX_OPERATION_DENSITY_LEVEL"), L1("FAX_TX_SET_DLG"), 0x10800, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 85
    {L1("FAX_TX_OPERATION_QUALITY_PRIORITY"), L1("FAX_TX_SET_DLG"), 0x10801, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 86
    {L1("FAX_TX_OPE_DEFAULT_TX"), L1("FAX_TX_SET_DLG"), 0x10802, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 87
    {L1("FAX_TX_OPE_HEADER"), L1("FAX_TX_SET_DLG"), 0x10803, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 88
    {L1("FAX_RX_OPE_MEMORY_RX_MODE"), L1("FAX_RX_SET_DLG"), 0x10900, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 89
    {L1("buffer length"), L1("FAX_RX_SET_DLG"), 0x10901, DEVICE_ITEM_STRUCT, 12, UploadOmit::Never, 0, -1, {}},  // 90
    {L1("FAX_RX_OPE_NUM_OF_RINGS"), L1("FAX_RX_SET_DLG"), 0x10902, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 91
    {L1("FAX_RX_OPE_REDUCTION_RX"), L1("FAX_RX_SET_DLG"), 0x10903, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 92
    {L1("FAX_RX_OPE_RX_PRINT"), L1("FAX_RX_SET_DLG"), 0x10904, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 93
    {L1("FAX_RX_OPE_RX_MODE"), L1("FAX_RX_SET_DLG"), 0x10905, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 94
    {L1("buffer length"), L1("FAX_RX_SET_DLG"), 0x10906, DEVICE_ITEM_STRUCT, 72, UploadOmit::Never, 0, -1, {}},  // 95
    {L1("FAX_RX_OPE_FORWARD"), L1("FAX_RX_SET_DLG"), 0x10907, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 96
    {L1("FAX_RX_OPE_FOOTER"), L1("FAX_RX_SET_DLG"), 0x10908, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 97
    {L1("FAX_RX_OPE_SELECT_TRAY_TRAY1"), L1("FAX_RX_SET_DLG"), 0x10909, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 98
    {L1("FAX_RX_OPE_SELECT_TRAY_TRAY2"), L1("FAX_RX_SET_DLG"), 0x1090A, DEVICE_ITEM_INT, 1, UploadOmit::NoTray2, 0, -1, {}},  // 99
    {L1("FAX_RX_OPE_SELECT_TRAY_TRAY3"), L1("FAX_RX_SET_DLG"), 0x1090B, DEVICE_ITEM_INT, 1, UploadOmit::NoTray2OrNoTray3, 0, -1, {}},  // 100
    {L1("FAX_RX_OPE_DUPLEX_PRINT"), L1("FAX_RX_SET_DLG"), 0x10910, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 101
    {L1("FAX_RX_OPE_CALL_TRANSFER"), L1("FAX_RX_SET_DLG"), 0x1090C, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 102
    {L1("FAX_RX_OPE_CALL_TRANSFER_NUM"), L1("FAX_RX_SET_DLG"), 0x1090D, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 103
    {L1("REPORTING_ACTIVITY_REPORT"), L1("REPORT_SET_DLG"), 0x10A00, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 104
    {L1("REPORTING_TX_RESULT_REPORT"), L1("REPORT_SET_DLG"), 0x10A01, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 105
    {L1("REPORTING_RX_RESULT_REPORT"), L1("REPORT_SET_DLG"), 0x10A02, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 106
    {L1("SCANNER_IMAGE_FORMAT"), L1("SCAN_SET_DLG"), 0x10B01, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 107
    {L1("SCANNER_CODING_METHOD"), L1("SCAN_SET_DLG"), 0x10B02, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 108
    {L1("SCANNER_RESOLUTION"), L1("SCAN_SET_DLG"), 0x10B00, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 109
    {L1("SCANNER_QUALITY_PRIORITY"), L1("SCAN_SET_DLG"), 0x10B04, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 110
    {L1("SCANNER_DENSITY_LEVEL"), L1("SCAN_SET_DLG"), 0x10B05, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 111
    {L1("SCANNER_SHARPNESS_LEVEL"), L1("SCAN_SET_DLG"), 0x10B08, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 112
    {L1("SCANNER_SCAN_SIZE"), L1("SCAN_SET_DLG"), 0x10B09, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 113
    {L1("SCANNER_FILE_SIZE"), L1("SCAN_SET_DLG"), 0x10B03, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 114
    {L1("SCANNER_FILE_SIZE_SPLIT"), L1("SCAN_SET_DLG"), 0x10B06, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 115
    {L1("SCANNER_START_KEY"), L1("SCAN_SET_DLG"), 0x10B07, DEVICE_ITEM_INT, 1, UploadOmit::Never, 0, -1, {}},  // 116
};

#undef L1

// Walks the table in order and returns the first row whose id matches, or nullptr. The pointer
// stays valid for the run because the table is a global array, but the row is shared and any
// caller can write to it.
DeviceItem* FindDeviceItem(std::uint32_t id)
{
    for (DeviceItem& row : g_DeviceItemTable) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

// Several rows share this key, so the test tells what kind of row this is, not which one; rows 58
// and 60 also share a key, which is why look-ups go by id.
bool IsBufferLengthRow(const DeviceItem& row) { return row.key == kBufferLengthKey; }

// Returns every row to its starting width, value and data, where FreeDeviceItemData clears only
// the data.
void ResetDeviceItemTable()
{
    for (DeviceItem& row : g_DeviceItemTable) {
        row.width = 0;
        row.value = -1;
        row.data.clear();
        // shrink_to_fit asks the vector to give back its capacity as well as its elements; the
        // standard makes this a request, not a guarantee.
        row.data.shrink_to_fit();
    }
}

// Decided by key alone: exactly the three rows 16 to 18 qualify, each a text row with 128 in its
// fifth field.
bool IsLengthPrefixedText(const DeviceItem& row)
{
    return row.key == QLatin1String("MACHINE_ADMIN_NAME_EDT") || row.key == QLatin1String("MACHINE_DEVICE_NAME_EDT")
           || row.key == QLatin1String("MACHINE_DEVICE_PLACE_EDT");
}

// Releases only the data buffers; width and value keep what they held, so a row's read value
// survives this call.
void FreeDeviceItemData()
{
    for (DeviceItem& row : g_DeviceItemTable) {
        row.data.clear();
        row.data.shrink_to_fit();
    }
}
