/*
 * Shows the tree pages inside one child window, keeping each page in m_pages by slot and also
 * writing it into its row of the shared g_PageTable, so that walks over the table (show, size,
 * paint, unregister) find it. A page is either made at once (CreatePage) or only marked due in
 * m_due (AddDuePages). MakeIfDue turns a due mark into a made page at first need, and is reached
 * from ShowCurrentPage, PageOfType, PageInSlot, LoadAllPages and StoreAllPages. Set-up failures
 * are gathered in m_nInitResult rather than returned. DestroyPages clears the due marks and the
 * table rows before releasing each page.
 */
#include "mainwnd/main_item_dlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QWheelEvent>

#include "app/page_helpers.h"
#include "app/page_scroll.h"
#include "core/app.h"
#include "core/text_table.h"
#include "mainwnd/tree_page.h"
#include "mainwnd/tree_page_registry.h"
#include "mainwnd/tree_page_roles.h"
#include "model/page_types.h"
#include "ui_main_item_dlg.h"

namespace {

// Gives the one position a slot has in both m_pages and m_due, so the two arrays stay parallel.
std::size_t Index(PageSlot slot)
{
    return static_cast<std::size_t>(slot);
}

// The group byte and at least one page bit in common.
bool SharesGroupAndPage(int a, int b)
{
    // The AND of both values must keep some bit inside PAGE_BITS_MASK, so a type with no bits in
    // the mask matches nothing, not even itself.
    return (a & 0xFF000000) == (b & 0xFF000000) && (a & b & PAGE_BITS_MASK) != 0;
}

}  // namespace

CMainItemDlg::CMainItemDlg(QWidget* parent) : qnk::PageBase(parent), m_ui(std::make_unique<Ui::MainItemDlg>())
{
    SetupTemplate(*m_ui);
}

CMainItemDlg::~CMainItemDlg()
{
    // Runs before the members are destroyed, so every g_PageTable row that points at a page is
    // cleared while the page still exists; otherwise the global rows would keep pointers to freed
    // pages.
    DestroyPages();
}

bool CMainItemDlg::OnInitDialog()
{
    // Without the placeholder, m_rcStateText stays a default QRect and the state text has no place
    // to go.
    if (QWidget* placeholder = GetDlgItem(IDC_HOST_STATE_TEXT)) {
        placeholder->hide();
        m_rcStateText = placeholder->geometry();
    }
    // The information pages are made when first shown or loaded: most starts show neither
    // before a download, and making them costs a good part of the window's start.
    m_nInitResult = AddDuePages(PageCreation::AtSetUp) ? QNK_OK : E_WINDOW_SETUP;
    // A missing frame records the error but set-up goes on; FrameClientRect then falls back to the
    // whole host rectangle.
    m_pFrame = GetDlgItem(IDC_HOST_FRAME);
    if (!m_pFrame)
        m_nInitResult = E_WINDOW_SETUP;
    // Makes the current page now if it is only due, and returns true even with an error in
    // m_nInitResult, which callers read through InitResult.
    ShowCurrentPage();
    return true;
}

bool CMainItemDlg::CreatePage(PageSlot slot)
{
    std::unique_ptr<CTreePage>& held = m_pages[Index(slot)];
    // The mark is cleared before any failure, so a slot whose creation fails is not retried on the
    // next MakeIfDue.
    m_due[Index(slot)] = false;
    if (held)
        return true;
    // A slot without a row in the page table, or a type without a factory (null page), makes
    // nothing and returns false.
    const std::size_t row = PageTableRowOfSlot(slot);
    if (row >= kPageTableRows)
        return false;
    std::unique_ptr<CTreePage> page = MakeTreePage(PageTypeOfSlot(slot), {.ipsecLists = m_pIpsecLists});
    if (!page)
        return false;
    page->Create(this);
    // The table takes the raw pointer before the unique_ptr is moved into m_pages; moving the
    // unique_ptr does not move the page, so the row stays valid.
    g_PageTable[row].page = page.get();
    page->raise();
    // held is still empty here, so the new page is linked to every page made before it but never
    // to itself.
    for (const std::unique_ptr<CTreePage>& other : m_pages) {
        if (other)
            LinkTreePages(*page, *other);
    }
    held = std::move(page);
    return true;
}

