#include "app/page_scroll_bars.h"

#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include "app/page_scroll.h"

namespace qnk {
namespace {

// A window's own scroll bar: it never takes the focus, and the wheel over it pages the page as
// anywhere else on the page (the bar ignores it, so it goes on to the page).
class PageBar : public QScrollBar {
public:
    PageBar(Qt::Orientation orientation, QWidget* page) : QScrollBar(orientation, page)
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

void MirrorBar(QScrollBar* bar, const ScrollBarState& state)
{
    // The bar's positions are the scroller's 0..last, its page the client extent: the thumb then
    // covers the share of the content that is in view.
    bar->setRange(state.min, LastScrollPos(state));
    bar->setPageStep(state.page);
    bar->setSingleStep(kScrollLinePixels);
    bar->setValue(state.pos);
}

}  // namespace

int ScrollCodeForSliderAction(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return -1;
    }
}

PageScrollBars::PageScrollBars(PageScroller& scroller) : m_scroller(scroller) {}

PageScrollBars::~PageScrollBars()
{
    m_scroller.onBarsChanged = nullptr;
    // The page deletes the bars after this object is gone: no action may reach it meanwhile.
    for (QScrollBar* bar : {m_horizontal, m_vertical}) {
        if (bar)
            QObject::disconnect(bar, nullptr, nullptr, nullptr);
    }
}

void PageScrollBars::Create()
{
    QWidget* page = m_scroller.Page();
    if (m_vertical || !page)
        return;
    m_horizontal = new PageBar(Qt::Horizontal, page);
    m_vertical = new PageBar(Qt::Vertical, page);
    m_corner = new QWidget(page);
    m_corner->setAutoFillBackground(true);
    m_corner->setBackgroundRole(QPalette::Button);
    for (QWidget* w : {static_cast<QWidget*>(m_horizontal), static_cast<QWidget*>(m_vertical), m_corner})
        w->hide();
    for (QScrollBar* bar : {m_horizontal, m_vertical}) {
        const Qt::Orientation orientation = bar->orientation();
        QObject::connect(bar, &QAbstractSlider::actionTriggered, bar,
                         [this, orientation](int action) { OnAction(orientation, action); });
    }
    m_scroller.onBarsChanged = [this] { Mirror(); };
    Mirror();
}

QScrollBar* PageScrollBars::Bar(Qt::Orientation bar) const
{
    return bar == Qt::Horizontal ? m_horizontal : m_vertical;
}

int PageScrollBars::Thickness() const
{
    const QWidget* probe = m_vertical ? static_cast<const QWidget*>(m_vertical) : m_scroller.Page();
    return probe ? probe->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, probe) : 0;
}

void PageScrollBars::Layout()
{
    const QWidget* page = m_scroller.Page();
    if (!page)
        return;
    const QSize content = m_scroller.BarContent(page->size(), Thickness());
    const PageClientLayout layout = ComputePageClient(content, page->size(), Thickness());
    m_scroller.UpdateRange(layout.client, content);
}

void PageScrollBars::Mirror()
{
    QWidget* page = m_scroller.Page();
    if (!m_vertical || !page)
        return;
    const ScrollBarState& horizontal = m_scroller.Bar(Qt::Horizontal);
    const ScrollBarState& vertical = m_scroller.Bar(Qt::Vertical);
    MirrorBar(m_horizontal, horizontal);
    MirrorBar(m_vertical, vertical);
    const bool showH = CanScroll(horizontal);
    const bool showV = CanScroll(vertical);
    const int t = Thickness();
    const int w = page->width();
    const int h = page->height();
    // Placed again on every change: scrolling the content moves every child of the page, the bars
    // included.
    m_vertical->setGeometry(w - t, 0, t, h - (showH ? t : 0));
    m_horizontal->setGeometry(0, h - t, w - (showV ? t : 0), t);
    m_corner->setGeometry(w - t, h - t, t, t);
    m_vertical->setVisible(showV);
    m_horizontal->setVisible(showH);
    m_corner->setVisible(showH && showV);
    // Above every control, also those a page adds or shows later.
    m_horizontal->raise();
    m_vertical->raise();
    m_corner->raise();
}

void PageScrollBars::OnAction(Qt::Orientation orientation, int action)
{
    QScrollBar* bar = Bar(orientation);
    const int code = ScrollCodeForSliderAction(action);
    if (code >= 0)
        ScrollPage(m_scroller, orientation, code, bar->sliderPosition());
    // The bar ends where the scroller is, whatever it worked out for the action itself.
    bar->setSliderPosition(m_scroller.Bar(orientation).pos);
}

}  // namespace qnk
