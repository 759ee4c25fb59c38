// The information pages of the shipped build in the real main window after a real download, as a
// user sees them: a scroll bar shows only where something the page draws lies past its view, and
// then brings it into view.
#include <QScrollBar>
#include <QtTest>

#include "app/startup.h"
#include "mainwnd/main_item_dlg.h"
#include "mainwnd/tree_page.h"
#include "model/page_types.h"
#include "support/main_window_test.h"
#include "support/window_checks.h"

using namespace qnk::test;

class InfoPageBarsTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qnk::ApplyApplicationLook(*qApp); }

    void barsOnlyWhereThePageDrawsPastItsView_data()
    {
        QTest::addColumn<int>("pageType");
        QTest::addColumn<bool>("minimumSize");
        for (const auto& [name, type] : {std::pair{"configuration", PAGE_TYPE_MACHINE_CONFIG}, std::pair{"counters", PAGE_TYPE_COUNTER}}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, start size").arg(QLatin1String(name)))) << type << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, minimum size").arg(QLatin1String(name)))) << type << true;
        }
    }
    void barsOnlyWhereThePageDrawsPastItsView()
    {
        QFETCH(int, pageType);
        QFETCH(bool, minimumSize);
        CQNKDlg& dlg = m_rig->Open();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        m_rig->ConnectAndDownload();
        if (minimumSize)
            dlg.resize(dlg.minimumSize());
        dlg.Tree()->setCurrentItem(dlg.FindTreeItem(pageType));
        QCoreApplication::processEvents();
        CTreePage* page = dlg.PageHost().PageOfType(pageType);
        QVERIFY(page && page->isVisible());
        const QString picture = QStringLiteral(QNK_BINARY_DIR "/info_page_%1%2.png")
                                    .arg(pageType, 0, 16).arg(minimumSize ? QStringLiteral("_minimum") : QString());
        QVERIFY(dlg.grab().save(picture));
        const QStringList faults = qnk::test::ui::NeedlessScrollBars(dlg) + qnk::test::ui::ControlsOutOfReach(dlg);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n')) + QStringLiteral("\nsee ") + picture));
        // Far taller than the window: the upright bar shows.
        QVERIFY(page->ScrollBars().Bar(Qt::Vertical)->isVisible());
    }
};

QTEST_MAIN(InfoPageBarsTest)
#include "info_page_bars_qtest.moc"
