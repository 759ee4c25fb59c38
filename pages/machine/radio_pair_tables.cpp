#include "pages/machine/radio_pair_tables.h"

using namespace qnk;

// The remote-monitor table has no mask column: its page applies every row.
const DlgTextItem g_RemoteMonitorText[] = {
    {kEveryVariant, IDC_RM_TEXT, "STR_AM_RM_TXT_REMOTE_MONITOR"},
    {kEveryVariant, IDC_RM_ON, "STR_AM_RM_RAD_REMOTE_MONITOR_ON"},
    {kEveryVariant, IDC_RM_OFF, "STR_AM_RM_RAD_REMOTE_MONITOR_OFF"},
    {0, kDlgTextEnd, nullptr},
};

const DlgTextItem g_MemoryDirectText[] = {
    {0x400, IDC_MD_TEXT, "STR_AM_MD_TXT_MEMORY_DIRECT"},
    {0x400, IDC_MD_ENABLE, "STR_AM_MD_RAD_MEMORY_DIRECT_ENABLE"},
    {0x400, IDC_MD_DISABLE, "STR_AM_MD_RAD_MEMORY_DIRECT_DISABLE"},
    {0, kDlgTextEnd, nullptr},
};

const DlgTextItem g_CameraDirectText[] = {
    {0x300, IDC_CD_TEXT, "STR_AM_CD_TXT_CAMERA_DIRECT"},
    {0x300, IDC_CD_ENABLE, "STR_AM_CD_RAD_CAMERA_DIRECT_ENABLE"},
    {0x300, IDC_CD_DISABLE, "STR_AM_CD_RAD_CAMERA_DIRECT_DISABLE"},
    {0, kDlgTextEnd, nullptr},
};

const DlgTextItem g_USBSetText[] = {
    {0xF00, IDC_US_TEXT, "STR_AM_US_TXT_USB_SET"},
    {0xF00, IDC_US_WINDOWS, "STR_AM_US_TXT_USB_SET_WIN"},
    {0xF00, IDC_US_MAC, "STR_AM_US_TXT_USB_SET_MAC"},
    {0, kDlgTextEnd, nullptr},
};

// Each pair reads any non-zero item as its "1" radio. With neither radio checked, a pair stores
// what its one tested radio being unchecked means: memory direct and USB test the radio of 0, so
// they store 1; remote monitor and camera direct test the radio of 1, so they store 0.
const BindingTable& RemoteMonitorBindings()
{
    static const BindingTable table{"REMOTE_MONITOR_DLG", {
        Radios("ADMIN_S_REM_MONITOR_STATUS", {{IDC_RM_ON, 1}, {IDC_RM_OFF, 0}},
               {.noneChecked = 0, .preMap = NonZeroAsOne}),
    }};
    return table;
}

const BindingTable& MemoryDirectBindings()
{
    static const BindingTable table{"MEMORY_DIRECT_DLG", {
        Radios("MEMORY_DIRECT", {{IDC_MD_ENABLE, 1}, {IDC_MD_DISABLE, 0}}, {.noneChecked = 1, .preMap = NonZeroAsOne}),
    }};
    return table;
}

const BindingTable& CameraDirectBindings()
{
    static const BindingTable table{"CAMERA_DIRECT_DLG", {
        Radios("CAMERA_DIRECT", {{IDC_CD_ENABLE, 1}, {IDC_CD_DISABLE, 0}}, {.noneChecked = 0, .preMap = NonZeroAsOne}),
    }};
    return table;
}

const BindingTable& USBSetBindings()
{
    static const BindingTable table{"USB_SET_DLG", {
        Radios("USB_SET", {{IDC_US_WINDOWS, 0}, {IDC_US_MAC, 1}}, {.noneChecked = 1, .preMap = NonZeroAsOne}),
    }};
    return table;
}
