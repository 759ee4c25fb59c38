/*
 * Collects every machine settings page's binding table and text items into one list, each entry
 * keyed by the page's class name. Some entries add the combo tables their page also reads, such as
 * the tray paper sizes and the time zone tables.
 */
#include "pages/machine/machine_binding_tables.h"

#include "model/camera_print_texts.h"
#include "model/copy_set_texts.h"
#include "model/paper_set_tables.h"
#include "model/report_scan_texts.h"
#include "model/user_set_tables.h"
#include "pages/machine/admin_number_tables.h"
#include "pages/machine/auto_redial_tables.h"
#include "pages/machine/camera_print_bindings.h"
#include "pages/machine/communicate_set_tables.h"
#include "pages/machine/copy_set_bindings.h"
#include "pages/machine/fax_rx_set_tables.h"
#include "pages/machine/fax_tx_set_tables.h"
#include "pages/machine/key_speed_tables.h"
#include "pages/machine/lcd_contrast_tables.h"
#include "pages/machine/machine_set_tables.h"
#include "pages/machine/paper_set_bindings.h"
#include "pages/machine/radio_pair_tables.h"
#include "pages/machine/report_set_bindings.h"
#include "pages/machine/scan_set_bindings.h"
#include "pages/machine/sound_set_tables.h"
#include "pages/machine/user_set_bindings.h"

// Builds a new vector on each call. Entries without a fourth element, and those given {}, carry no
// extra combo tables. Naming a function with or without & gives the same function.
std::vector<qnk::PageTables> MachineBindingTables()
{
    // One row per table, in page order.
    return {
        {"CAddminMode", AdminNumberBindings, g_AdminNumberText},
        {"CRemoteMonitorDlg", RemoteMonitorBindings, g_RemoteMonitorText},
        {"CMemoryDirectDlg", MemoryDirectBindings, g_MemoryDirectText},
        {"CCameraDirectDlg", CameraDirectBindings, g_CameraDirectText},
        {"CUSBSetDlg", USBSetBindings, g_USBSetText},
        {"CPaperSetDlg", &PaperSetBindings, g_PaperSetTextItems, {g_Tray1PaperSizeTable, g_Tray2PaperSizeTable}},
        {"CCustomPaperSizeDlg tray 1", &CustomPaperSizeTray1Bindings, g_CustomPaperSizeTray1TextItems, {}},
        {"CCustomPaperSizeDlg tray 2", &CustomPaperSizeTray2Bindings, g_CustomPaperSizeTray2TextItems, {}},
        {"CUserSetDlg", &UserSetBindings, g_UserSetTextItems,
         {g_FaxPttTable, g_TimeZoneHourTable, g_TimeZoneMinuteTable}},
        {"CCopySetDlg", CopySetBindings, g_CopySetTextItems, {}},
        {"CReportSetDlg", ReportSetBindings, g_ReportSetTextItems, {}},
        {"CScanSetDlg", ScanSetBindings, g_ScanSetTextItems, {}},
        {"CCameraDirectPriSetDlg", CameraPrintBindings, g_CameraPrintTextItems,
         {g_CameraTray3PaperSizeChoices}},
        {"CCommunicateSetDlg", &CommunicateSetBindings, g_CommunicateSetTextItems, {}},
        {"CAutoRedialDlg", &AutoRedialBindings, g_AutoRedialTextItems, {}},
        {"CFaxTxSetDlg", &FaxTxSetBindings, g_FaxTxSetTextItems, {}},
        {"CFaxRxSetDlg", &FaxRxSetBindings, g_FaxRxSetText, {}},
        {"CForwardLocationDlg", &ForwardLocationBindings, g_ForwardLocationText, {}},
        {"CSoundSet", &SoundSetBindings, g_SoundSetText, {}},
        {"CLCDCostractDlg", &LcdContrastBindings, g_LcdContrastText, {}},
        {"CKeySpeedDlg", &KeySpeedBindings, g_KeySpeedText, {}},
        {"CMachineSetDlg", &MachineSetBindings, g_MachineSetText, {}},
    };
}
