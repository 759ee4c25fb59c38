// Which controls show on which page, where everything goes in the client area, and the window's
// own painting and sizing.
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include "app/page_helpers.h"
#include "app/wait_cursor.h"
#include "app/window_table_state.h"
#include "core/app.h"
#include "mainwnd/main_dlg.h"
#include "mainwnd/main_dlg_overrides.h"
#include "model/page_types.h"
#include "model/window_tables.h"
#include "platform/widgets/list_refill.h"

namespace {

// Page types in this closed range are dial pages. IsDialPage tests both ends inclusively, and page
// type 0 (no page) is outside it.
constexpr int kFirstDialPage = 0x1000001;
constexpr int kLastDialPage = 0x1FFFFFF;
// Only speed-dial numbers 1 to this value can show the group list. For example, speed dial 221
// leaves it hidden.
constexpr int kLastFaxEmailNumber = 220;

bool IsDialPage(int pageType) { return pageType >= kFirstDialPage && pageType <= kLastDialPage; }

}  // namespace

// A positive value replaces the primary screen's resolution in ScreenDpi or ScreenDpiY. Zero or
// less falls through to the screen.
int g_screenDpiXOverride = 0;
int g_screenDpiYOverride = 0;

// Takes the override when it is positive, otherwise the primary screen's logical DPI truncated to
// an int, and 96 when there is no screen.
int CQNKDlg::ScreenDpi()
{
    if (g_screenDpiXOverride > 0)
        return g_screenDpiXOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(screen->logicalDotsPerInchX()) : 96;
}

int CQNKDlg::ScreenDpiY()
{
    if (g_screenDpiYOverride > 0)
        return g_screenDpiYOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

// Measures the columns from the rows, the tree width, the caption's text width and the DPI. It
// copies each measured rectangle back into the layout row with the same id and mirrors the column
// widths into the members. The minimum size is then scaled by the horizontal and vertical DPI.
void CQNKDlg::ApplyColumnWidths(std::vector<qnk::LayoutControl>& rows)
{
    // Stays 0 when the caption row is missing or has no control.
    int captionWidth = 0;
    if (const DialRegLayoutItem* caption = FindDialRegLayoutRow(qnk::kPathCaptionId); caption && caption->control)
        captionWidth = QFontMetrics(caption->control->font()).horizontalAdvance(caption->text);
    m_columns = qnk::MeasureLayoutColumns(rows, CalcTreeWidth(), captionWidth, ScreenDpi());
    for (const qnk::LayoutControl& measured : rows) {
        if (DialRegLayoutItem* row = FindDialRegLayoutRow(measured.controlId))
            row->rect = measured.rect;
    }
    m_nLeftWidth = m_columns.leftWidth;
    m_nRightWidth = m_columns.rightWidth;
    m_nLabelWidth = m_columns.labelWidth;
    m_nMinWidth = m_columns.minWidth;
    setMinimumSize(qnk::ScaleByDpiValue(m_nMinWidth, ScreenDpi()), qnk::ScaleByDpiValue(m_nMinHeight, ScreenDpiY()));
    if (width() < m_nMinWidth)
        resize(m_nMinWidth, height());
}

void CQNKDlg::OnSysColorChange()
{
    // Before set-up has measured anything there is nothing to measure again; and the rebuild
    // itself must not start another one.
    if (!m_bLayoutReady || m_bRestyling)
        return;
    // Set before the rebuild, so a call triggered by the rebuild returns at the guard above.
    // Cleared only at the end.
    m_bRestyling = true;
    // The rows hold the rectangles measuring left relative to the tree and the middle column:
    // measuring them again changes only what the new font changes (tree and caption widths).
    std::vector<qnk::LayoutControl> rows;
    // Rows with id 0 or without a control are not measured again.
    for (const DialRegLayoutItem& row : DialRegLayoutRows()) {
        if (row.controlId != 0 && row.control)
            rows.push_back({row.controlId, row.anchor, row.stretch, row.rect});
    }
    ApplyColumnWidths(rows);
    RecalcLayout();
    // The old images are freed first, so the rebuild sizes them for the new metrics.
    FreeButtonImages();
    BuildButtonImagesUntilTheyFit();
    ApplyKeyboardCues(m_bCuesShown);
    // The three tree views repaint their viewports, because they do not repaint fully on a parent
    // update.
    for (QTreeWidget* view : {m_pTree, m_pDialList, m_pGroupList}) {
        if (view)
            view->viewport()->update();
    }
    update();
    m_bRestyling = false;
}

// The area below the menu bar. The height is clamped to 0 when the window is shorter than the
// menu.
QRect CQNKDlg::ClientRect() const
{
    const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    return QRect(0, menuHeight, width(), std::max(0, height() - menuHeight));
}

// Before CreateToolBar finishes this is 0, so the layout reserves no toolbar row.
int CQNKDlg::ToolbarHeight() const
{
    return m_bToolbarCreated ? m_toolBar.sizeHint().height() : 0;
}

// Places the separator lines above and below the toolbar, skipping any line control that does not
// exist. Returns the y where content starts.
int CQNKDlg::PlaceToolbarRow(const QRect& client)
{
    const qnk::ToolbarPlacement bar = qnk::PlaceToolbar(client.top(), client.width(), ToolbarHeight());
    if (QWidget* line = GetDlgItem(qnk::kToolbarUpperLineId))
        line->setGeometry(bar.upperLine);
    m_toolBar.setGeometry(bar.toolbar);
    if (QWidget* line = GetDlgItem(qnk::kToolbarLowerLineId))
        line->setGeometry(bar.lowerLine);
    return bar.contentTop;
}

// The group list shows only with a current tree item, a non-empty dial list, and a caret that is a
// speed dial 1..220 or a group with a nonzero number.
void CQNKDlg::UpdateControlVisibility()
{
    int groupListCommand = SW_HIDE_CMD;
    const int caret = CaretItemData();
    if (m_pTree && m_pTree->currentItem() && m_pDialList && m_pDialList->topLevelItemCount() > 0) {
        const int kind = DialItemKind(caret);
        const int number = DialItemNumber(caret);
        if ((kind == DIAL_ITEM_SPEED_DIAL && number >= 1 && number <= kLastFaxEmailNumber) ||
            (kind == DIAL_ITEM_GROUP && number != 0))
            groupListCommand = SW_SHOW_CMD;
    }
    // Without any data the window falls back to no page and no selection. Type 0 is not a dial
    // page, so the page host is shown.
    if ((theApp.m_dwState & STATE_ANY_DATA) == 0) {
        theApp.m_nCurPageType = 0;
        theApp.m_nLastTreeItem = 0;
        ClearTreeSelection();
    }
    const bool dialPage = IsDialPage(theApp.m_nCurPageType);
    for (DialRegLayoutItem& row : DialRegLayoutRows()) {
        if (!row.control)
            continue;
        row.showCommand = DialLayoutShowCommand(row, groupListCommand);
        const bool show = row.showCommand == SW_SHOW_CMD;
        row.control->setVisible(show);
        // Off dial pages, enabled follows visible.
        if (!dialPage)
            row.control->setEnabled(show);  // on dial pages the dial panel enables its controls
    }
    // On dial pages the dial controls take the page host's place.
    m_pageHost.setVisible(!dialPage);
}

void CQNKDlg::RecalcLayout()
{
    // Resize events before set-up completes, or before the three lists and the toolbar exist, do
    // nothing.
    if (!m_bLayoutReady || !m_pTree || !m_pDialList || !m_pGroupList || !m_bToolbarCreated)
        return;
    const QRect client = ClientRect();
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), client.top());
    const int contentTop = PlaceToolbarRow(client);
    // The content area runs from below the toolbar row to the client bottom, with its height
    // clamped to 0.
    const QRect content(client.left(), contentTop, client.width(),
                        std::max(0, client.top() + client.height() - contentTop));
    const int dpi = ScreenDpi();
    for (const DialRegLayoutItem& row : DialRegLayoutRows()) {
        if (!row.control)
            continue;
        row.control->setGeometry(
            qnk::PlaceLayoutControl({row.controlId, row.anchor, row.stretch, row.rect}, m_columns, content, dpi));
        if (row.controlId == qnk::kPathTextId)
            row.control->update();
    }
    // The page host's rectangle also depends on whether any data is loaded.
    m_pageHost.setGeometry(qnk::PlacePageHost(m_columns, content, (theApp.m_dwState & STATE_ANY_DATA) != 0));
}

