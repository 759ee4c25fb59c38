/*
 * Builds the four radio-pair pages on one base class. Each page passes a namespace-scope tables
 * record, which the base keeps by reference, and sets up its own generated template. Bindings,
 * texts, text policy and scale key are all read from that record.
 */
#include "pages/machine/radio_pair_pages.h"

#include "core/app.h"
#include "pages/machine/radio_pair_tables.h"
#include "ui_camera_direct_dlg.h"
#include "ui_memory_direct_dlg.h"
#include "ui_remote_monitor_dlg.h"
#include "ui_usb_set_dlg.h"

namespace {

// Remote monitor is the only page that sets noMaskColumn, and USB is the only one that limits its
// scale factor, to kUSBScaleVariants.
const RadioPairPageTables kRemoteMonitor{RemoteMonitorBindings, g_RemoteMonitorText,
                                         "STR_RATIO_TREE_AM_REMOTE_MONITOR", kEveryVariant, true};
const RadioPairPageTables kMemoryDirect{MemoryDirectBindings, g_MemoryDirectText, "STR_RATIO_TREE_AM_MEMORY_DIRECT",
                                        kEveryVariant, false};
const RadioPairPageTables kCameraDirect{CameraDirectBindings, g_CameraDirectText, "STR_RATIO_TREE_AM_CAMERA_DIRECT",
                                        kEveryVariant, false};
const RadioPairPageTables kUSBSet{USBSetBindings, g_USBSetText, "STR_RATIO_TREE_AM_USB_SETTING", kUSBScaleVariants,
                                  false};

}  // namespace

CRadioPairBoundPage::CRadioPairBoundPage(const RadioPairPageTables& tables, QWidget* parent)
    : CBoundPage(parent), m_tables(tables)
{
}

QString CRadioPairBoundPage::ScaleFactorKey() const
{
    // The key is empty when the variant shares no bit with the page's scale variants; for the USB
    // page, a variant mask of 0x40 gives 0x40 & 0xFF00 = 0, so the key is empty.
    if ((theApp.m_dwVariantMask & m_tables.scaleVariants) == 0)
        return {};
    return QString::fromLatin1(m_tables.scaleKey);
}

CRemoteMonitorDlg::CRemoteMonitorDlg(QWidget* parent)
    : CRadioPairBoundPage(kRemoteMonitor, parent), m_ui(std::make_unique<Ui::RemoteMonitorDlg>())
{
    SetupTemplate(*m_ui);
}

CRemoteMonitorDlg::~CRemoteMonitorDlg() = default;

CMemoryDirectDlg::CMemoryDirectDlg(QWidget* parent)
    : CRadioPairBoundPage(kMemoryDirect, parent), m_ui(std::make_unique<Ui::MemoryDirectDlg>())
{
    SetupTemplate(*m_ui);
}

CMemoryDirectDlg::~CMemoryDirectDlg() = default;

CCameraDirectDlg::CCameraDirectDlg(QWidget* parent)
    : CRadioPairBoundPage(kCameraDirect, parent), m_ui(std::make_unique<Ui::CameraDirectDlg>())
{
    SetupTemplate(*m_ui);
}

CCameraDirectDlg::~CCameraDirectDlg() = default;

CUSBSetDlg::CUSBSetDlg(QWidget* parent) : CRadioPairBoundPage(kUSBSet, parent), m_ui(std::make_unique<Ui::USBSetDlg>())
{
    SetupTemplate(*m_ui);
}

CUSBSetDlg::~CUSBSetDlg() = default;
