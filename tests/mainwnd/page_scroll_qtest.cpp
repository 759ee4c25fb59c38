// The scroll bars of a tree page on real widgets: which bars a page of a given size shows and where,
// the bars' own actions moving the content and the shared totals, the wheel's choice of bar, the
// bars following keys, focus moves, resets, resizes and a new content extent, and how a page that
// needs bars looks in the main window.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QtTest>
#include <vector>

#include "app/page_scroll.h"
#include "main_window_rig.h"
#include "mainwnd/main_item_dlg.h"
#include "model/page_types.h"
#include "mainwnd/tree_page.h"
#include "support/contrast_checks.h"
#include "support/shown_page.h"
#include "ui_test_scroll_page.h"

using namespace qnk::test;

namespace {

// The template's size.
constexpr int kContentW = 640;
constexpr int kContentH = 520;
// Where its controls end, short of the template's margin.
constexpr int kReachW = 630;
constexpr int kReachH = 500;

class ScrollTestPage : public CTreePage {
public:
    ScrollTestPage() { SetupTemplate(ui); }
    void Relayout() override
    {
        ++relayouts;
        if (extentAfterRelayout.isValid())
            SetContentExtent(extentAfterRelayout);
    }

    Ui::TestScrollPage ui;
    QSize extentAfterRelayout;
    int relayouts = 0;
};

int BarThickness()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// A set-up page of the given size, shown in a window of its own.
struct PageWindow : ShownPage<ScrollTestPage> {
    explicit PageWindow(const QSize& size)
        : ShownPage({.window = {900, 700}, .pageAt = QPoint(0, 0), .pageSize = size})
    {
    }
    QScrollBar* V() const { return page.ScrollBars().Bar(Qt::Vertical); }
    QScrollBar* H() const { return page.ScrollBars().Bar(Qt::Horizontal); }
    int Pos(Qt::Orientation bar) const { return page.Scroller().Bar(bar).pos; }
};

QWheelEvent WheelAt(QWidget* target, int delta)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    return QWheelEvent(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

// Every bar shows the scroller's state, and the controls sit where the position puts them.
void VerifyBarsMatchTheContent(const PageWindow& w)
{
    for (Qt::Orientation o : {Qt::Vertical, Qt::Horizontal}) {
        const qnk::ScrollBarState& state = w.page.Scroller().Bar(o);
        const QScrollBar* bar = w.page.ScrollBars().Bar(o);
        QCOMPARE(bar->value(), state.pos);
        QCOMPARE(bar->maximum(), qnk::LastScrollPos(state));
        QCOMPARE(bar->pageStep(), state.page);
    }
    QCOMPARE(w.page.ui.edit0->pos(), QPoint(180 - w.Pos(Qt::Horizontal), 34 - w.Pos(Qt::Vertical)));
    QCOMPARE(g_nPageScrollX, -w.Pos(Qt::Horizontal));
    QCOMPARE(g_nPageScrollY, -w.Pos(Qt::Vertical));
}

// The bars at the page's right and bottom edges, whatever the content did.
void VerifyBarsAtTheEdges(const PageWindow& w)
{
    const int t = BarThickness();
    const QSize size = w.page.size();
    const bool v = !w.V()->isHidden();
    const bool h = !w.H()->isHidden();
    if (v)
        QCOMPARE(w.V()->geometry(), QRect(size.width() - t, 0, t, size.height() - (h ? t : 0)));
    if (h)
        QCOMPARE(w.H()->geometry(), QRect(0, size.height() - t, size.width() - (v ? t : 0), t));
    QCOMPARE(!w.page.ScrollBars().Corner()->isHidden(), v && h);
    if (v && h)
        QCOMPARE(w.page.ScrollBars().Corner()->geometry(), QRect(size.width() - t, size.height() - t, t, t));
}

}  // namespace

class PageScrollTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        ResetProgramState();
        QVERIFY(LoadShippedTable());
        g_nPageScrollX = 0;
        g_nPageScrollY = 0;
    }

    void cleanup() { ResetProgramState(); }

    void barsShowOnlyWhereTheContentDoesNotFit_data()
    {
        const int t = BarThickness();
        QTest::addColumn<QSize>("pageSize");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("fits") << QSize(700, 600) << false << false;
        QTest::newRow("exactly the content") << QSize(kContentW, kContentH) << false << false;
        QTest::newRow("taller") << QSize(700, 300) << true << false;
        QTest::newRow("taller, the bar still leaves room") << QSize(kContentW + t, 300) << true << false;
        // Blank margin alone makes no bar: the second bar comes only where the controls no longer fit.
        QTest::newRow("taller, the bar cuts only the margin") << QSize(kContentW + t / 2, 300) << true << false;
        QTest::newRow("taller, the bar leaves too little width") << QSize(kReachW + t / 2, 300) << true << true;
        QTest::newRow("wider") << QSize(400, 600) << false << true;
        QTest::newRow("wider, the bar cuts only the margin") << QSize(400, kContentH + t / 2) << false << true;
        QTest::newRow("wider, the bar leaves too little height") << QSize(400, kReachH + t / 2) << true << true;
        QTest::newRow("both") << QSize(400, 300) << true << true;
    }

    void barsShowOnlyWhereTheContentDoesNotFit()
    {
        QFETCH(QSize, pageSize);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        PageWindow w(pageSize);
        QVERIFY(w.V() && w.H());
        QCOMPARE(!w.V()->isHidden(), vertical);
        QCOMPARE(!w.H()->isHidden(), horizontal);
        QCOMPARE(w.V()->isVisible(), vertical);
        VerifyBarsAtTheEdges(w);
        // The client area is what the bars leave; the positions go up to content - client.
        const int t = BarThickness();
        const QSize client(pageSize.width() - (vertical ? t : 0), pageSize.height() - (horizontal ? t : 0));
        QCOMPARE(w.page.Scroller().Bar(Qt::Vertical).page, std::min(client.height(), kContentH + 1));
        QCOMPARE(w.page.Scroller().Bar(Qt::Horizontal).page, std::min(client.width(), kContentW + 1));
        QCOMPARE(w.V()->maximum(), vertical ? kContentH - client.height() : 0);
        QCOMPARE(w.H()->maximum(), horizontal ? kContentW - client.width() : 0);
        VerifyBarsMatchTheContent(w);
        QCOMPARE(w.V()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w.H()->focusPolicy(), Qt::NoFocus);
    }

    void aPageThatFitsDoesNotScroll()
    {
        PageWindow w(QSize(700, 600));
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
        } keys[] = {{Qt::Key_End, ctrl}, {Qt::Key_End, ctrl | Qt::ShiftModifier}, {Qt::Key_Down, ctrl},
                    {Qt::Key_Right, ctrl}};
        for (const auto& k : keys) {
            QKeyEvent press(QEvent::KeyPress, k.key, k.mods);
            QVERIFY(w.page.PreTranslatePageKey(&w.page, &press));
        }
        QWheelEvent down = WheelAt(&w.page, -120);
        QApplication::sendEvent(&w.page, &down);
        QVERIFY(down.isAccepted());
        QCOMPARE(w.page.ui.edit0->pos(), QPoint(180, 34));
        QCOMPARE(g_nPageScrollX, 0);
        QCOMPARE(g_nPageScrollY, 0);
        QVERIFY(w.V()->isHidden() && w.H()->isHidden());
    }

    void barActionsScrollThePage_data()
    {
        QTest::addColumn<QSize>("pageSize");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("thumb");
        QTest::addColumn<int>("expected");
        // 700 x 150: only the vertical bar, page 150, last position 370.
        const QSize tall(700, 150);
        const int v = Qt::Vertical;
        QTest::newRow("line down") << tall << v << 0 << int(QAbstractSlider::SliderSingleStepAdd) << 0 << 10;
        QTest::newRow("line up, held at the top") << tall << v << 5 << int(QAbstractSlider::SliderSingleStepSub) << 0 << 0;
        QTest::newRow("line down, held at the last position")
            << tall << v << 365 << int(QAbstractSlider::SliderSingleStepAdd) << 0 << 370;
        QTest::newRow("page down") << tall << v << 0 << int(QAbstractSlider::SliderPageStepAdd) << 0 << 150;
        QTest::newRow("page up") << tall << v << 200 << int(QAbstractSlider::SliderPageStepSub) << 0 << 50;
        QTest::newRow("bottom") << tall << v << 0 << int(QAbstractSlider::SliderToMaximum) << 0 << 370;
        QTest::newRow("top") << tall << v << 100 << int(QAbstractSlider::SliderToMinimum) << 0 << 0;
        QTest::newRow("thumb track") << tall << v << 0 << int(QAbstractSlider::SliderMove) << 123 << 123;
        // 300 x 600: only the horizontal bar, page 300, last position 340.
        const QSize wide(300, 600);
        const int h = Qt::Horizontal;
        QTest::newRow("line right") << wide << h << 0 << int(QAbstractSlider::SliderSingleStepAdd) << 0 << 10;
        QTest::newRow("page right") << wide << h << 0 << int(QAbstractSlider::SliderPageStepAdd) << 0 << 300;
        QTest::newRow("page left") << wide << h << 340 << int(QAbstractSlider::SliderPageStepSub) << 0 << 40;
        QTest::newRow("right edge") << wide << h << 0 << int(QAbstractSlider::SliderToMaximum) << 0 << 340;
        QTest::newRow("thumb track sideways") << wide << h << 300 << int(QAbstractSlider::SliderMove) << 77 << 77;
    }

    void barActionsScrollThePage()
    {
        QFETCH(QSize, pageSize);
        QFETCH(int, orientation);
        QFETCH(int, start);
        QFETCH(int, action);
        QFETCH(int, thumb);
        QFETCH(int, expected);
        const auto o = static_cast<Qt::Orientation>(orientation);
        PageWindow w(pageSize);
        QScrollBar* bar = w.page.ScrollBars().Bar(o);
        QVERIFY(!bar->isHidden());
        const QRect barPlace = bar->geometry();
        ScrollPage(w.page.Scroller(), o, qnk::SB_THUMBPOSITION, start);
        QCOMPARE(w.Pos(o), start);
        if (action == QAbstractSlider::SliderMove) {
            // Dragging the thumb.
            bar->setSliderDown(true);
            bar->setSliderPosition(thumb);
            bar->setSliderDown(false);
        } else {
            bar->triggerAction(static_cast<QAbstractSlider::SliderAction>(action));
        }
        QCOMPARE(w.Pos(o), expected);
        VerifyBarsMatchTheContent(w);
        QCOMPARE(bar->geometry(), barPlace);
        VerifyBarsAtTheEdges(w);
    }

    void clicksOnTheBarScroll()
    {
        PageWindow w(QSize(700, 150));
        QScrollBar* bar = w.V();
        const int t = BarThickness();
        // The arrow at the bottom end: one line.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(t / 2, bar->height() - t / 2));
        QCOMPARE(w.Pos(Qt::Vertical), 10);
        // The trough below the thumb: one page.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(t / 2, bar->height() - t - 3));
        QCOMPARE(w.Pos(Qt::Vertical), 160);
        VerifyBarsMatchTheContent(w);
        VerifyBarsAtTheEdges(w);

        // Dragging the thumb down from the top: the content follows every move.
        ScrollPage(w.page.Scroller(), Qt::Vertical, qnk::SB_TOP, 0);
        const QPoint grip(t / 2, t + 5);
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        QTest::mouseMove(bar, grip + QPoint(0, 20));
        const int halfway = w.Pos(Qt::Vertical);
        QVERIFY(halfway > 0);
        VerifyBarsMatchTheContent(w);
        QTest::mouseMove(bar, grip + QPoint(0, 40));
        QVERIFY(w.Pos(Qt::Vertical) > halfway);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(0, 40));
        VerifyBarsMatchTheContent(w);
        VerifyBarsAtTheEdges(w);
    }

    void wheelPagesTheVerticalBarElseTheHorizontal_data()
    {
        QTest::addColumn<QSize>("pageSize");
        QTest::addColumn<int>("vertical");    // position after one notch down
        QTest::addColumn<int>("horizontal");
        QTest::newRow("taller") << QSize(700, 150) << 150 << 0;
        QTest::newRow("wider") << QSize(300, 600) << 0 << 300;
        QTest::newRow("both: the vertical bar") << QSize(300, 200) << 200 - BarThickness() << 0;
        QTest::newRow("fits") << QSize(700, 600) << 0 << 0;
    }

    void wheelPagesTheVerticalBarElseTheHorizontal()
    {
        QFETCH(QSize, pageSize);
        QFETCH(int, vertical);
        QFETCH(int, horizontal);
        PageWindow w(pageSize);
        QWheelEvent down = WheelAt(&w.page, -120);
        QApplication::sendEvent(&w.page, &down);
        QVERIFY(down.isAccepted());
        QCOMPARE(w.Pos(Qt::Vertical), vertical);
        QCOMPARE(w.Pos(Qt::Horizontal), horizontal);
        VerifyBarsMatchTheContent(w);
        QWheelEvent up = WheelAt(&w.page, 120);
        QApplication::sendEvent(&w.page, &up);
        QCOMPARE(w.Pos(Qt::Vertical), 0);
        QCOMPARE(w.Pos(Qt::Horizontal), 0);

        // Over a bar the wheel is the page's: the bar leaves it to the page behind it.
        for (QScrollBar* bar : {w.V(), w.H()}) {
            QWheelEvent overBar = WheelAt(bar, -120);
            QApplication::sendEvent(bar, &overBar);
            QVERIFY(!overBar.isAccepted());
            QCOMPARE(bar->value(), 0);
        }
        VerifyBarsMatchTheContent(w);
    }

    void barsFollowKeysFocusAndReset()
    {
        PageWindow w(QSize(400, 300));
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(w.page.PreTranslatePageKey(&w.page, &end));
        QCOMPARE(w.V()->value(), w.V()->maximum());
        QKeyEvent right(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(w.page.PreTranslatePageKey(&w.page, &right));
        QCOMPARE(w.H()->value(), w.H()->maximum());
        VerifyBarsMatchTheContent(w);
        VerifyBarsAtTheEdges(w);

        ResetPageScroll(w.page.Scroller());
        QCOMPARE(w.V()->value(), 0);
        QCOMPARE(w.H()->value(), 0);
        VerifyBarsMatchTheContent(w);

        // A control brought into view moves the bar with it.
        w.page.ui.editBottom->setFocus();
        ScrollRectIntoView(w.page.Scroller(),
                           QRect(w.page.ui.editBottom->mapTo(&w.page, QPoint(0, 0)), w.page.ui.editBottom->size()));
        QVERIFY(w.V()->value() > 0);
        VerifyBarsMatchTheContent(w);
        VerifyBarsAtTheEdges(w);
    }

    void barsStayAboveTheControls()
    {
        PageWindow w(QSize(400, 300));
        const int t = BarThickness();
        // The field at the right edge now lies under the vertical bar.
        ScrollPage(w.page.Scroller(), Qt::Horizontal, qnk::SB_THUMBTRACK, 60);
        const QRect field = w.page.ui.editRight->geometry();
        const QPoint underBar(400 - t / 2, field.center().y());
        QVERIFY(field.contains(underBar));
        QCOMPARE(w.page.childAt(underBar), w.V());
        const QPoint underBottomBar(w.page.ui.editBottom->geometry().center().x(), 300 - t / 2);
        // The bottom field's middle onto the bottom bar's.
        ScrollPage(w.page.Scroller(), Qt::Vertical, qnk::SB_THUMBTRACK, 460 + 11 - (300 - t / 2));
        QVERIFY(w.page.ui.editBottom->geometry().contains(underBottomBar));
        QCOMPARE(w.page.childAt(underBottomBar), w.H());
    }

    void resizingShowsAndHidesTheBars()
    {
        PageWindow w(QSize(400, 300));
        ScrollPage(w.page.Scroller(), Qt::Vertical, qnk::SB_BOTTOM, 0);
        ScrollPage(w.page.Scroller(), Qt::Horizontal, qnk::SB_BOTTOM, 0);
        QVERIFY(g_nPageScrollX < 0 && g_nPageScrollY < 0);

        // Room for everything: no bars, the content back at its origin.
        w.page.resize(700, 600);
        QVERIFY(w.V()->isHidden() && w.H()->isHidden());
        QCOMPARE(w.Pos(Qt::Vertical), 0);
        VerifyBarsMatchTheContent(w);

        // Lower again: the vertical bar returns, at the top.
        w.page.resize(700, 150);
        QVERIFY(!w.V()->isHidden() && w.H()->isHidden());
        QCOMPARE(w.V()->maximum(), kContentH - 150);
        VerifyBarsMatchTheContent(w);
        VerifyBarsAtTheEdges(w);

        // Scrolled to the bottom, then a little taller: the position is lowered with the page.
        ScrollPage(w.page.Scroller(), Qt::Vertical, qnk::SB_BOTTOM, 0);
        w.page.resize(700, 250);
        QCOMPARE(w.Pos(Qt::Vertical), kContentH - 250);
        VerifyBarsMatchTheContent(w);
    }

    void aNewContentExtentBringsTheBars()
    {
        PageWindow w(QSize(700, 600));
        QVERIFY(w.V()->isHidden());
        // A page that lays itself out again moves controls down and grows its extent with them.
        w.page.ui.editBottom->move(180, 860);
        w.page.extentAfterRelayout = QSize(kContentW, 900);
        w.page.Relayout();
        QVERIFY(!w.V()->isHidden());
        QVERIFY(w.H()->isHidden());
        QCOMPARE(w.V()->maximum(), 300);
        QCOMPARE(w.page.SavedWindowRect().size(), QSize(kContentW, 900));
        ScrollPage(w.page.Scroller(), Qt::Vertical, qnk::SB_BOTTOM, 0);
        // Shorter again: everything fits, and the content is back at its origin.
        w.page.ui.editBottom->move(180, 460 - w.Pos(Qt::Vertical));
        w.page.extentAfterRelayout = QSize(kContentW, kContentH);
        w.page.Relayout();
        QVERIFY(w.V()->isHidden());
        VerifyBarsMatchTheContent(w);

        // A larger extent over blank space alone brings no bar.
        w.page.extentAfterRelayout = QSize(kContentW, 900);
        w.page.Relayout();
        QVERIFY(w.V()->isHidden());
        VerifyBarsMatchTheContent(w);
    }

    // The dotted frame that shows a page's focus stands out from the page's ground on a dark
    // desktop's palette as on a light one.
    void edgeMarksShowOnEveryPalette_data() { qnk::test::ui::AddPaletteRows(); }
    void edgeMarksShowOnEveryPalette()
    {
        QFETCH(bool, dark);
        QWidget page;
        if (dark)
            page.setPalette(qnk::test::ui::DarkDesktopPalette());
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(page.palette().color(QPalette::Button));
        QPainter painter(&image);
        qnk::PaintScrollEdgeMarks(painter, image.rect(), qnk::EdgeMarks{}, &page);
        painter.end();
        const std::optional<qnk::test::ui::Ink> top = qnk::test::ui::InkIn(image, QRegion(2, 2, 56, 1));
        QVERIFY(top);
        QVERIFY2(top->contrast >= 3.0, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(QColor(top->ink).name(), QColor(top->ground).name()).arg(top->contrast)));
    }

    // Leaving a page for another scrolls it back to its origin, with the new page the current one
    // all the while: what follows the scroll never sees the page being left as current again.
    void leavingAPageScrollsItBackWhileTheNewPageIsCurrent()
    {
        RegisterTreePageFactory(PAGE_TYPE_COUNTER, [] { return std::make_unique<ScrollTestPage>(); });
        MainWindowRig rig;
        CQNKDlg& dlg = rig.Open();
        dlg.resize(760, 480);
        rig.ConnectAndDownload();
        dlg.Tree()->expandAll();
        dlg.Tree()->setCurrentItem(dlg.FindTreeItem(PAGE_TYPE_COUNTER));
        auto* page = dynamic_cast<ScrollTestPage*>(dlg.PageHost().PageOfType(PAGE_TYPE_COUNTER));
        QVERIFY(page);
        ScrollPage(page->Scroller(), Qt::Vertical, qnk::SB_LINEDOWN, 0);
        QVERIFY(page->Scroller().Bar(Qt::Vertical).pos > page->Scroller().Bar(Qt::Vertical).min);
        std::vector<int> currentWhileScrolled;
        QObject::connect(page->ScrollBars().Bar(Qt::Vertical), &QScrollBar::valueChanged,
                         [&currentWhileScrolled] { currentWhileScrolled.push_back(theApp.m_nCurPageType); });
        dlg.Tree()->setCurrentItem(dlg.FindTreeItem(PAGE_TYPE_FAX_EMAIL));
        QCOMPARE(theApp.m_nCurPageType, PAGE_TYPE_FAX_EMAIL);
        QCOMPARE(page->Scroller().Bar(Qt::Vertical).pos, page->Scroller().Bar(Qt::Vertical).min);
        QCOMPARE(currentWhileScrolled, std::vector<int>{PAGE_TYPE_FAX_EMAIL});
    }

    void screenshotOfAPageThatNeedsBars()
    {
        // The counter page, taller and wider than the host of a small main window.
        RegisterTreePageFactory(PAGE_TYPE_COUNTER, [] { return std::make_unique<ScrollTestPage>(); });
        MainWindowRig rig;
        CQNKDlg& dlg = rig.Open();
        dlg.resize(760, 480);
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        rig.ConnectAndDownload();
        dlg.Tree()->expandAll();
        dlg.Tree()->setCurrentItem(dlg.FindTreeItem(PAGE_TYPE_COUNTER));
        QCOMPARE(theApp.m_nCurPageType, PAGE_TYPE_COUNTER);
        auto* page = dynamic_cast<ScrollTestPage*>(dlg.PageHost().PageOfType(PAGE_TYPE_COUNTER));
        QVERIFY(page);
        QVERIFY(page->isVisible());
        const QScrollBar* v = page->ScrollBars().Bar(Qt::Vertical);
        const QScrollBar* h = page->ScrollBars().Bar(Qt::Horizontal);
        QVERIFY(v->isVisible() && h->isVisible());
        // Inside the host's frame, at the page's edges.
        const QRect frame = dlg.PageHost().FrameClientRect();
        QCOMPARE(page->geometry(), frame);
        QCOMPARE(v->geometry().right(), frame.width() - 1);
        QCOMPARE(h->geometry().bottom(), frame.height() - 1);
        // Part of the way down, as a user would leave it.
        ScrollPage(page->Scroller(), Qt::Vertical, qnk::SB_LINEDOWN, 0);
        ScrollPage(page->Scroller(), Qt::Vertical, qnk::SB_LINEDOWN, 0);
        QCoreApplication::processEvents();
        const QString path = QString::fromUtf8(QNK_BINARY_DIR) + QStringLiteral("/page_scroll_bars.png");
        QVERIFY(dlg.grab().toImage().save(path));
        qInfo("page with scroll bars: %s", qPrintable(path));
    }
};

QTEST_MAIN(PageScrollTest)
#include "page_scroll_qtest.moc"