void CQNKDlg::ShowCurrentPage()
{
    UpdateControlVisibility();
    // Visibility is settled first. Then, on dial pages, the dial list is emptied and its columns
    // and rows are rebuilt before the page host shows its page.
    if (IsDialPage(theApp.m_nCurPageType) && m_pDialList) {
        qnk::ClearListForRefill(m_pDialList);
        m_dialPanel->SetupDialListColumns();
        m_dialPanel->FillDialList();
    }
    m_pageHost.ShowCurrentPage();
    update();
}

void CQNKDlg::paintEvent(QPaintEvent*)
{
    // The button face behind the controls; the controls, the lines and the page host paint
    // themselves over it.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // The flag queues the preparation once, on the first paint only. The zero-delay timer runs it
    // once control returns to the event loop.
    if (!m_bWaitCursorPrepared) {
        m_bWaitCursorPrepared = true;
        QTimer::singleShot(0, this, [] { PrepareWaitCursor(); });  // after this first frame is out
    }
}

void CQNKDlg::resizeEvent(QResizeEvent* event)
{
    DialogBase::resizeEvent(event);
    RecalcLayout();
}

void CQNKDlg::wheelEvent(QWheelEvent* event)
{
    // A wheel turned over the window's own background, while no other modal window is up:
    // over the page host it scrolls the current page.
    const QWidget* modal = QApplication::activeModalWidget();
    // This window being the active modal widget does not count as another modal.
    const bool otherModal = modal && modal != this;
    // The event is consumed only when the host is enabled, shown, under the pointer and its
    // OnMouseWheel reports handling. Every other case goes to the base class.
    if (!otherModal && m_pageHost.isEnabled() && !m_pageHost.isHidden() &&
        m_pageHost.geometry().contains(event->position().toPoint()) && m_pageHost.OnMouseWheel(event)) {
        event->accept();
        return;
    }
    DialogBase::wheelEvent(event);
}
