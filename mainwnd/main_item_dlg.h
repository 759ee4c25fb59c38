#pragma once
// The page host: the child window of the main window in which every tree page is shown. It owns
// the page objects, creates their windows (the two information pages at set-up, the settings
// pages once service-man mode has them), shows the page of theApp.m_nCurPageType, loads all pages
// from the setting tables, validates and stores one page or all, and focuses a failing control.
//
// A page the host has may be due rather than made: its window is made the first time anything asks
// for it (shown, PageOfType, PageInSlot) and, for all due pages at once, by StoreAllPages
// (LoadAllPages makes the due settings pages and leaves the information pages due). A page made
// late fills itself from the setting tables as they stand then, which is what a load of all pages
// would have given it; so what every page shows, loads and stores is the same as if it had been
// made at once, and entering service-man mode stays within a frame.
//
// The main window creates it as a child (Create(mainWnd)), shows it, and calls the operations
// below; it also hands it Tab keys (PreTranslateKey) and wheel events (OnMouseWheel).
#include <QRect>
#include <QString>
#include <array>
#include <memory>

#include "core/result_codes.h"
#include "mainwnd/page_descriptors.h"
#include "platform/widgets/page_base.h"

class CTreePage;
struct IpsecLists;
class QKeyEvent;
class QPaintEvent;
class QResizeEvent;
class QWheelEvent;

namespace Ui {
class MainItemDlg;
}

inline constexpr int IDC_HOST_STATE_TEXT = 1830;  // hidden placeholder: where the state text goes
inline constexpr int IDC_HOST_FRAME = 1831;       // the frame whose client area every page fills

// The light yellow of the host without a page (COLORREF 0xC8FFFF: red and green 0xFF, blue 0xC8),
// and the text on it: fixed with it, since the desktop's text colour may be as light as the fill.
inline constexpr unsigned kHostNoPageRgb = 0xFFFFC8;
inline constexpr unsigned kHostNoPageTextRgb = 0x000000;

class CMainItemDlg : public qnk::PageBase {
    Q_OBJECT

public:
    explicit CMainItemDlg(QWidget* parent = nullptr);
    ~CMainItemDlg() override;

    // 0, or 0x80020200 when a page window could not be created (or the frame is missing).
    QnkResult InitResult() const { return m_nInitResult; }
    // Creates the 22 settings pages in their order, each only while every earlier one succeeded;
    // a page that exists is not created again. Every settings page ends hidden.
    void CreateSettingsPages();
    // The 22 settings pages become the host's, due: each is made when first asked for. The pages
    // due are those CreateSettingsPages would create, and InitResult says the same.
    void AddSettingsPages();
    // Shows the page of theApp.m_nCurPageType (it becomes m_pCurPage), hides every other; with
    // data present, SizePages.
    void ShowCurrentPage();
    // Every shown page takes the frame's client area; the shared scroll totals become 0.
    void SizePages();
    // Fills every page from the setting tables (the counter page excepted); a due settings page is
    // made in its place in the order, which fills it, and a due information page stays due.
    void LoadAllPages();
    // The page of pageType lays itself out again for new data, when it has been made.
    void RelayoutPage(int pageType);
    // Makes every due page, then stores every settings page; a page that fails validation stores
    // nothing.
    void StoreAllPages();
    // Stores the page of pageType when it is a settings page: its code and failing control; 0
    // without a call for any other type, and for a page that was never created.
    QnkResult StorePage(QWidget** failingControl, int pageType);
    // Focuses the failing control (text selected) on the nine pages that do that.
    void FocusErrorControl(QWidget* failingControl);
    // Destroys every created page, in member order; no page is due after it.
    virtual void DestroyPages();

    // PreTranslateMessage: a Tab from outside the current page goes to the page's own handling;
    // Enter and Esc are swallowed. True consumes the key.
    bool PreTranslateKey(QObject* target, QKeyEvent* key) override;
    // The wheel, when the current page exists and the focus is outside it, scrolls the page:
    // true. False: default handling.
    bool OnMouseWheel(QWheelEvent* event);

    // The page of the type, made now when it is due; null when the host has none (the page
    // table's first row of that type).
    CTreePage* PageOfType(int pageType) const;
    // The page object of a slot, made now when it is due (null when the host has none).
    CTreePage* PageInSlot(PageSlot slot) const;
    // The frame's client area in host coordinates.
    QRect FrameClientRect() const;
    // True when the host shows the connection state instead of a page.
    static bool ShowsConnectionState(int pageType, unsigned state);

    // The IPsec lists its pages edit (the main window's link), null while none is given.
    void SetIpsecLists(IpsecLists* lists) { m_pIpsecLists = lists; }

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Creates the slot's page as a child, registered in the page table and linked to every page
    // created before it (LinkTreePages); false when it has none. A due page is due no more.
    bool CreatePage(PageSlot slot);
    // Creates the pages of one kind in table order, each only while every earlier one succeeded.
    bool CreatePages(PageCreation creation);
    // Marks the pages of one kind due, in table order, each only while every earlier one has a
    // page to make; false when one has none.
    bool AddDuePages(PageCreation creation);
    // Makes the slot's page when it is due; a page that fails to be made takes every later due
    // page of its kind with it and sets InitResult, as creating them in order would.
    void MakeIfDue(PageSlot slot);
    void MakeEveryDuePage();
    void UnregisterPage(const CTreePage* page);

    std::unique_ptr<Ui::MainItemDlg> m_ui;
    QnkResult m_nInitResult = 0;
    QWidget* m_pFrame = nullptr;
    // The page last shown: it keeps the frame's client area as the host is resized, shown or not.
    CTreePage* m_pCurPage = nullptr;
    QRect m_rcStateText;  // where the placeholder control was: the connection state is drawn there
    QString m_strConnectState;
    int m_nStateTextFor = -1;  // the connected flag m_strConnectState was built for
    std::array<std::unique_ptr<CTreePage>, kPageSlotCount> m_pages;
    std::array<bool, kPageSlotCount> m_due{};
    IpsecLists* m_pIpsecLists = nullptr;
};
