// A whole session over the real libusb backend against a umockdev device with the firmware model
// behind it: connect, download, upload (plain and service-man), a silent device, disconnect.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/app.h"
#include "device/record_stream.h"
#include "device/usb_link.h"
#include "model/setting_store.h"
#include "model/window_tables.h"
#include "platform/clock.h"
#include "platform/widgets/message_box.h"
#include "platform/usb/libusb_host.h"
#include "platform/usb/sim_firmware.h"
#include "support/link_commands.h"
#include "support/sim_device_fixture.h"
#include "support/umockdev/mock_usb_bed.h"

using qnk::test::MockUsbBed;
using qnk::test::MockUsbDevice;
using qnk::usb::SimBytes;
using qnk::usb::SimFirmware;
using qnk::usb::SimRecord;

namespace {

constexpr std::chrono::milliseconds kTestTransferTimeout{1500};

// The sample image's dial records in upload order, then the end record.
SimBytes ExpectedDialUpload(const qnk::usb::SimImage& image)
{
    std::vector<SimRecord> records;
    const auto add = [&](std::uint32_t first, std::uint32_t count) {
        for (std::uint32_t id = first; id < first + count; ++id)
            records.push_back({id, image.Find(id) ? *image.Find(id) : SimBytes{}});
    };
    add(0x13000, 20);
    add(0x12050, 220);
    add(0x1212C, 30);
    add(0x12000, 20);
    records.push_back({0x21001, {1, 0}});
    return qnk::test::RecordStream(records);
}

class LibusbSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettingTablesToDefaults();
        theApp.ResetForTest();
        ResetRecordStreamStateForTest();
        ASSERT_TRUE(m_bed.Ready());
        m_device = m_bed.AddDevice({}, m_firmware);
        ASSERT_NE(m_device, nullptr);
        m_link = std::make_unique<CUsbLink>(qnk::usb::CreateLibusbHost(kTestTransferTimeout));
        m_link->SetClocks(&m_senseClock, &m_commandClock);
    }
    void TearDown() override
    {
        m_link.reset();  // joins the sense thread; the libusb context goes before the bed
        ResetRecordStreamStateForTest();
        ResetSettingTablesToDefaults();
        theApp.ResetForTest();
    }

    void Connect()
    {
        ASSERT_EQ(m_link->RunCommand(LinkOperation::Connect, qnk::test::RunHere), QNK_OK);
        ASSERT_TRUE(m_link->IsConnected());
        ASSERT_TRUE(m_senseClock.waitForSleepers(1));  // its first poll is over
        m_firmware->ClearRecordings();
    }

    MockUsbBed m_bed;
    std::shared_ptr<SimFirmware> m_firmware = std::make_shared<SimFirmware>();
    MockUsbDevice* m_device = nullptr;
    qnk::TestClock m_senseClock{false};
    qnk::TestClock m_commandClock{true};
    // No text table is loaded here: the look-ups of the information texts go to boxes, which are
    // recorded instead of shown.
    qnk::MessageBoxScript m_boxes;
    std::unique_ptr<CUsbLink> m_link;
};

TEST_F(LibusbSessionTest, ConnectDownloadUploadDisconnect)
{
    const qnk::usb::SimImage image = m_firmware->ImageCopy();
    Connect();
    EXPECT_TRUE(m_firmware->SessionActive());

    ASSERT_EQ(m_link->RunCommand(LinkOperation::Download, qnk::test::RunHere), QNK_OK);
    EXPECT_EQ(m_firmware->ReadRequests().size(), 2u);
    EXPECT_EQ(m_link->Dials().m_vecSpeedDial.size(), std::size(qnk::usb::sample::kSpeedDialNumbers));
    EXPECT_EQ(m_link->Dials().m_vecServerDest.size(), std::size(qnk::usb::sample::kServerDestNumbers));
    EXPECT_EQ(GetSettingInt(QStringLiteral("ADMINSTRATOR_NO_DLG"), QStringLiteral("ADMINSTRATOR_NO")), 123456);

    m_firmware->ClearRecordings();
    ASSERT_EQ(m_link->RunCommand(LinkOperation::Upload, qnk::test::RunHere), QNK_OK);
    ASSERT_EQ(m_firmware->WritePayloads().size(), 1u);
    EXPECT_EQ(m_firmware->WritePayloads()[0], ExpectedDialUpload(image));

    // In service-man mode the fax-country check comes first, then the longer stream.
    theApp.m_dwState |= STATE_SERVICE_MAN;
    m_firmware->ClearRecordings();
    ASSERT_EQ(m_link->RunCommand(LinkOperation::Upload, qnk::test::RunHere), QNK_OK);
    EXPECT_EQ(m_firmware->ReadRequests(), (std::vector<std::vector<std::uint32_t>>{{0x10600, 0x21002}}));
    ASSERT_EQ(m_firmware->WritePayloads().size(), 1u);
    EXPECT_GT(m_firmware->WritePayloads()[0].size(), ExpectedDialUpload(image).size());
    EXPECT_EQ(m_firmware->Counters().protocolErrors, 0u);

    ASSERT_EQ(m_link->RunCommand(LinkOperation::Disconnect, qnk::test::RunHere), QNK_OK);
    EXPECT_FALSE(m_link->IsConnected());
    EXPECT_FALSE(m_firmware->SessionActive());
    EXPECT_EQ(m_device->Traffic().overflows, 0);
}

TEST_F(LibusbSessionTest, SilentDeviceDuringADownloadEndsWithACodeInBoundedTime)
{
    Connect();
    m_firmware->QueueFault(qnk::usb::SimReplyKind::Read, {qnk::usb::SimFault::Silence, 0, {}});
    // A device that does not answer in time is told as that, and the session ends; a download
    // that waits for ever is failed by the CTest timeout.
    EXPECT_EQ(m_link->RunCommand(LinkOperation::Download, qnk::test::RunHere), LINK_E_REPORTED);
    EXPECT_FALSE(m_link->IsConnected());
    // The device answers again once connected anew.
    Connect();
    EXPECT_EQ(m_link->RunCommand(LinkOperation::Download, qnk::test::RunHere), QNK_OK);
}

}  // namespace
