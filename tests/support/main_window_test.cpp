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
    m_rig.reset();
    EndCase();
    ResetProgramState();
}

void VerifyOfflineWithDataKept(CQNKDlg& dlg, std::uint32_t dataBefore)
{
    QVERIFY(!Connected());
    QVERIFY(!dlg.Link().IsConnected());
    QVERIFY(!dlg.Link().HasSenseThread());
    QVERIFY(dlg.ToolBar().ActionOf(ID_TB_CONNECT)->isEnabled());
    QVERIFY(!dlg.ToolBar().ActionOf(ID_TB_DOWNLOAD)->isEnabled());
    QVERIFY(!dlg.ToolBar().ActionOf(ID_TB_UPLOAD)->isEnabled());
    QCOMPARE(theApp.m_dwState & STATE_ANY_DATA, dataBefore);
}

}  // namespace qnk::test

#include "moc_main_window_test.cpp"
