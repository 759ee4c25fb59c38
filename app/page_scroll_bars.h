#pragma once
// The two scroll bars of a page, at its right and bottom edges over its controls. The page's
// PageScroller holds range, page and position; the bars only show them, and every user action on
// a bar (arrows, page areas, dragging the thumb, the bar's menu) goes back through ScrollPage, so
// that the content and the shared totals move with it. A bar shows only while its content does
// not fit; with both shown, the corner between them is blank.
//
//   PageScrollBars bars(scroller);   // scroller already attached to the page
//   bars.Create();                   // once the page's controls exist
//   bars.Layout();                   // whenever the page's size or content extent changes
#include <Qt>

class QScrollBar;
class QWidget;

namespace qnk {

class PageScroller;

// The scroll code a bar action stands for (QAbstractSlider::SliderAction), or -1 for none.
int ScrollCodeForSliderAction(int action);

class PageScrollBars {
public:
    explicit PageScrollBars(PageScroller& scroller);
    ~PageScrollBars();
    PageScrollBars(const PageScrollBars&) = delete;
    PageScrollBars& operator=(const PageScrollBars&) = delete;

    // Creates the bars (hidden) as children of the scroller's page and follows the scroller from
    // then on. A second call does nothing.
    void Create();
    // For the page's size: which bars show, the client area that leaves, and the scroller's ranges
    // over that client area.
    void Layout();

    // Null before Create.
    QScrollBar* Bar(Qt::Orientation bar) const;
    QWidget* Corner() const { return m_corner; }
    // How much room a shown bar takes from the client area.
    int Thickness() const;

private:
    void Mirror();
    void OnAction(Qt::Orientation bar, int action);

    PageScroller& m_scroller;
    // Children of the page, which owns them.
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
    QWidget* m_corner = nullptr;
};

}  // namespace qnk
