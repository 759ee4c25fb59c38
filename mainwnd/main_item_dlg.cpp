#include "mainwnd/main_item_dlg.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegion>
#include <QResizeEvent>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <initializer_list>

#include "app/page_scroll.h"
#include "core/app.h"
#include "core/text_table.h"
#include "mainwnd/page_types.h"
#include "mainwnd/tree_page.h"
#include "mainwnd/tree_page_registry.h"
#include "ui_main_item_dlg.h"

PageEntry g_PageTable[kPageTableRows + 1] = {
    {PAGE_GROUP_SETTINGS, nullptr},
    {PAGE_TYPE_ACCESSIBILITY, nullptr},
    {PAGE_TYPE_SOUND, nullptr},
    {PAGE_TYPE_LCD_CONTRAST, nullptr},
    {PAGE_TYPE_KEY_SPEED, nullptr},
    {PAGE_TYPE_MACHINE, nullptr},
    {PAGE_TYPE_PAPER, nullptr},
    {PAGE_TYPE_ADMIN_GROUP, nullptr},
    {PAGE_TYPE_ADMIN_NUMBER, nullptr},
    {PAGE_TYPE_REMOTE_MONITOR, nullptr},
    {PAGE_TYPE_TCPIP, nullptr},
    {PAGE_TYPE_EMAIL, nullptr},
    {PAGE_TYPE_LDAP, nullptr},
    {PAGE_TYPE_MEMORY_DIRECT, nullptr},
    {PAGE_TYPE_CAMERA_DIRECT, nullptr},
    {PAGE_TYPE_USB, nullptr},
    {PAGE_TYPE_COMMUNICATION, nullptr},
    {PAGE_TYPE_USER, nullptr},
    {PAGE_TYPE_AUTO_REDIAL, nullptr},
    {PAGE_TYPE_COPY, nullptr},
    {PAGE_TYPE_FAX_TX, nullptr},
    {PAGE_TYPE_FAX_RX, nullptr},
    {PAGE_TYPE_REPORT, nullptr},
    {PAGE_TYPE_SCAN, nullptr},
    {PAGE_TYPE_CAMERA_DIRECT_PRINT, nullptr},
    {PAGE_GROUP_INFO, nullptr},
    {PAGE_TYPE_COUNTER, nullptr},
    {PAGE_TYPE_MACHINE_CONFIG, nullptr},
    {PAGE_TYPE_NO_PAGE, nullptr},
};

