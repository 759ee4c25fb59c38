// The window checks find what they are meant to find: each case builds a small window with one
// fault a template could have, and a sound twin of it that must pass.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <functional>
#include <vector>

#include "support/gui_app.h"
#include "support/window_checks.h"

namespace {

using qnk::test::GuiApplicationFirst;
namespace ui = qnk::test::ui;

template <class Control>
Control* Add(QWidget& window, int id, const QRect& at, const QString& text = {})
{
    auto* control = new Control(&window);
    control->setProperty("ctrlId", id);
    control->setObjectName(QStringLiteral("c%1").arg(id));
    control->setGeometry(at);
    if constexpr (std::is_base_of_v<QLabel, Control> || std::is_base_of_v<QAbstractButton, Control>)
        control->setText(text);
    return control;
}

class WindowChecks : public ::testing::Test, protected GuiApplicationFirst {
protected:
    void Show()
    {
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }
    QStringList Tab(QWidget* first)
    {
        return ui::TabFaults(window, first);
    }
    QDialog window;
};

TEST_F(WindowChecks, ASoundWindowHasNoFault)
{
    Add<QLabel>(window, 1, {10, 10, 80, 20}, QStringLiteral("Name"));
    auto* name = Add<QLineEdit>(window, 2, {100, 10, 150, 20});
    auto* box = Add<QGroupBox>(window, 3, {10, 40, 300, 80});
    box->setTitle(QStringLiteral("Mode"));
    auto* group = new QButtonGroup(&window);
    group->addButton(Add<QRadioButton>(window, 4, {20, 60, 100, 20}, QStringLiteral("Fast")));
    group->addButton(Add<QRadioButton>(window, 5, {20, 90, 100, 20}, QStringLiteral("Slow")));
    group->buttons().front()->setChecked(true);
    box->lower();
    Add<QPushButton>(window, 6, {220, 200, 80, 26}, QStringLiteral("OK"));
    Show();
    EXPECT_TRUE(ui::CutTexts(window).isEmpty()) << ui::CutTexts(window).join(u'\n').toStdString();
    EXPECT_TRUE(ui::OverlappingControls(window).isEmpty()) << ui::OverlappingControls(window).join(u'\n').toStdString();
    const QStringList tab = Tab(name);
    EXPECT_TRUE(tab.isEmpty()) << tab.join(u'\n').toStdString();
}

TEST_F(WindowChecks, FindsATextItsControlCuts)
{
    Add<QLabel>(window, 1, {10, 10, 30, 20}, QStringLiteral("A label far too long"));
    Add<QCheckBox>(window, 2, {10, 40, 40, 20}, QStringLiteral("Check box text"));
    Add<QPushButton>(window, 3, {10, 70, 30, 26}, QStringLiteral("&Details..."));
    auto* box = Add<QGroupBox>(window, 4, {10, 100, 40, 40});
    box->setTitle(QStringLiteral("A long frame title"));
    Add<QLabel>(window, 5, {100, 10, 200, 20}, QStringLiteral("STR_NEVER_LOOKED_UP"));
    auto* list = Add<QTreeWidget>(window, 6, {100, 40, 120, 100});
    list->setColumnWidth(0, 60);
    new QTreeWidgetItem(list, {QStringLiteral("GGGGGGGGGGGGGGGGGG01")});
    Show();
    const QStringList cuts = ui::CutTexts(window);
    ASSERT_EQ(cuts.size(), 6) << cuts.join(u'\n').toStdString();
    EXPECT_TRUE(cuts[4].contains(QLatin1String("shows the text key")));
    EXPECT_TRUE(cuts[5].contains(QLatin1String("GGGGGGGGGGGGGGGGGG01")));
}

// One fit rule for every kind of control, whichever way it draws its text (beside an indicator or
// an icon, inside a frame's indent or a margin, a bevel or a list head's margins). What a user sees
// decides: where a control draws its text from the left, the text is whole while the control
// reaches past the last column its text inks (drawn wide, inside the frame it draws at its edge),
// and cut once that column falls under the frame or off the control.
struct FitCase {
    const char* what;
    std::function<QWidget*(QWidget&)> make;
    int edge;                                        // the frame a control draws at its edge, in px
    std::function<int(QWidget*)> wholeAt = nullptr;  // for a centred text: a width that shows it whole
    std::function<int(QWidget*)> cutAt = nullptr;    // and one that cuts it
};

QPixmap Square(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::darkBlue);
    return picture;
}