bool CMainItemDlg::CreatePages(PageCreation creation)
{
    for (PageSlot slot : SlotsCreated(creation)) {
        if (!CreatePage(slot))
            return false;
    }
    return true;
}

bool CMainItemDlg::AddDuePages(PageCreation creation)
{
    // A slot already made is skipped. The loop stops at the first slot with no row or no factory,
    // so the earlier slots keep their marks and the later ones get none, as CreatePages would
    // stop.
    for (PageSlot slot : SlotsCreated(creation)) {
        if (m_pages[Index(slot)])
            continue;
        if (PageTableRowOfSlot(slot) >= kPageTableRows || !HasTreePageFactory(PageTypeOfSlot(slot)))
            return false;
        m_due[Index(slot)] = true;
    }
    return true;
}

void CMainItemDlg::MakeIfDue(PageSlot slot)
{
    // Returns at once for None, for a slot that is not due, and when CreatePage succeeds; only a
    // failed make goes on below.
    if (slot == PageSlot::None || !m_due[Index(slot)] || CreatePage(slot))
        return;
    m_nInitResult = E_WINDOW_SETUP;
    const std::size_t row = PageTableRowOfSlot(slot);
    // PageDescriptors() is indexed by the same row as g_PageTable, as PageOfType also relies on.
    const PageCreation kind = PageDescriptors()[row].creation;
    bool after = false;
    // after turns true at the failing slot and stays true. For a kind with slots A, B, C where B
    // fails, B and C lose their marks and A keeps its mark.
    for (PageSlot later : SlotsCreated(kind)) {
        after = after || later == slot;
        if (after)
            m_due[Index(later)] = false;
    }
}

void CMainItemDlg::MakeEveryDuePage()
{
    // A failure part-way clears the later marks of its kind, so those slots are skipped here
    // instead of being tried again.
    for (const PageDescriptor& d : PageDescriptors())
        MakeIfDue(d.slot);
}

void CMainItemDlg::CreateSettingsPages()
{
    if (!CreatePages(PageCreation::ServiceMan))
        m_nInitResult = E_WINDOW_SETUP;
    // Hides every made page in the table, information pages included; the walk relies on the
    // closing row whose type is PAGE_TYPE_NO_PAGE.
    for (PageEntry* row = g_PageTable.data(); row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (row->page)
            row->page->hide();
    }
}

void CMainItemDlg::AddSettingsPages()
{
    if (!AddDuePages(PageCreation::ServiceMan))
        m_nInitResult = E_WINDOW_SETUP;
}

void CMainItemDlg::ShowCurrentPage()
{
    // The current page is made before the walk, so its row already holds it when the walk looks
    // for it.
    if (const PageDescriptor* current = DescriptorOfType(theApp.m_nCurPageType))
        MakeIfDue(current->slot);
    for (PageEntry* row = g_PageTable.data(); row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (!row->page)
            continue;
        // When no row matches, m_pCurPage keeps its earlier value; when several match, the last
        // one wins.
        if (row->pageType == theApp.m_nCurPageType) {
            row->page->show();
            m_pCurPage = row->page;
        } else {
            row->page->hide();
        }
    }
    // Without data, paintEvent draws the connection state instead, so the pages are not sized.
    if (theApp.m_dwState & STATE_ANY_DATA)
        SizePages();
    update();
}

QRect CMainItemDlg::FrameClientRect() const
{
    if (!m_pFrame)
        return rect();
    // contentsRect is in the frame's coordinates; its top-left is mapped into the host. A frame at
    // (10,20) with a 1-pixel border gives a rectangle starting at (11,21).
    const QRect client = m_pFrame->contentsRect();
    return QRect(m_pFrame->mapTo(this, client.topLeft()), client.size());
}