namespace {

using S = PageSlot;

// Page type of each slot, in member order.
constexpr int kSlotPageTypes[kPageSlotCount] = {
    PAGE_TYPE_SOUND, PAGE_TYPE_LCD_CONTRAST, PAGE_TYPE_KEY_SPEED, PAGE_TYPE_MACHINE, PAGE_TYPE_PAPER,
    PAGE_TYPE_ADMIN_NUMBER, PAGE_TYPE_REMOTE_MONITOR, PAGE_TYPE_TCPIP, PAGE_TYPE_EMAIL, PAGE_TYPE_LDAP,
    PAGE_TYPE_MEMORY_DIRECT, PAGE_TYPE_CAMERA_DIRECT, PAGE_TYPE_USB, PAGE_TYPE_COMMUNICATION, PAGE_TYPE_USER,
    PAGE_TYPE_AUTO_REDIAL, PAGE_TYPE_COPY, PAGE_TYPE_FAX_RX, PAGE_TYPE_FAX_TX, PAGE_TYPE_REPORT, PAGE_TYPE_SCAN,
    PAGE_TYPE_CAMERA_DIRECT_PRINT, PAGE_TYPE_COUNTER, PAGE_TYPE_MACHINE_CONFIG,
};

// Settings pages in the order they are created (fax transmit before fax receive).
constexpr S kCreateOrder[] = {
    S::SoundSet, S::LcdContrast, S::KeySpeed, S::MachineSet, S::PaperSet, S::AdminNumber, S::RemoteMonitor,
    S::TcpIpSet, S::EmailSet, S::LdapSet, S::MemoryDirect, S::CameraDirect, S::UsbSet, S::CommunicateSet,
    S::UserSet, S::AutoRedial, S::CopySet, S::FaxTxSet, S::FaxRxSet, S::ReportSet, S::ScanSet,
    S::CameraDirectPrint,
};

// Member order, with the USB pair last and the configuration page's fill before it; the counter
// page lays itself out and is not loaded.
constexpr S kLoadOrder[] = {
    S::SoundSet, S::LcdContrast, S::KeySpeed, S::MachineSet, S::PaperSet, S::AdminNumber, S::RemoteMonitor,
    S::TcpIpSet, S::EmailSet, S::LdapSet, S::MemoryDirect, S::CameraDirect, S::CommunicateSet, S::UserSet,
    S::AutoRedial, S::CopySet, S::FaxRxSet, S::FaxTxSet, S::ReportSet, S::ScanSet, S::CameraDirectPrint,
    S::MachineConf, S::UsbSet,
};

constexpr S kStoreOrder[] = {
    S::SoundSet, S::LcdContrast, S::KeySpeed, S::MachineSet, S::PaperSet, S::AdminNumber, S::RemoteMonitor,
    S::TcpIpSet, S::EmailSet, S::LdapSet, S::MemoryDirect, S::CameraDirect, S::CommunicateSet, S::UserSet,
    S::AutoRedial, S::CopySet, S::FaxRxSet, S::FaxTxSet, S::ReportSet, S::ScanSet, S::CameraDirectPrint,
    S::UsbSet,
};

// The pages whose failing control takes the focus.
constexpr int kFocusOnErrorTypes[] = {
    PAGE_TYPE_MACHINE, PAGE_TYPE_ADMIN_NUMBER, PAGE_TYPE_TCPIP, PAGE_TYPE_EMAIL, PAGE_TYPE_LDAP,
    PAGE_TYPE_COMMUNICATION, PAGE_TYPE_USER, PAGE_TYPE_AUTO_REDIAL, PAGE_TYPE_FAX_RX,
};

// Nodes without a page of their own.
constexpr int kNoPageTypes[] = {
    PAGE_TYPE_NONE, PAGE_GROUP_DIAL, PAGE_GROUP_SETTINGS, PAGE_TYPE_ADMIN_GROUP, PAGE_TYPE_ACCESSIBILITY,
    PAGE_GROUP_INFO, PAGE_TYPE_NO_PAGE,
};

template <class Range>
bool Contains(const Range& range, int value)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

std::size_t Index(PageSlot slot)
{
    return static_cast<std::size_t>(slot);
}

bool IsSettingsPageType(int pageType)
{
    for (PageSlot slot : kCreateOrder) {
        if (PageTypeOfSlot(slot) == pageType)
            return true;
    }
    return false;
}

// The first row whose type has the page's group bit and its own page bit.
PageEntry* RowForPageType(int pageType)
{
    const int group = pageType & PAGE_GROUP_MASK;
    const int bit = pageType & 0xFFFFFF;
    for (PageEntry* row = g_PageTable; row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if ((row->pageType & group) != 0 && (row->pageType & bit) != 0)
            return row;
    }
    return nullptr;
}

// The group byte and at least one page bit in common.
bool SharesGroupAndPage(int a, int b)
{
    return (a & 0xFF000000) == (b & 0xFF000000) && (a & b & 0xFFFFFF) != 0;
}

void SelectWholeText(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->selectAll();
        plain->ensureCursorVisible();
    } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
        text->selectAll();
        text->ensureCursorVisible();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        spin->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
    }
}

}  // namespace

int PageTypeOfSlot(PageSlot slot)
{
    return kSlotPageTypes[Index(slot)];
}

CMainItemDlg::CMainItemDlg(QWidget* parent) : qnk::PageBase(parent), m_ui(std::make_unique<Ui::MainItemDlg>())
{
    SetupTemplate(*m_ui);
}

