// The part of a control that shows anything, as the page scroll bars reckon it, against the pixels
// the control paints: a plain label from its leading edge ends with its text, every other control
// takes its whole rectangle.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/drawn_rect.h"
#include "app/startup.h"
#include "support/window_checks.h"

namespace {

// One row of the label test: set adjusts a freshly made label before it is shown, and
// endsWithItsText chooses which of the two checks the row gets.
struct LabelCase {
    const char* name;
    std::function<void(QLabel&)> set;
    bool endsWithItsText;  // else the whole rectangle
};

// The first five rows keep the label left-to-right, plain, unframed, unfilled and unwrapped from
// its leading edge and expect the drawn part to end with the text; each later row changes exactly
// one of those settings and expects the whole rectangle.
const LabelCase kLabels[] = {
    {"plain text from the left", [](QLabel&) {}, true},
    {"from the leading edge, vertically centred", [](QLabel& l) { l.setAlignment(Qt::AlignLeading | Qt::AlignVCenter); }, true},
    {"with a margin and an indent", [](QLabel& l) { l.setMargin(3); l.setIndent(7); }, true},
    {"with an access key", [](QLabel& l) { l.setText(QStringLiteral("&Device name")); l.setBuddy(new QLineEdit(l.parentWidget())); }, true},
    {"two lines", [](QLabel& l) { l.setText(QStringLiteral("Device\nname and place")); }, true},
    {"right-aligned", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignVCenter); }, false},
    {"centred", [](QLabel& l) { l.setAlignment(Qt::AlignCenter); }, false},
    {"framed", [](QLabel& l) { l.setFrameShape(QFrame::Box); }, false},
    {"filled", [](QLabel& l) { l.setAutoFillBackground(true); }, false},
    {"wrapped", [](QLabel& l) { l.setWordWrap(true); }, false},
    {"rich text", [](QLabel& l) { l.setText(QStringLiteral("<b>Device</b> name")); }, false},
    {"right to left", [](QLabel& l) { l.setLayoutDirection(Qt::RightToLeft); }, false},
};

}  // namespace

class DrawnRectTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qnk::ApplyApplicationLook(*qApp); }

    // Each row is passed by its index into kLabels, and the row is named after the case, so a
    // failure in the log names the label setting that broke.
    void aLabelDrawsToTheEndOfItsTextOrWhole_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < static_cast<int>(std::size(kLabels)); ++i)
            QTest::newRow(kLabels[i].name) << i;
    }
    void aLabelDrawsToTheEndOfItsTextOrWhole()
    {
        QFETCH(int, row);
        const LabelCase& c = kLabels[row];
        // Each row builds its own window so no setting from an earlier row carries over; the label
        // sits at (20,10) sized 300x40 in its parent's coordinates, the same frame its geometry
        // and DrawnRect are compared in.
        QWidget window;
        window.resize(400, 100);
        auto* label = new QLabel(QStringLiteral("Device name"), &window);
        label->setGeometry(20, 10, 300, 40);
        c.set(*label);
        window.show();
        const QRect drawn = qnk::DrawnRect(label);
        const QRect pixels = qnk::test::ui::DrawnPixels(label);
        // A null pixel rectangle would mean nothing was painted, and the bounds checked below
        // would then prove nothing.
        QVERIFY(!pixels.isNull());
        QCOMPARE(drawn.topLeft(), label->geometry().topLeft());
        QCOMPARE(drawn.height(), label->height());
        if (!c.endsWithItsText) {
            QCOMPARE(drawn, label->geometry());
            return;
        }
        // Every pixel the label paints lies inside, and the text's end is where the pixels end.
        QVERIFY2(pixels.left() >= drawn.left() && pixels.right() <= drawn.right() + 1,
                 qPrintable(QStringLiteral("pixels to %1, drawn part to %2").arg(pixels.right()).arg(drawn.right())));
        // Together with the check above, the drawn right edge must lie from one pixel left to two
        // pixels right of the last painted column: with pixels ending at 120, a drawn right edge
        // of 119 to 122 passes.
        QVERIFY2(drawn.right() - pixels.right() <= 2,
                 qPrintable(QStringLiteral("pixels to %1, drawn part to %2").arg(pixels.right()).arg(drawn.right())));
    }

    // A line edit stands for the controls that are not labels: DrawnRect must return its geometry
    // unchanged.
    void everyOtherControlDrawsWhole()
    {
        QWidget window;
        auto* edit = new QLineEdit(QStringLiteral("Device name"), &window);
        edit->setGeometry(20, 10, 300, 24);
        window.show();
        QCOMPARE(qnk::DrawnRect(edit), edit->geometry());
    }
};

QTEST_MAIN(DrawnRectTest)
#include "drawn_rect_qtest.moc"