void CMainItemDlg::SizePages()
{
    const QRect area = FrameClientRect();
    // Hidden pages keep their old geometry until they are shown and sized again.
    for (PageEntry* row = g_PageTable.data(); row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (row->page && IsShown(row->page))
            row->page->setGeometry(area);
    }
    g_nPageScrollX = 0;
    g_nPageScrollY = 0;
}

void CMainItemDlg::LoadAllPages()
{
    for (PageSlot slot : SlotsInLoadOrder()) {
        if (m_due[Index(slot)]) {
            // An information page stores nothing, so it may wait until it is first shown and fill
            // itself then. A settings page is made now: every store after the load then starts
            // from the values of this one load.
            if (PageDescriptors()[PageTableRowOfSlot(slot)].creation == PageCreation::ServiceMan)
                MakeIfDue(slot);  // a page made now has just filled itself
            continue;
        }
        // A slot that is neither due nor made is skipped; made pages load in SlotsInLoadOrder.
        if (CTreePage* page = m_pages[Index(slot)].get())
            page->LoadSettings();
    }
}

void CMainItemDlg::RelayoutPage(int pageType)
{
    // Reads m_pages directly rather than through PageInSlot, so a relayout never makes a due page.
    const PageDescriptor* descriptor = DescriptorOfType(pageType);
    if (!descriptor || descriptor->slot == PageSlot::None)
        return;
    // A due page lays itself out from the data it finds when it is made.
    if (CTreePage* page = m_pages[Index(descriptor->slot)].get())
        page->Relayout();
}

void CMainItemDlg::StoreAllPages()
{
    // Every page is made before any stores, so each fills itself from the tables as they were.
    MakeEveryDuePage();
    for (PageSlot slot : SlotsInStoreOrder()) {
        if (CTreePage* page = m_pages[Index(slot)].get()) {
            page->SaveSettings(nullptr);
            // Only pages that also derive from StoredByStoreAllListener are told; each page is
            // saved with no failing-control output.
            if (auto* listener = dynamic_cast<StoredByStoreAllListener*>(page))
                listener->OnStoredByStoreAll();
        }
    }
}

QnkResult CMainItemDlg::StorePage(QWidget** failingControl, int pageType)
{
    // Cleared first, so the caller sees null on every early return.
    if (failingControl)
        *failingControl = nullptr;
    const PageDescriptor* descriptor = DescriptorOfType(pageType);
    if (!descriptor || descriptor->creation != PageCreation::ServiceMan)
        return QNK_OK;
    // PageOfType makes a settings page that is only due, so that page is made and then saved.
    CTreePage* page = PageOfType(pageType);
    if (!page)
        return QNK_OK;
    return page->SaveSettings(failingControl);
}

void CMainItemDlg::FocusErrorControl(QWidget* failingControl)
{
    // Works on the current page type, whichever page the failing control belongs to.
    const int pageType = theApp.m_nCurPageType;
    CTreePage* page = PageOfType(pageType);
    const PageDescriptor* descriptor = DescriptorOfType(pageType);
    if (!page || !descriptor || !descriptor->focusOnError)
        return;
    if (!failingControl) {
        page->setFocus(Qt::OtherFocusReason);
        return;
    }
    // For address pages, a FailingField of -1 means no field is known, and the page itself takes
    // the focus.
    if (auto* address = dynamic_cast<AddressFieldFocus*>(page)) {
        const int field = address->FailingField();
        if (field != -1)
            address->FocusAddressField(failingControl, field);
        else
            page->setFocus(Qt::OtherFocusReason);
        return;
    }
    FocusWithTextSelected(failingControl);
}

void CMainItemDlg::DestroyPages()
{
    // Cleared first, so no PageInSlot during teardown makes a page again.
    m_due.fill(false);
    for (std::unique_ptr<CTreePage>& page : m_pages) {
        if (!page)
            continue;
        UnregisterPage(page.get());
        // Clearing m_pCurPage keeps resizeEvent from touching a destroyed page.
        if (m_pCurPage == page.get())
            m_pCurPage = nullptr;
        page.reset();
    }
}