CMainItemDlg::~CMainItemDlg()
{
    DestroyPages();
}

bool CMainItemDlg::OnInitDialog()
{
    if (QWidget* placeholder = GetDlgItem(IDC_HOST_STATE_TEXT)) {
        placeholder->hide();
        m_rcStateText = placeholder->geometry();
    }
    m_nInitResult = QNK_OK;
    if (!CreatePage(PageSlot::TotalCount) || !CreatePage(PageSlot::MachineConf))
        m_nInitResult = E_WINDOW_SETUP;
    m_pFrame = GetDlgItem(IDC_HOST_FRAME);
    if (!m_pFrame)
        m_nInitResult = E_WINDOW_SETUP;
    ShowCurrentPage();
    return true;
}

bool CMainItemDlg::CreatePage(PageSlot slot)
{
    std::unique_ptr<CTreePage>& held = m_pages[Index(slot)];
    if (held)
        return true;
    const int pageType = PageTypeOfSlot(slot);
    PageEntry* row = RowForPageType(pageType);
    if (!row)
        return false;
    std::unique_ptr<CTreePage> page = MakeTreePage(pageType);
    if (!page)
        return false;
    page->Create(this);
    row->page = page.get();
    page->raise();
    held = std::move(page);
    return true;
}

void CMainItemDlg::CreateSettingsPages()
{
    for (PageSlot slot : kCreateOrder) {
        if (!CreatePage(slot)) {
            m_nInitResult = E_WINDOW_SETUP;
            break;
        }
    }
    for (PageEntry* row = g_PageTable; row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (row->page)
            row->page->hide();
    }
}

void CMainItemDlg::ShowCurrentPage()
{
    for (PageEntry* row = g_PageTable; row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (!row->page)
            continue;
        if (row->pageType == theApp.m_nCurPageType) {
            row->page->show();
            m_pCurPage = row->page;
        } else {
            row->page->hide();
        }
    }
    if (theApp.m_dwState & STATE_ANY_DATA)
        SizePages();
    update();
}

QRect CMainItemDlg::FrameClientRect() const
{
    if (!m_pFrame)
        return rect();
    const QRect client = m_pFrame->contentsRect();
    return QRect(m_pFrame->mapTo(this, client.topLeft()), client.size());
}

void CMainItemDlg::SizePages()
{
    const QRect area = FrameClientRect();
    for (PageEntry* row = g_PageTable; row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (row->page && IsShown(row->page))
            row->page->setGeometry(area);
    }
    g_nPageScrollX = 0;
    g_nPageScrollY = 0;
}

void CMainItemDlg::LoadAllPages()
{
    for (PageSlot slot : kLoadOrder) {
        if (CTreePage* page = m_pages[Index(slot)].get())
            page->LoadSettings();
    }
}

void CMainItemDlg::StoreAllPages()
{
    for (PageSlot slot : kStoreOrder) {
        if (CTreePage* page = m_pages[Index(slot)].get()) {
            page->SaveSettings(nullptr);
            page->OnStoredByStoreAll();
        }
    }
}

QnkResult CMainItemDlg::StorePage(QWidget** failingControl, int pageType)
{
    if (failingControl)
        *failingControl = nullptr;
    if (!IsSettingsPageType(pageType))
        return QNK_OK;
    CTreePage* page = PageOfType(pageType);
    if (!page)
        return QNK_OK;
    return page->SaveSettings(failingControl);
}

