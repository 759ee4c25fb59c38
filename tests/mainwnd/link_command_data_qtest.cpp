// A link command's worker leaves the program's data alone while the window waits and repaints: a
// download's data arrives only once the worker is over, and an upload sends what the program held
// when the command began. Each pause of the command is held until this thread has looked at the
// data, as a repaint or a timer of the window would in that moment.
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/device_report.h"
#include "settings_snapshot.h"
#include "model/machine_info_tables.h"
#include "support/main_window_test.h"
#include "support/sim_device_fixture.h"

using namespace qnk::test;

namespace {

// Everything a download may change, as one comparable value.
QStringList ProgramData(const CUsbLink& link)
{
    QStringList data = SettingTablesSnapshot() + DialListsSnapshot(link.Dials());
    for (const DeviceItem& row : g_DeviceItemTable)
        data << QStringLiteral("row %1 %2 %3 %4").arg(row.id).arg(row.width).arg(row.value).arg(row.data.size());
    data << QByteArray(reinterpret_cast<const char*>(theApp.m_abySwitch), SWITCH_BLOCK_SIZE).toHex()
         << QByteArray(reinterpret_cast<const char*>(g_abyDeviceInfo), DEVICE_INFO_SIZE).toHex()
         << QStringLiteral("trays %1 %2 energy %3 dial mode %4")
                .arg(theApp.m_bHasTray2)
                .arg(theApp.m_bHasTray3)
                .arg(theApp.m_nEnergySaveFlag)
                .arg(theApp.m_nDialMode);
    for (const CounterItem& row : g_CounterTable)
        data << row.countText;
    for (std::size_t i = 0; i < g_MachineInfoCount; ++i)
        data << g_MachineInfoTable[i].firstText;
    return data;
}

// Runs a command whose pauses last until this thread has run atPause (given the pause's number)
// and moved the time on.
void RunHeld(MainWindowRig& rig, int commandId, const std::function<void(int)>& atPause)
{
    qnk::TestClock held(false);
    rig.Link().SetClocks(&rig.senseClock, &held);
    int handled = 0;  // the pauses begun that this thread has run atPause for
    QTimer mover;
    mover.setInterval(5);
    QObject::connect(&mover, &QTimer::timeout, [&] {
        if (held.sleepers() == 0 || held.sleepCount() == handled)
            return;
        handled = held.sleepCount();
        atPause(handled);
        held.advance(std::chrono::milliseconds(5000));
    });
    mover.start();
    rig.Command(commandId);
    mover.stop();
    rig.Link().SetClocks(&rig.senseClock, &rig.commandClock);
}

}  // namespace

class LinkCommandDataTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void aDownloadChangesNothingUntilItsWorkerIsOver()
    {
        m_rig->Open();
        m_rig->Connect();
        const QStringList before = ProgramData(m_rig->Link());
        QStringList changedAt;
        RunHeld(*m_rig, ID_TB_DOWNLOAD, [&](int pause) {
            if (ProgramData(m_rig->Link()) != before)
                changedAt << QString::number(pause);
        });
        QCOMPARE(changedAt, QStringList{});  // neither after the first reply nor after the second
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);
        QVERIFY(ProgramData(m_rig->Link()) != before);
        QCOMPARE(m_rig->Link().Dials().m_vecSpeedDial.size(), std::size(qnk::usb::sample::kSpeedDialNumbers));
        QCOMPARE(theApp.m_bHasTray2, 1);
    }

    void anUploadSendsWhatTheProgramHeldWhenItBegan()
    {
        m_rig->Open();
        const qnk::usb::SimImage image = m_rig->firmware->ImageCopy();
        m_rig->ConnectAndDownload();
        theApp.m_dwState |= STATE_SERVICE_MAN;
        m_rig->firmware->ClearRecordings();
        const QString section = QStringLiteral("USER_SET_DLG");
        // The fax-country check pauses before the upload is written: a setting the upload
        // carries and the speed dials change in that moment.
        int changes = 0;
        RunHeld(*m_rig, ID_TB_UPLOAD, [&](int) {
            if (changes++ > 0)
                return;
            SetSettingString(section, QStringLiteral("USER_FAXNAME"), QStringLiteral("Changed"));
            m_rig->Link().Dials().m_vecSpeedDial.clear();
        });
        QCOMPARE(changes, 2);  // the check's pause, then the upload's
        QCOMPARE(m_rig->firmware->ReadRequests(), (std::vector<std::vector<std::uint32_t>>{{0x10600, 0x21002}}));
        const auto payloads = m_rig->firmware->WritePayloads();
        QCOMPARE(payloads.size(), std::size_t(1));
        std::vector<qnk::usb::SimRecord> sent;
        QVERIFY(SplitRecordStream(payloads[0], &sent));
        const qnk::usb::SimBytes* faxName = image.Find(0x10604);
        QVERIFY(faxName);
        std::size_t speedDials = 0;
        bool faxNameSent = false;
        for (const qnk::usb::SimRecord& record : sent) {
            if (record.id >= 0x12050 && record.id <= 0x1212B && record.data.size() > 0)
                ++speedDials;
            if (record.id == 0x10604) {
                faxNameSent = true;
                QCOMPARE(record.data, *faxName);
            }
        }
        QVERIFY(faxNameSent);
        QCOMPARE(speedDials, std::size(qnk::usb::sample::kSpeedDialNumbers));
    }
};

QTEST_MAIN(LinkCommandDataTest)
#include "link_command_data_qtest.moc"