void CMainItemDlg::UnregisterPage(const CTreePage* page)
{
    // Clears every row that points at the page, not only the first.
    for (PageEntry* row = g_PageTable.data(); row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (row->page == page)
            row->page = nullptr;
    }
}

CTreePage* CMainItemDlg::PageOfType(int pageType) const
{
    if (pageType == PAGE_TYPE_NO_PAGE)
        return nullptr;
    for (std::size_t row = 0; g_PageTable[row].pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (g_PageTable[row].pageType != pageType)
            continue;
        // The result is not used: the call only makes a due page, and the answer is then read from
        // the table row.
        PageInSlot(PageDescriptors()[row].slot);  // makes it when it is due
        return g_PageTable[row].page;
    }
    return nullptr;
}

CTreePage* CMainItemDlg::PageInSlot(PageSlot slot) const
{
    if (slot == PageSlot::None)
        return nullptr;
    // Making a due page does not change which pages the host has, only whether its window exists.
    if (m_due[Index(slot)])
        const_cast<CMainItemDlg*>(this)->MakeIfDue(slot);
    // const_cast lets this const lookup make a due page.
    return m_pages[Index(slot)].get();
}

bool CMainItemDlg::ShowsConnectionState(int pageType, unsigned state)
{
    // Any state without STATE_ANY_DATA bits shows the state, whatever the type; with data, only a
    // node type without a page does.
    return (state & STATE_ANY_DATA) == 0 || IsNodeWithoutPage(pageType);
}

bool CMainItemDlg::PreTranslateKey(QObject* target, QKeyEvent* key)
{
    const int k = key->key();
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        // A disabled or hidden host lets every Tab pass, as does a focus already inside the
        // current page.
        if (!isEnabled() || !isVisible())
            return false;
        CTreePage* page = PageOfType(theApp.m_nCurPageType);
        const QWidget* focus = QApplication::focusWidget();
        if (!page || (focus && page->isAncestorOf(focus)))
            return false;
        return page->PreTranslatePageKey(target, key);
    }
    // Return, Enter and Escape are consumed even when the host is disabled; every other key
    // passes.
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
    // A control focused inside the page keeps its own wheel handling.
    if (focus && page->isAncestorOf(focus))
        return false;
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return false;  // a sideways wheel: nothing to page
    return page->OnPageWheel(delta);
}

void CMainItemDlg::wheelEvent(QWheelEvent* event)
{
    // An ignored event goes on to the parent widget, as Qt propagates ignored wheel events.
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
    // Only the current page follows the resize; the others are sized by SizePages when shown.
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
        // m_nStateTextFor starts at -1, so the first paint always builds the text.
        if (connected != m_nStateTextFor) {
            m_nStateTextFor = connected;
            m_strConnectState = StringByKey(QStringLiteral("STR_MAIN_UI_TXT_CONNECT_STATE")) + QStringLiteral(" : ") +
                                StringByKey(connected ? QStringLiteral("STR_MAIN_UI_TXT_ON_LINE")
                                                      : QStringLiteral("STR_MAIN_UI_TXT_OFF_LINE"));
        }
        painter.setClipRect(area);
        painter.fillRect(area, QColor::fromRgb(kHostNoPageRgb));
        painter.setPen(QColor::fromRgb(kHostNoPageTextRgb));
        painter.drawText(m_rcStateText, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_strConnectState);
        return;
    }
    // The fill covers the frame area minus the shown pages that share the current type's group and
    // a page bit, so it never paints over those pages.
    QRegion region(area);
    for (const PageEntry* row = g_PageTable.data(); row->pageType != PAGE_TYPE_NO_PAGE; ++row) {
        if (row->page && IsShown(row->page) && SharesGroupAndPage(row->pageType, pageType))
            region -= QRegion(row->page->geometry());
    }
    painter.setClipRegion(region);
    painter.fillRect(area, palette().color(QPalette::Button));
}