void CMainItemDlg::FocusErrorControl(QWidget* failingControl)
{
    const int pageType = theApp.m_nCurPageType;
    CTreePage* page = PageOfType(pageType);
    if (!page || !Contains(kFocusOnErrorTypes, pageType))
        return;
    if (!failingControl) {
        page->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (pageType == PAGE_TYPE_TCPIP) {
        const int field = page->FailingField();
        if (field != -1)
            page->FocusAddressField(failingControl, field);
        else
            page->setFocus(Qt::OtherFocusReason);
        return;
    }
    failingControl->setFocus(Qt::OtherFocusReason);
    SelectWholeText(failingControl);
}

void CMainItemDlg::DestroyPages()
{
    for (std::unique_ptr<CTreePage>& page : m_pages) {
        if (!page)
            continue;
        UnregisterPage(page.get());
        if (m_pCurPage == page.get())
            m_pCurPage = nullptr;
        page.reset();
    }
}

void CMainItemDlg::UnregisterPage(const CTreePage* page)
{
    for (PageEntry* row = g_PageTable; row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (row->page == page)
            row->page = nullptr;
    }
}

CTreePage* CMainItemDlg::PageOfType(int pageType) const
{
    if (pageType == PAGE_TYPE_NO_PAGE)
        return nullptr;
    for (const PageEntry* row = g_PageTable; row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (row->pageType == pageType)
            return row->page;
    }
    return nullptr;
}

CTreePage* CMainItemDlg::PageInSlot(PageSlot slot) const
{
    return m_pages[Index(slot)].get();
}

bool CMainItemDlg::ShowsConnectionState(int pageType, unsigned state)
{
    return (state & STATE_ANY_DATA) == 0 || Contains(kNoPageTypes, pageType);
}

bool CMainItemDlg::PreTranslateKey(QObject* target, QKeyEvent* key)
{
    const int k = key->key();
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        if (!isEnabled() || !isVisible())
            return false;
        CTreePage* page = PageOfType(theApp.m_nCurPageType);
        const QWidget* focus = QApplication::focusWidget();
        if (!page || (focus && page->isAncestorOf(focus)))
            return false;
        return page->PreTranslatePageKey(target, key);
    }
    return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape;
}

bool CMainItemDlg::OnMouseWheel(QWheelEvent* event)
{
    if (!event || !isEnabled())
        return false;
    CTreePage* page = PageOfType(theApp.m_nCurPageType);
    if (!page)
        return false;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && page->isAncestorOf(focus))
        return false;
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return false;  // a sideways wheel: nothing to page
    return page->OnPageWheel(delta);
}

void CMainItemDlg::wheelEvent(QWheelEvent* event)
{
    if (OnMouseWheel(event))
        event->accept();
    else
        event->ignore();
}

void CMainItemDlg::resizeEvent(QResizeEvent* event)
{
    qnk::PageBase::resizeEvent(event);
    if (m_pFrame)
        m_pFrame->setGeometry(rect());
    if (m_pCurPage)
        m_pCurPage->setGeometry(FrameClientRect());
    update();
}

void CMainItemDlg::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect area = FrameClientRect();
    const int pageType = theApp.m_nCurPageType;
    if (ShowsConnectionState(pageType, theApp.m_dwState)) {
        // The texts are looked up only when the state changes: a key missing from the table shows
        // its message once, not on every repaint.
        const int connected = (theApp.m_dwState & STATE_CONNECTED) ? 1 : 0;
        if (connected != m_nStateTextFor) {
            m_nStateTextFor = connected;
            m_strConnectState = StringByKey(QStringLiteral("STR_MAIN_UI_TXT_CONNECT_STATE")) + QStringLiteral(" : ") +
                                StringByKey(connected ? QStringLiteral("STR_MAIN_UI_TXT_ON_LINE")
                                                      : QStringLiteral("STR_MAIN_UI_TXT_OFF_LINE"));
        }
        painter.setClipRect(area);
        painter.fillRect(area, QColor::fromRgb(kHostNoPageRgb));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(m_rcStateText, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_strConnectState);
        return;
    }
    QRegion region(area);
    for (const PageEntry* row = g_PageTable; row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (row->page && IsShown(row->page) && SharesGroupAndPage(row->pageType, pageType))
            region -= QRegion(row->page->geometry());
    }
    painter.setClipRegion(region);
    painter.fillRect(area, palette().color(QPalette::Button));
}
