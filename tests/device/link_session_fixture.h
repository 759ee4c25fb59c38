#pragma once
// A link over the simulated device with injected clocks, for the session, sense-thread and data
// command tests: the sense thread's pauses end only when a test moves its clock on, and the
// pauses of the commands pass at once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/app.h"
#include "core/device_report.h"
#include "core/text_table.h"
#include "device/record_stream.h"
#include "device/usb_link.h"
#include "mainwnd/link_command_runner.h"
#include "model/machine_info_tables.h"
#include "model/setting_store.h"
#include "model/window_tables.h"
#include "platform/clock.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/posted_message.h"
#include "platform/usb/sim_firmware.h"
#include "platform/usb/sim_host.h"
#include "platform/win_types.h"
#include "record_test_util.h"
#include "support/gui_app.h"
#include "support/link_commands.h"
#include "support/wait_until.h"

namespace linktest {

using Bytes = std::vector<std::uint8_t>;
using qnk::usb::SimFirmware;

using qnk::test::WaitUntil;

// Every setting item as text, so a test can tell whether anything changed.
inline std::string SettingTablesText()
{
    std::ostringstream out;
    for (std::size_t s = 0; s < SettingSectionCount(); ++s) {
        const QString section = SettingSectionKey(s);
        const CSettingItem* item = FindSettingSection(section);
        for (; item && !item->key.isEmpty(); ++item)
            out << section.toStdString() << '/' << item->key.toStdString() << '=' << item->value << ':'
                << item->text.toStdString() << '\n';
    }
    return out.str();
}

// The dial lists, the device blocks and the downloaded information as text.
inline std::string LinkDataText(const CUsbLink& link)
{
    std::ostringstream out;
    for (const CSpeedDialEntry& e : link.Dials().m_vecSpeedDial)
        out << "S" << e.m_nNumber << ',' << e.m_nKind << ',' << e.m_szName << ',' << e.m_szAddress << '\n';
    for (const CGroupDialEntry& e : link.Dials().m_vecGroupDial)
        out << "G" << e.m_nNumber << ',' << e.m_szName << ',' << e.MemberCount() << '\n';
    for (const CFavoriteEntry& e : link.Dials().m_vecFavorite)
        out << "F" << e.m_nSlot << ',' << e.m_nKind << ',' << e.m_nNumber << '\n';
    for (const CServerDestEntry& e : link.Dials().m_vecServerDest)
        out << "D" << e.m_nNumber << ',' << e.m_szName << ',' << e.m_strAddress.toStdString() << '\n';
    for (std::uint8_t b : theApp.m_abySwitch)
        out << int(b) << ' ';
    for (std::uint8_t b : g_abyDeviceInfo)
        out << int(b) << ' ';
    out << "\ntrays " << theApp.m_bHasTray2 << theApp.m_bHasTray3 << " energy " << theApp.m_nEnergySaveFlag
        << " dial mode " << theApp.m_nDialMode << '\n';
    for (const CounterItem& row : g_CounterTable)
        out << row.countText.toStdString() << ' ';
    for (std::size_t i = 0; i < g_MachineInfoCount; ++i)
        out << g_MachineInfoTable[i].firstText.toStdString() << '|';
    return out.str();
}

// A main window that keeps every WM_LINK_ERROR posted to it.
class LinkErrorReceiver : public QWidget {
public:
    std::vector<quintptr> codes;

    bool event(QEvent* e) override
    {
        if (e->type() == WM_LINK_ERROR) {
            codes.push_back(static_cast<qnk::PostedMessage*>(e)->wParam());
            return true;
        }
        return QWidget::event(e);
    }
};

class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettingTablesToDefaults();
        theApp.ResetForTest();
        ResetRecordStreamStateForTest();
        SetPackedDateForTest((24 << 9) | (5 << 5) | 17);
        LoadTextTable();
        m_link = std::make_unique<CUsbLink>(std::make_unique<qnk::usb::SimHost>(m_firmware));
        m_link->SetClocks(&m_senseClock, &m_commandClock);
        // The window shows a command's session-ending error as a message box.
        m_link->SetCommandErrorReport(ShowLinkCommandError);
    }

    void TearDown() override
    {
        m_link.reset();  // joins the sense thread before the shared state is reset
        theApp.ResetForTest();
        ResetRecordStreamStateForTest();
        ResetSettingTablesToDefaults();
        SetPackedDateForTest(0);
        ClearStringTableForTest();
    }

    // The texts the link's messages and the downloaded information use, so that only the
    // messages themselves show up as boxes.
    void LoadTextTable()
    {
        ASSERT_EQ(qnk::test::LoadScratchTextTable(m_dir, QByteArray("STR_CAPTION=Settings\n"
                                                                    "STR_MSG_CONNECT_CUT=Connection cut\n"
                                                                    "STR_MSG_CONNECTION_ERR=Connection error\n"
                                                                    "STR_MSG_TIME_OUT=Time out\n"
                                                                    "STR_MSG_MACHINE_PROBLEM=Machine problem\n") +
                                                         rectest::kInformationTexts),
                  0);
    }

    // The texts of the message boxes shown so far.
    std::vector<QString> BoxTexts() const
    {
        std::vector<QString> texts;
        for (const qnk::MessageBoxRecord& box : m_boxes.records())
            texts.push_back(box.text);
        return texts;
    }

    CUsbLink& Link() { return *m_link; }

    // A link command, its work run on the calling thread.
    QnkResult RunCommand(LinkOperation operation) { return Link().RunCommand(operation, qnk::test::RunHere); }
    QnkResult DownloadAndCommit() { return qnk::test::DownloadAndCommit(Link()); }
    QnkResult UploadNow() { return qnk::test::UploadNow(Link()); }
    // The fax-country check against the country the setting tables hold.
    QnkResult CheckHeldFaxCountry()
    {
        return Link().CheckPtt(
            static_cast<std::uint32_t>(GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"))));
    }

    // Waits until the sense thread is in its pause (its first poll, made at once, is over).
    void WaitForSenseThreadPause()
    {
        ASSERT_TRUE(m_senseClock.waitForSleepers(1)) << "the sense thread never paused";
    }

    // A connected link whose sense thread has made its first poll and pauses; the recordings of
    // the device start empty after that.
    CUsbLink& ConnectedLink()
    {
        EXPECT_EQ(Link().Connect(), QNK_OK);
        EXPECT_TRUE(Link().IsConnected());
        WaitForSenseThreadPause();
        m_firmware->ClearRecordings();
        return Link();
    }

    // Ends one pause of the sense thread and waits until it has polled (or skipped) and paused
    // again.
    void RunOnePollPeriod()
    {
        const int before = m_senseClock.sleepCount();
        m_senseClock.advance(std::chrono::milliseconds(1000));
        ASSERT_TRUE(WaitUntil([&] { return m_senseClock.sleepCount() > before && m_senseClock.sleepers() >= 1; }))
            << "the sense thread did not pause again";
    }

    std::size_t StatusQueries() const { return m_firmware->Counters().statusQueries; }

    std::shared_ptr<SimFirmware> m_firmware = std::make_shared<SimFirmware>();
    qnk::TestClock m_senseClock{false};
    qnk::TestClock m_commandClock{true};
    qnk::MessageBoxScript m_boxes;
    QTemporaryDir m_dir;
    std::unique_ptr<CUsbLink> m_link;
};

}  // namespace linktest
