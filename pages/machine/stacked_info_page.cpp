/*
 * Lays out a read-only page of label-value lines. Set-up turns the template's controls into layout
 * rows kept parallel to those controls. Each relayout lets the subclass set row visibility, stacks
 * the groups, places and shows or hides each control, fills the value controls and sets the
 * content extent. Set-up must run before any relayout, since the rows are empty until then.
 */
#include "pages/machine/stacked_info_page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

#include "app/page_helpers.h"
#include "core/app.h"
#include "core/widgets/text_table_widgets.h"

using qnk::info::LayoutRow;
using qnk::info::RowKind;

CStackedInfoPage::CStackedInfoPage(QWidget* parent) : CTreePage(parent)
{
    // No control of the page takes the focus; the page itself does, from a click or from Tab.
    setFocusPolicy(Qt::ClickFocus);
}

CStackedInfoPage::~CStackedInfoPage() = default;

// The order matters: the labels are needed by the texts and by ReadLayout's label lookup, scaling
// comes before the geometry is read, and resize uses the extent that Relayout sets.
bool CStackedInfoPage::OnInitDialog()
{
    m_labels = Labels();
    ApplyLabelTexts();
    ApplyScale();
    ReadLayout();
    LoadSettings();
    Relayout();
    // The page's own size is its content: the scroll bars start over the whole of it.
    resize(m_content);
    InitScrollBars();
    return true;
}

void CStackedInfoPage::ApplyLabelTexts()
{
    for (const InfoLabel& label : m_labels) {
        // Only labels that have a key and whose mask shares a bit with the application's variant
        // mask get a text.
        if ((label.variantMask & theApp.m_dwVariantMask) != 0 && !label.key.isEmpty())
            SetTextByKey(this, QString(label.key), label.ctrlId);
    }
}

void CStackedInfoPage::ReadLayout()
{
    std::vector<qnk::info::TemplateControl> controls;
    // Cleared so that a second read does not append to the controls of the first.
    m_rowControls.clear();
    for (QWidget* control : TemplateControls()) {
        controls.push_back({control->property("ctrlId").toInt(), control->geometry()});
        m_rowControls.push_back(control);
    }
    m_rows = qnk::info::BuildLayout(controls, [this](int id) { return qnk::info::LookUpLabel(m_labels, theApp.m_dwVariantMask, id); });
    m_contentWidth = width();  // the host later sizes the page to its frame; the content keeps this
}

void CStackedInfoPage::Relayout()
{
    // Runs before StackGroups, so the subclass's visibility is what the stacking sees.
    ApplyRowVisibility(m_rows);
    const qnk::info::Placement placement = qnk::info::StackGroups(m_rows);
    // The controls are placed where the current scroll position shows them.
    const int scrollX = Scroller().Bar(Qt::Horizontal).pos;
    const int scrollY = Scroller().Bar(Qt::Vertical).pos;
    // m_rowControls is indexed by row, which relies on it being parallel to m_rows as ReadLayout
    // built it.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        QWidget* control = m_rowControls[i];
        if (const std::optional<QRect>& rect = placement.rects[i]) {
            control->setGeometry(rect->translated(-scrollX, -scrollY));
            control->show();
        } else {
            control->hide();
        }
    }
    // Only shown label rows get values; the value controls of hidden labels keep their old texts.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].kind != RowKind::Label || !placement.rects[i])
            continue;
        const std::vector<int> valueIds = qnk::info::ValueControlIds(m_rows, i, MaxValueControls());
        if (valueIds.empty())
            continue;
        const QStringList texts = ValueTexts(m_rows[i].ctrlId, static_cast<int>(valueIds.size()));
        for (std::size_t v = 0; v < valueIds.size(); ++v)
            SetDlgItemText(valueIds[v], v < static_cast<std::size_t>(texts.size()) ? texts[static_cast<qsizetype>(v)] : QString());
    }
    // The width stays the one read at set-up; only the height follows the stacked groups.
    m_content = QSize(m_contentWidth, placement.contentHeight);
    SetContentExtent(m_content);
    update();
}

bool CStackedInfoPage::IsLineShown(int labelId) const
{
    // The first label row with this id decides; an id with no label row gives false.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].kind == RowKind::Label && m_rows[i].ctrlId == labelId)
            return IsShown(m_rowControls[i]);
    }
    return false;
}

bool CStackedInfoPage::PreTranslatePageKey(QObject* target, QKeyEvent* key)
{
    const int k = key->key();
    // Tab or Backtab with Ctrl or Alt falls through to the base handler.
    if ((k == Qt::Key_Tab || k == Qt::Key_Backtab) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool shift = k == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        QWidget* focus = QApplication::focusWidget();
        // With the focus already on the page or a child, Tab leaves for the main window's order,
        // going backward with Shift.
        if (focus && (focus == this || isAncestorOf(focus))) {
            QWidget* mainWnd = theApp.m_pMainWnd ? theApp.m_pMainWnd : window();
            MoveToNextControl(mainWnd, shift ? 0 : 1);
        } else {
            // With the focus elsewhere, the page takes it, dropping the focused control's default
            // button first.
            if (focus)
                ClearDefaultButton(focus);
            setFocus(shift ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        }
        // The focus frame is repainted, and the key is consumed in both cases.
        update();
        return true;
    }
    return CTreePage::PreTranslatePageKey(target, key);
}

void CStackedInfoPage::paintEvent(QPaintEvent* event)
{
    CTreePage::paintEvent(event);
    // The dotted frame tells that the page has the keyboard focus, open on the sides where there
    // is more to scroll to.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus))) {
        // Inside the area the scroll bars leave.
        QRect client = rect();
        const int bar = ScrollBars().Thickness();
        // A scroll bar narrows the framed area only while it exists and is shown.
        if (ScrollBars().Bar(Qt::Vertical) && IsShown(ScrollBars().Bar(Qt::Vertical)))
            client.setRight(client.right() - bar);
        if (ScrollBars().Bar(Qt::Horizontal) && IsShown(ScrollBars().Bar(Qt::Horizontal)))
            client.setBottom(client.bottom() - bar);
        QPainter painter(this);
        DrawScrollEdgeMarks(painter, Scroller(), client);
    }
}

void CStackedInfoPage::mousePressEvent(QMouseEvent* event)
{
    QWidget* focus = QApplication::focusWidget();
    // A click takes the focus only when neither the page nor a child already holds it.
    if (focus != this && !(focus && isAncestorOf(focus))) {
        if (focus)
            ClearDefaultButton(focus);
        setFocus(Qt::MouseFocusReason);
    }
    update();
    CTreePage::mousePressEvent(event);
}
