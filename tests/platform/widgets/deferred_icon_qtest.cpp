// The program's style hands out a toolbar's overflow icon unread: it is read when first drawn or
// asked about, once for every copy, and then looks exactly as the platform style's own; every
// other standard icon is the platform style's own at once.
#include <QAction>
#include <QPainter>
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "platform/widgets/deferred_icon.h"
#include "platform/widgets/focus_cue_style.h"

namespace {

// The platform style, counting the standard icons asked of it.
class CountingStyle : public QProxyStyle {
public:
    // Wraps a newly made Fusion style, which QProxyStyle takes ownership of, so every image
    // compared comes from one fixed base style rather than from whatever style the host would
    // pick.
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override
    {
        // Only calls that pass through this override are counted; a call spelled
        // style.QProxyStyle::standardIcon binds to the base version directly and leaves the count
        // alone.
        ++reads;
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
    // Mutable because standardIcon is a const member that still has to raise the count.
    mutable int reads = 0;
};

// The first two are the toolbar's overflow icons, which the tests expect to stay unread when made;
// the other six are expected to be read at once, one read each.
const QStyle::StandardPixmap kPixmaps[] = {
    QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
    QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxQuestion, QStyle::SP_DialogOkButton,
    QStyle::SP_ArrowUp, QStyle::SP_FileDialogBack, QStyle::SP_TitleBarCloseButton,
};

}  // namespace

class DeferredIconTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readOnceWhenFirstUsedForEveryCopy()
    {
        CountingStyle style;
        // Made with no option and no widget; at this point the style must not have been asked for
        // anything.
        const QIcon icon = qnk::DeferredStandardIcon(&style, QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
        const QIcon copy = icon;
        // detach gives this QIcon its own data, so the single read checked below has to reach a
        // copy that Qt's implicit sharing no longer ties to the first.
        QIcon detached = icon;
        detached.detach();
        QVERIFY(!icon.isNull());
        QCOMPARE(style.reads, 0);
        // The first use, here a pixmap request, is what triggers the one read.
        QVERIFY(!icon.pixmap(32).isNull());
        QCOMPARE(style.reads, 1);
        QVERIFY(!copy.pixmap(16).isNull());
        // Asking for sizes counts as use too, yet neither this nor the copy's pixmap adds a second
        // read.
        QVERIFY(!detached.availableSizes().isEmpty());
        QCOMPARE(style.reads, 1);
    }

    void looksAsThePlatformStylesOwn()
    {
        CountingStyle style;
        for (QStyle::StandardPixmap pixmap : kPixmaps) {
            // Called through the base class name, so the reference icon is not counted and
            // readsBefore measures only what DeferredStandardIcon asks for.
            const QIcon own = style.QProxyStyle::standardIcon(pixmap, nullptr, nullptr);
            const int readsBefore = style.reads;
            const QIcon deferred = qnk::DeferredStandardIcon(&style, pixmap, nullptr, nullptr);
            const bool overflow = pixmap == QStyle::SP_ToolBarHorizontalExtensionButton ||
                                  pixmap == QStyle::SP_ToolBarVerticalExtensionButton;
            QCOMPARE(style.reads - readsBefore, overflow ? 0 : 1);
            // The pixmap's enum value as text labels a failing QVERIFY2 with the case it came
            // from.
            const QByteArray number = QByteArray::number(int(pixmap));
            const char* name = number.constData();
            QCOMPARE(deferred.isNull(), own.isNull());
            QCOMPARE(deferred.availableSizes(), own.availableSizes());
            for (int size : {12, 16, 24, 32, 48}) {
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                    QCOMPARE(deferred.actualSize(QSize(size, size), mode), own.actualSize(QSize(size, size), mode));
                    QVERIFY2(deferred.pixmap(size, mode).toImage() == own.pixmap(size, mode).toImage(), name);
                    // A device pixel ratio of 2.0 compares the high-resolution pixmaps as well.
                    QVERIFY2(deferred.pixmap(QSize(size, size), 2.0, mode).toImage() == own.pixmap(QSize(size, size), 2.0, mode).toImage(),
                             name);
                    // Two pixels of margin on every side, 28 by 28 for size 24, so anything
                    // painted outside the target rectangle shows up as a difference.
                    QImage drawnDeferred(size + 4, size + 4, QImage::Format_ARGB32_Premultiplied);
                    // The copy shares data only until the fills below; each fill detaches, leaving
                    // two separate transparent images of one size and format.
                    QImage drawnOwn = drawnDeferred;
                    drawnDeferred.fill(Qt::transparent);
                    drawnOwn.fill(Qt::transparent);
                    {
                        // Both painters end with this block, so their drawing is finished before
                        // the images are compared.
                        QPainter a(&drawnDeferred);
                        deferred.paint(&a, QRect(2, 2, size, size), Qt::AlignCenter, mode);
                        QPainter b(&drawnOwn);
                        own.paint(&b, QRect(2, 2, size, size), Qt::AlignCenter, mode);
                    }
                    QVERIFY2(drawnDeferred == drawnOwn, name);
                }
            }
        }
    }

