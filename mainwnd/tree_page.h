#pragma once
// The contract every page of the page host keeps, and what all tree pages share: the text table,
// the scale factor, the scroll bars with their wheel and Ctrl-key scrolling, and Tab walking into,
// through and out of the page.
//
//   class CAutoRedialDlg : public CTreePage {
//   public:
//       CAutoRedialDlg() { SetupTemplate(m_ui); }
//       void LoadSettings() override;                    // controls from the setting tables
//       QnkResult ValidateSettings() override;           // 0, or a code with m_nFailCtrlId set
//   protected:
//       const DlgTextItem* TextItems() const override { return g_AutoRedialText; }
//       QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_..."); }
//       void InitPageControls() override;                // limits, masks (before LoadSettings)
//       void WriteSettings() override;                   // every item to the setting tables
//   private:
//       Ui::AutoRedialDlg m_ui;
//   };
//
// The host creates the page (Create(host)), which runs OnInitDialog: texts, scaling, the page's own
// set-up, LoadSettings, then the scroll bars over the scaled size. A page whose set-up differs
// overrides OnInitDialog and calls the pieces (ApplyTextItems, ApplyScale, InitScrollBars).
// What only some pages do is a role of its own (mainwnd/tree_page_roles.h), not a virtual here.
#include <QRect>
#include <QString>
#include <vector>

#include "app/page_scroll.h"
#include "app/page_scroll_bars.h"
#include "core/result_codes.h"
#include "model/dialog_rows.h"
#include "platform/widgets/page_base.h"

class QKeyEvent;
class QResizeEvent;
class QWheelEvent;

class CTreePage : public qnk::PageBase {
    Q_OBJECT

public:
    explicit CTreePage(QWidget* parent = nullptr);
    ~CTreePage() override;

    // Fills the controls from the setting tables; every edit not yet stored is overwritten.
    virtual void LoadSettings() {}
    // Checks the controls: 0, or a result code with the failing control's id in m_nFailCtrlId.
    // The base checks nothing.
    virtual QnkResult ValidateSettings();
    // Validates first; on a code stores nothing, sets *failingControl (when asked, i.e. not null)
    // to the control of m_nFailCtrlId (null for -1) and returns the code. Else WriteSettings and 0.
    virtual QnkResult SaveSettings(QWidget** failingControl);
    // Lays the page out again for new data from the device: the main window calls it after a
    // download on the pages whose rows depend on what the device has (counter, configuration,
    // paper). A page whose height changes with it tells SetContentExtent. The base does nothing.
    virtual void Relayout() {}

    // The control of m_nFailCtrlId, or null.
    QWidget* FailingControl() const;

    // The page's key handling (PreTranslateMessage without the accelerators): Tab and Shift+Tab
    // into, through and out of the page, Enter and Esc consumed, Ctrl+keys scroll. True consumes.
    // The host calls it for a Tab that comes from outside the page. A page without tab stops of
    // its own may take the focus itself instead.
    virtual bool PreTranslatePageKey(QObject* target, QKeyEvent* key);
    // The shared wheel handler: one page up (left) for a positive delta, else one page down
    // (right), on the vertical bar while it is shown, else on the horizontal bar; true.
    bool OnPageWheel(int delta);

    qnk::PageScroller& Scroller() { return m_scroller; }
    const qnk::PageScroller& Scroller() const { return m_scroller; }
    // The bars on screen (they exist once the page is set up).
    const qnk::PageScrollBars& ScrollBars() const { return m_bars; }
    // The page's window rectangle after set-up (its content extent at scale).
    QRect SavedWindowRect() const { return m_rcWindow; }
    double ScaleRatio() const { return m_dRatio; }

    int m_nFailCtrlId = -1;

protected:
    // The page's text table (ended by ctrlId -1), or null; also its Tab-stop order.
    virtual const DlgTextItem* TextItems() const { return nullptr; }
    // "STR_RATIO_TREE_" + the node's name; empty: the page is not scaled.
    virtual QString ScaleFactorKey() const { return {}; }
    // Limits, masks and other set-up that LoadSettings relies on.
    virtual void InitPageControls() {}
    // Writes every item; only reached after a successful validation.
    virtual void WriteSettings() {}
    // The controls Tab walks, in order: the text table's, else the template's.
    virtual std::vector<int> TabStopIds() const;

    bool OnInitDialog() override;
    void ApplyTextItems();
    void ApplyScale();
    void InitScrollBars();
    // The content's new extent after the page laid itself out again; bars and ranges follow.
    void SetContentExtent(const QSize& content);

    bool PreTranslateKey(QObject* target, QKeyEvent* key) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ScrollFocusIntoView();

    qnk::PageScroller m_scroller;
    qnk::PageScrollBars m_bars{m_scroller};
    QRect m_rcWindow;
    double m_dRatio = 1.0;
    bool m_barsReady = false;
};
