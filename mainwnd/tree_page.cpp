/*
 * Implements the shared base of the settings pages. OnInitDialog runs the set-up steps in a fixed
 * order: texts, scale, the page's own controls, loading, then the scroll bars. SaveSettings runs
 * ValidateSettings before WriteSettings, and reports the failing control through m_nFailCtrlId.
 * Key handling moves Tab into, through and out of the page and consumes Enter and Esc. Ctrl-keys
 * and the wheel drive the shared scroller. A focus change to any control inside the page scrolls
 * that control into view.
 */
#include "mainwnd/tree_page.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include "app/dlg_text_items.h"
#include "app/my_combo_box.h"
#include "app/page_helpers.h"
#include "core/app.h"

CTreePage::CTreePage(QWidget* parent) : qnk::PageBase(parent), m_scroller(this)
{
    // Whatever brings the focus to a control of the page (a key, a click, the program, the
    // window coming back to the front), the control is scrolled into view the moment it has it.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // The page is the connection's context object, so the connection ends when the page is
        // destroyed. The lambda skips focus that lands on the page itself.
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && now != this && isAncestorOf(now))
                ScrollFocusIntoView();
        });
    }
}

CTreePage::~CTreePage() = default;

QnkResult CTreePage::ValidateSettings()
{
    // The base has nothing to check, so no control is marked as failing.
    m_nFailCtrlId = -1;
    return QNK_OK;
}

QnkResult CTreePage::SaveSettings(QWidget** failingControl)
{
    const QnkResult code = ValidateSettings();
    if (code != QNK_OK) {
        // The caller may pass null when it does not need the control.
        if (failingControl)
            *failingControl = FailingControl();
        return code;
    }
    WriteSettings();
    return QNK_OK;
}

QWidget* CTreePage::FailingControl() const
{
    // -1 means no failing control. Any other value is looked up as a control id.
    return m_nFailCtrlId == -1 ? nullptr : GetDlgItem(m_nFailCtrlId);
}

std::vector<int> CTreePage::TabStopIds() const
{
    // The text table's order comes first. Otherwise the template controls are used, each read
    // through its "ctrlId" property.
    if (const DlgTextItem* rows = TextItems())
        return DlgTextItemIds(rows);
    std::vector<int> ids;
    for (const QWidget* control : TemplateControls())
        ids.push_back(control->property("ctrlId").toInt());
    return ids;
}

// Texts are applied before scaling, because scaling is measured by a text table. InitPageControls
// runs before LoadSettings, which relies on it. The bars come last, so they cover the scaled size.
bool CTreePage::OnInitDialog()
{
    ApplyTextItems();
    ApplyScale();
    InitPageControls();
    LoadSettings();
    InitScrollBars();
    return true;
}

void CTreePage::ApplyTextItems()
{
    ApplyDlgTextItems(this, TextItems(), theApp.m_dwVariantMask);
}

void CTreePage::ApplyScale()
{
    const QString key = ScaleFactorKey();
    // An empty key leaves the ratio at 1.0.
    m_dRatio = key.isEmpty() ? 1.0 : ScaleByTextTable(this, key);
}

void CTreePage::InitScrollBars()
{
    m_rcWindow = geometry();
    m_scroller.InitBars(size());
    m_bars.Create();
    // Until this flag is set, resizeEvent and SetContentExtent skip m_bars.Layout, because the
    // bars do not exist yet.
    m_barsReady = true;
}

void CTreePage::SetContentExtent(const QSize& content)
{
    m_rcWindow.setSize(content);
    m_scroller.SetContent(content);
    // Before set-up, only the extent and the scroller are updated.
    if (m_barsReady)
        m_bars.Layout();
}

bool CTreePage::PreTranslateKey(QObject* target, QKeyEvent* key)
{
    return PreTranslatePageKey(target, key);
}

bool CTreePage::PreTranslatePageKey(QObject* /*target*/, QKeyEvent* key)
{
    // An open drop-down list takes Enter and Esc itself.
    for (const QComboBox* combo : findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) {
        // Returning false leaves the key to the open list.
        if (IsDropDownListOpen(combo))
            return false;
    }
    const int k = key->key();
    // Backtab counts as Shift+Tab even when no Shift modifier is reported.
    const bool shift = (key->modifiers() & Qt::ShiftModifier) || k == Qt::Key_Backtab;
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        // Ctrl+Tab and Alt+Tab are left to others.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        QWidget* focus = QApplication::focusWidget();
        const std::vector<int> ids = TabStopIds();
        const qnk::TabStops stops = FindTabStops(this, ids);
        // Focus inside the page either moves within it or leaves it, as DecidePageTab decides.
        if (focus && isAncestorOf(focus)) {
            const qnk::PageTabMove move = qnk::DecidePageTab(stops, focus, shift);
            if (move != qnk::PageTabMove::Inside) {
                // Without a main window set on theApp, the page's top-level window takes the move.
                QWidget* mainWnd = theApp.m_pMainWnd ? theApp.m_pMainWnd : window();
                MoveToNextControl(mainWnd, move == qnk::PageTabMove::OutNext ? 1 : 0);
                return true;
            }
            return false;  // the focus moves on inside the page, which scrolls it into view
        }
        // Focus from outside the page enters at the stop chosen by the direction. If there is no
        // stop, the key is not taken.
        QWidget* entry = qnk::PageTabEntry(stops, shift);
        if (!entry)
            return false;
        if (focus)
            ClearDefaultButton(focus);
        entry->setFocus(shift ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        update();
        return true;
    }
    // These keys are consumed and return true, so nothing else handles them.
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape)
        return true;
    if (key->modifiers() & Qt::ControlModifier)
        return HandlePageScrollKey(m_scroller, k, key->modifiers() & Qt::ShiftModifier) != 0;
    return false;
}

bool CTreePage::OnPageWheel(int delta)
{
    m_scroller.HandleWheel(delta);
    return true;
}

void CTreePage::ScrollFocusIntoView()
{
    QWidget* control = QApplication::focusWidget();
    // No focus, focus on the page itself, or focus outside the page leaves the scroll as it is.
    if (!control || control == this || !isAncestorOf(control))
        return;  // a page that takes the focus itself is in view as it is
    // The whole control, not only the part of it that has the focus (a field of an address).
    while (control->parentWidget() != this)
        control = control->parentWidget();
    // The direct child's rectangle, in page coordinates.
    ScrollRectIntoView(m_scroller, QRect(control->mapTo(this, QPoint(0, 0)), control->size()));
}

void CTreePage::resizeEvent(QResizeEvent* event)
{
    qnk::PageBase::resizeEvent(event);
    // The bars are laid out again for the new size once they exist.
    if (m_barsReady)
        m_bars.Layout();
}

void CTreePage::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // A purely horizontal wheel gives a zero y delta. It is ignored, so it passes on to the
    // parent.
    if (delta == 0) {
        event->ignore();
        return;
    }
    OnPageWheel(delta);
    event->accept();
}