// The last column the control's text inks (any pixel unlike the background inside its frame), the
// control drawn far wider than its text.
int LastInkedColumn(QWidget* control, int edge)
{
    control->resize(600, control->sizeHint().height());
    const QImage image = control->grab().toImage();
    const QRgb background = image.pixel(image.width() - edge - 2, image.height() / 2);
    int last = -1;
    for (int x = 0; x < image.width() - edge; ++x) {
        for (int y = edge; y < image.height() - edge; ++y) {
            if (image.pixel(x, y) != background)
                last = x;
        }
    }
    return last;
}

TEST_F(WindowChecks, FitsEveryTextByOneRule)
{
    const QString text = QStringLiteral("Receive mode settings");
    const auto advance = [text](QWidget* c) { return c->fontMetrics().horizontalAdvance(text); };
    const std::vector<FitCase> cases = {
        {"label", [&](QWidget& w) { return Add<QLabel>(w, 1, {}, text); }, 0},
        {"framed label (its indent)",
         [&](QWidget& w) {
             auto* label = Add<QLabel>(w, 1, {}, text);
             label->setFrameStyle(QFrame::Box | QFrame::Plain);
             return label;
         },
         1},
        {"label with a margin",
         [&](QWidget& w) {
             auto* label = Add<QLabel>(w, 1, {}, text);
             label->setMargin(5);
             return label;
         },
         0},
        {"check box with an access key",
         [](QWidget& w) { return Add<QCheckBox>(w, 1, {}, QStringLiteral("&Details of the receive mode")); }, 0},
        {"radio", [&](QWidget& w) { return Add<QRadioButton>(w, 1, {}, text); }, 0},
        {"push button", [&](QWidget& w) { return Add<QPushButton>(w, 1, {}, text); }, 0,
         [](QWidget* c) { return c->sizeHint().width(); }, advance},
        {"push button with an icon (as wide as its text and bevel alone)",
         [&](QWidget& w) {
             auto* button = Add<QPushButton>(w, 1, {}, text);
             button->setIcon(QIcon(Square(16)));
             button->setIconSize(QSize(16, 16));
             return button;
         },
         0, [](QWidget* c) { return c->sizeHint().width(); }, [advance](QWidget* c) { return advance(c) + 10; }},
        {"group box title",
         [&](QWidget& w) {
             auto* box = Add<QGroupBox>(w, 1, {});
             box->setTitle(text);
             box->setMinimumHeight(40);
             return box;
         },
         0, [](QWidget* c) { return c->minimumSizeHint().width(); }, [](QWidget* c) { return c->minimumSizeHint().width() / 2; }},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog window;
        QWidget* control = c.make(window);
        window.resize(700, 200);
        window.show();
        QCoreApplication::processEvents();
        const int height = std::max(control->sizeHint().height(), control->minimumHeight());
        int whole = 0;
        int cut = 0;
        if (c.wholeAt) {
            whole = c.wholeAt(control);
            cut = c.cutAt(control);
        } else {
            const int last = LastInkedColumn(control, c.edge);
            ASSERT_GT(last, 0);
            // The last glyph's advance may run a pixel or two past its ink.
            whole = last + 1 + c.edge + 2;
            cut = last + c.edge;
        }
        control->resize(whole, height);
        EXPECT_EQ(ui::TextCut(control), QString()) << "at " << whole << "x" << height;
        control->resize(cut, height);
        EXPECT_NE(ui::TextCut(control), QString()) << "at " << cut << "x" << height;
    }
}

