/*
 * Each case runs between two program-state resets with a freshly made rig, and teardown reverses
 * the order of set-up.
 */
#include "support/main_window_test.h"

namespace qnk::test {

void MainWindowTest::init()
{
    ResetProgramState();
    QVERIFY(StartCase());
    m_rig = std::make_unique<MainWindowRig>();
    RigMade();
}

void MainWindowTest::cleanup()
{
    // The rig goes first, so its window and link are gone before the test's seams are undone and
    // the state is reset.
    m_rig.reset();
    EndCase();
    ResetProgramState();
}

void VerifyOfflineWithDataKept(MainWindowRig& rig, std::uint32_t dataBefore)
{
    QVERIFY(!Connected());
    QVERIFY(!rig.Link().IsConnected());
    QVERIFY(!rig.Link().HasSenseThread());
    const CMyToolBar& bar = ToolBarOf(*rig.dlg);
    QVERIFY(bar.ActionOf(ID_TB_CONNECT)->isEnabled());
    QVERIFY(!bar.ActionOf(ID_TB_DOWNLOAD)->isEnabled());
    QVERIFY(!bar.ActionOf(ID_TB_UPLOAD)->isEnabled());
    QCOMPARE(theApp.m_dwState & STATE_ANY_DATA, dataBefore);
}

}  // namespace qnk::test

#include "moc_main_window_test.cpp"