    // The toolbar gives its layout direction in a plain option: a right-to-left toolbar's arrows
    // point the other way.
    void theOptionGivenIsTheOptionRead()
    {
        CountingStyle style;
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            // The reference is read with the option as it stands at this moment.
            const QIcon own = style.QProxyStyle::standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option, nullptr);
            const QIcon deferred = qnk::DeferredStandardIcon(&style, QStyle::SP_ToolBarHorizontalExtensionButton, &option, nullptr);
            // Flipped after the deferred icon was made: the check below expects the icon to draw
            // with the direction it was given, not the one the caller's option holds when the icon
            // is finally read.
            option.direction = direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight;  // the caller's copy changes
            QVERIFY(deferred.pixmap(16).toImage() == own.pixmap(16).toImage());
        }
        // If both directions gave the same image, the loop above would pass however the option was
        // treated; this check makes that comparison meaningful.
        QStyleOption leftToRight;
        QStyleOption rightToLeft;
        rightToLeft.direction = Qt::RightToLeft;
        QVERIFY2(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &leftToRight, nullptr).pixmap(16).toImage() !=
                     style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft, nullptr).pixmap(16).toImage(),
                 "the directions give different images");
    }

    void aStyleGoneBeforeTheIconIsUsedGivesNoIcon()
    {
        // Declared outside the block so the icon outlives the style it was made from.
        QIcon icon;
        {
            CountingStyle style;
            icon = qnk::DeferredStandardIcon(&style, QStyle::SP_ToolBarVerticalExtensionButton, nullptr, nullptr);
        }
        // The expected result is an empty pixmap and a null icon, with nothing read from the
        // destroyed style.
        QVERIFY(icon.pixmap(16).isNull());
        QVERIFY(icon.isNull());
    }

    // A toolbar asks for its overflow button's icon when made; the icon is read only when the
    // button is shown, when the toolbar is too narrow for its buttons.
    void theProgramsStyleReadsAToolbarsOverflowIconOnlyWhenItShows()
    {
        // Installs the program's style on the application; the cast below expects a proxy whose
        // base style can be replaced.
        qnk::ApplyFocusStyle(*qApp);
        auto* program = qobject_cast<QProxyStyle*>(qApp->style());
        QVERIFY(program);
        auto* counting = new CountingStyle;
        program->setBaseStyle(counting);  // the program's style owns it

        QWidget window;
        // At 400 pixels the three buttons fit, so the toolbar has no reason to show its overflow
        // button.
        window.resize(400, 60);
        auto* toolbar = new QToolBar(&window);
        for (int i = 0; i < 3; ++i)
            toolbar->addAction(QStringLiteral("B%1").arg(i));
        toolbar->setGeometry(0, 0, 400, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // grab paints the window, so an icon read on first drawing would be counted by now.
        window.grab();
        // Found by the object name Qt gives a toolbar's extension button.
        const auto* overflow = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(overflow && overflow->isHidden());
        QCOMPARE(counting->reads, 0);

        // 50 pixels cannot hold three text buttons, so the overflow button has to appear.
        toolbar->setGeometry(0, 0, 50, 40);
        // QTRY_VERIFY keeps the event loop running until the toolbar's relayout shows the button.
        QTRY_VERIFY(overflow->isVisible());
        window.grab();
        // Exactly one read once the button is both shown and painted.
        QCOMPARE(counting->reads, 1);
    }
};

QTEST_MAIN(DeferredIconTest)
#include "deferred_icon_qtest.moc"