// A list head draws its text inside the section less the style's margin on either side and
// elides it past that.
TEST_F(WindowChecks, FitsAListHeadInsideItsMargins)
{
    auto* list = Add<QTreeWidget>(window, 1, {10, 10, 300, 100});
    list->setHeaderLabels({QStringLiteral("Destination name"), QStringLiteral("No.")});
    QHeaderView* head = list->header();
    head->setStretchLastSection(false);
    Show();
    const int margins = 2 * head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
    const int needed = head->fontMetrics().horizontalAdvance(QStringLiteral("Destination name")) + margins;
    head->resizeSection(0, needed);
    EXPECT_EQ(ui::TextCut(list), QString()) << "at " << needed;
    head->resizeSection(0, needed - 1);
    EXPECT_NE(ui::TextCut(list), QString()) << "at " << needed - 1;
}

TEST_F(WindowChecks, FindsControlsLyingOverOneAnother)
{
    Add<QLineEdit>(window, 1, {10, 10, 100, 20});
    Add<QLineEdit>(window, 2, {50, 15, 100, 20});                // over 1
    Add<QGroupBox>(window, 3, {200, 10, 100, 100});
    Add<QCheckBox>(window, 4, {210, 30, 80, 20}, QStringLiteral("In"));   // inside the frame: fine
    Add<QCheckBox>(window, 5, {280, 60, 80, 20}, QStringLiteral("Across"));  // across its edge
    Add<QLineEdit>(window, 6, {380, 250, 60, 20});               // out of the window
    auto* hidden = Add<QLineEdit>(window, 7, {10, 10, 100, 20}); // hidden twin of 1
    hidden->hide();
    Show();
    const QStringList overlaps = ui::OverlappingControls(window);
    ASSERT_EQ(overlaps.size(), 3) << overlaps.join(u'\n').toStdString();
    EXPECT_EQ(overlaps[0], QStringLiteral("1 c1: overlaps 2 c2"));
    EXPECT_EQ(overlaps[1], QStringLiteral("3 c3: overlaps 5 c5"));
    EXPECT_EQ(overlaps[2], QStringLiteral("6 c6: lies partly outside its window"));
}

TEST_F(WindowChecks, FindsATabStepAgainstTheReadingOrder)
{
    auto* first = Add<QLineEdit>(window, 1, {10, 10, 100, 20});
    auto* lower = Add<QLineEdit>(window, 2, {10, 100, 100, 20});
    auto* upper = Add<QLineEdit>(window, 3, {10, 70, 100, 20});  // above 2, after it in the order
    Add<QLineEdit>(window, 4, {10, 130, 100, 20})->setEnabled(false);
    QWidget::setTabOrder(first, lower);
    QWidget::setTabOrder(lower, upper);
    Show();
    // A ring steps back once, from its last stop to its first; here it steps back twice.
    const QStringList tab = Tab(first);
    ASSERT_EQ(tab.size(), 2) << tab.join(u'\n').toStdString();
    EXPECT_EQ(tab[0], QStringLiteral("2 c2: Tab goes against the reading order to 3 c3"));
    EXPECT_EQ(tab[1], QStringLiteral("3 c3: Tab goes against the reading order to 1 c1"));
}

// Tab on the second control leaves the page, as a page whose last tab stop is set too early does.
class LeavesOnTab : public QObject {
public:
    explicit LeavesOnTab(QWidget* to) : m_to(to) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Tab)
            return false;
        m_to->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QWidget* m_to;
};

TEST_F(WindowChecks, FindsControlsTabNeverReaches)
{
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 400, 200);
    auto* after = new QLineEdit(&window);
    after->setGeometry(0, 250, 50, 20);
    auto* first = Add<QLineEdit>(*page, 1, {10, 10, 100, 20});
    auto* second = Add<QLineEdit>(*page, 2, {10, 40, 100, 20});
    Add<QCheckBox>(*page, 3, {10, 70, 100, 20}, QStringLiteral("Never"));
    Add<QCheckBox>(*page, 4, {10, 100, 100, 20}, QStringLiteral("Hidden"))->hide();
    LeavesOnTab leaves(after);
    second->installEventFilter(&leaves);
    Show();
    const QStringList tab = ui::TabFaults(*page, first);
    ASSERT_EQ(tab.size(), 1) << tab.join(u'\n').toStdString();
    EXPECT_EQ(tab[0], QStringLiteral("3 c3: Tab never reaches it"));
}

}  // namespace
