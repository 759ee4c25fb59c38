#pragma once
// The base of the main window's Qt tests: every case starts from a fresh program with its texts
// and a rig that holds the window against the simulated device, and ends with the window gone
// (its link before the clocks its pipes wait on) and the program state reset. A test class
// derives from it and adds only what its cases need on top.
#include <QObject>
#include <memory>

#include "mainwnd/main_window_rig.h"

namespace qnk::test {

class MainWindowTest : public QObject {
    Q_OBJECT

protected:
    // The hooks run inside the case's init and cleanup; a QVERIFY that fails in one, or false
    // from StartCase, fails the case before it runs.
    // After the program state is reset: the case's identity and registry values, then its texts
    // (by default the table this build ships for the model).
    virtual bool StartCase() { return LoadShippedTable(); }
    // After the rig is made: what every case of the test begins with (an open window, a session).
    virtual void RigMade() {}
    // After the window is gone, before the program state is reset: the seams the test set.
    virtual void EndCase() {}

    std::unique_ptr<MainWindowRig> m_rig;

private Q_SLOTS:
    void init();
    void cleanup();
};

// The window after a command that lost the device: offline in the window and in the link, the
// sense thread gone, only Connect offered, and the data the window held before kept.
void VerifyOfflineWithDataKept(MainWindowRig& rig, std::uint32_t dataBefore);

}  // namespace qnk::test
