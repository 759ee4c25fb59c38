// The colours the program draws with, on the light palette of the tests and on a dark desktop's:
// the contrast measure itself, and a small window of the controls whose colours the program's
// style decides (a list's selected row without the focus, the check boxes of a list, a check box
// and a radio) measured on what it draws.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include "platform/widgets/focus_cue_style.h"
#include "platform/widgets/readable_colours.h"
#include "support/contrast_checks.h"

namespace {

// Controls as a template makes them: direct children of the window, each with its id.
struct ChecksWindow {
    QWidget window;
    QTreeWidget* list = new QTreeWidget(&window);
    QCheckBox* check = new QCheckBox(QStringLiteral("Enable"), &window);
    QRadioButton* radio = new QRadioButton(QStringLiteral("Off"), &window);
    QLineEdit* edit = new QLineEdit(QStringLiteral("elsewhere"), &window);

    ChecksWindow()
    {
        window.resize(320, 240);
        list->setGeometry(10, 10, 200, 120);
        list->setHeaderHidden(true);
        list->setRootIsDecorated(false);
        for (const char* name : {"Branch Faxes", "Head Office", "Night Shift"}) {
            auto* row = new QTreeWidgetItem(list, {QString::fromLatin1(name)});
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(0, Qt::Unchecked);
        }
        list->setCurrentItem(list->topLevelItem(1));
        check->setGeometry(10, 140, 120, 22);
        radio->setGeometry(10, 166, 120, 22);
        edit->setGeometry(10, 200, 200, 22);
        int id = 1000;
        for (QWidget* control : {static_cast<QWidget*>(list), static_cast<QWidget*>(check), static_cast<QWidget*>(radio),
                                 static_cast<QWidget*>(edit)})
            control->setProperty("ctrlId", ++id);
        window.show();
        QApplication::setActiveWindow(&window);
        edit->setFocus();
    }
};

}  // namespace

class ReadableColoursTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qnk::ApplyFocusStyle(*qApp); }

    void contrastIsMeasuredAsAccessibilityGuidanceDoes_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("one colour") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
        QTest::newRow("the lightest grey readable on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("near-white on the light yellow") << QColor(238, 238, 236) << QColor(0xFF, 0xFF, 0xC8) << 1.13;
    }
    void contrastIsMeasuredAsAccessibilityGuidanceDoes()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(qnk::ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(qnk::ContrastRatio(a, b))));
    }

    // Each control of the window, in the state the style draws it in, stands out from its ground.
    void listsBoxesAndRadiosReadOnEveryPalette_data() { qnk::test::ui::AddPaletteRows(); }
    void listsBoxesAndRadiosReadOnEveryPalette()
    {
        QFETCH(bool, dark);
        ChecksWindow w;
        const QStringList faults = dark ? qnk::test::ui::LowContrastUnder(w.window, qnk::test::ui::DarkDesktopPalette(), QStringLiteral("dark"))
                                        : qnk::test::ui::LowContrast(w.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The check sees what it looks for: a desktop whose selection colour is the rows' own.
    void theCheckSeesASelectionThatDoesNotShow()
    {
        ChecksWindow w;
        QPalette flat = w.window.palette();
        flat.setColor(QPalette::Highlight, flat.color(QPalette::Base));
        w.list->setPalette(flat);
        const QStringList faults = qnk::test::ui::LowContrast(w.window);
        QVERIFY2(!faults.filter(QStringLiteral("selected row \"Head Office\" with the focus")).isEmpty(),
                 qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ReadableColoursTest)
#include "readable_colours_qtest.moc"
