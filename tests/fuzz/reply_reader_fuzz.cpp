// The link's reply readers over arbitrary device bytes: whatever the device sends, the reply
// reader, the status reader, the download and the fax-country check return a code, never read
// past what arrived, never spin, and a failed download leaves the program's data as it was.
//
// Input: byte 0 picks what runs, byte 1 the most bytes one read hands out (0: no limit), the rest
// is everything the device sends on its read pipe, in order; once it has all been read, reads
// time out as they would on a silent device.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/app.h"
#include "device/record_stream.h"
#include "device/usb_link.h"
#include "model/setting_store.h"
#include "platform/clock.h"
#include "platform/widgets/message_box.h"
#include "platform/usb/usb_host.h"

namespace {

using qnk::usb::UsbStatus;

struct DeviceBytes {
    std::vector<std::uint8_t> bytes;
    std::size_t offset = 0;
    std::size_t piece = 0;
};

class FuzzPipe : public qnk::usb::UsbPipe {
public:
    explicit FuzzPipe(std::shared_ptr<DeviceBytes> in) : m_in(std::move(in)) {}
    UsbStatus Write(const std::uint8_t*, std::size_t length, std::size_t* written) override
    {
        *written = length;
        return UsbStatus::Ok;
    }
    UsbStatus Read(std::uint8_t* buffer, std::size_t length, std::size_t* received) override
    {
        *received = 0;
        DeviceBytes& in = *m_in;
        if (in.offset >= in.bytes.size())
            return UsbStatus::Timeout;
        std::size_t n = std::min(length, in.bytes.size() - in.offset);
        if (in.piece != 0)
            n = std::min(n, in.piece);
        std::memcpy(buffer, in.bytes.data() + in.offset, n);
        in.offset += n;
        *received = n;
        return UsbStatus::Ok;
    }
    // Everything the device sends has "arrived", so the readers' drain of left-overs runs too.
    std::size_t PendingBytes() const override { return m_in->bytes.size() - std::min(m_in->offset, m_in->bytes.size()); }

private:
    std::shared_ptr<DeviceBytes> m_in;
};

class FuzzDevice : public qnk::usb::UsbDevice {
public:
    explicit FuzzDevice(std::shared_ptr<DeviceBytes> in) : m_in(std::move(in)) {}
    bool GetDeviceDescriptor(std::uint16_t* vendor, std::uint16_t* product, std::uint16_t* release) override
    {
        *vendor = LINK_VENDOR_ID;
        *product = theApp.m_wModelCode;
        *release = 0x100;
        return true;
    }
    bool GetPipeConfiguration(std::vector<qnk::usb::PipeInfo>* pipes) override
    {
        *pipes = {{64, 0x03, 0, 2}, {64, 0x84, 0, 2}};
        return true;
    }
    int SendVendorRequest(std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t, std::uint8_t* buffer,
                          std::size_t length) override
    {
        std::memset(buffer, 0, length);
        return static_cast<int>(length);
    }
    std::unique_ptr<qnk::usb::UsbPipe> OpenPipe(int) override { return std::make_unique<FuzzPipe>(m_in); }

private:
    std::shared_ptr<DeviceBytes> m_in;
};

class FuzzHost : public qnk::usb::UsbHost {
public:
    explicit FuzzHost(std::shared_ptr<DeviceBytes> in) : m_in(std::move(in)) {}
    bool Enumerate(std::vector<qnk::usb::DeviceInfo>* devices) override
    {
        qnk::usb::DeviceInfo info;
        info.description = QStringLiteral("TARVO Fuzz");
        info.interfacePath = QStringLiteral("fuzz");
        *devices = {info};
        return true;
    }
    std::unique_ptr<qnk::usb::UsbDevice> Open(std::size_t) override { return std::make_unique<FuzzDevice>(m_in); }

private:
    std::shared_ptr<DeviceBytes> m_in;
};

bool IsLinkResult(QnkResult result)
{
    return result == QNK_OK || (result >= LINK_E_IO && result <= LINK_E_INCOMPATIBLE);
}

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    static qnk::MessageBoxScript boxes;  // the information texts' look-ups, recorded not shown
    static qnk::TestClock clock(true);   // the pauses pass at once
    boxes.clear();
    ResetSettingTablesToDefaults();
    theApp.ResetForTest();
    ResetRecordStreamStateForTest();

    auto in = std::make_shared<DeviceBytes>();
    in->bytes.assign(data + 2, data + size);
    in->piece = data[1];
    const int mode = data[0] % 4;

    CUsbLink link(std::make_unique<FuzzHost>(in));
    link.SetClocks(&clock, &clock);
    link.SetSenseThreadStartFailsForTest(true);  // every byte read is one the test decides on

    if (mode == 0 || mode == 1) {
        if (link.Open() != QNK_OK || link.ReadPipePath().isEmpty())
            __builtin_trap();
        // Read replies until the bytes run out; each read must make progress or end.
        for (int reply = 0; reply < 64 && in->offset < in->bytes.size(); ++reply) {
            const std::size_t before = in->offset;
            QnkResult result;
            if (mode == 0) {
                std::vector<std::uint8_t> body;
                result = link.ReadLinkReply(&body);
                Check(body.size() <= LINK_MAX_REPLY_LENGTH);
                Check(result != QNK_OK || body.size() <= in->offset - before);
            } else {
                result = link.ReadStatusReply();
            }
            Check(IsLinkResult(result));
            if (result != QNK_OK || in->offset == before)
                break;
        }
        return 0;
    }

    if (link.Connect() != QNK_OK)
        return 0;
    CSpeedDialEntry marker;
    marker.m_nNumber = 200;
    link.Dials().m_vecSpeedDial.push_back(marker);
    const int contrastBefore = GetSettingInt(QStringLiteral("LCD_CONSTRAST_SET_DLG"), QStringLiteral("LCD_CONTRAST_VALUE"));
    std::uint8_t switchBefore[SWITCH_BLOCK_SIZE];
    std::memcpy(switchBefore, theApp.m_abySwitch, sizeof switchBefore);

    if (mode == 2) {
        // The download takes nothing over itself: whatever the device sent, the program's data
        // stays as it was until the result is committed, which only a whole download gives.
        DownloadResult read;
        const QnkResult result = link.Download(read);
        Check(IsLinkResult(result) && result != LINK_E_REPORTED);
        Check(link.Dials().m_vecSpeedDial.size() == 1 && link.Dials().m_vecSpeedDial[0].m_nNumber == 200);
        Check(std::memcmp(switchBefore, theApp.m_abySwitch, sizeof switchBefore) == 0);
        Check(GetSettingInt(QStringLiteral("LCD_CONSTRAST_SET_DLG"), QStringLiteral("LCD_CONTRAST_VALUE")) == contrastBefore);
        if (result == QNK_OK)
            Check(link.CommitDownload(read) == QNK_OK);
    } else {
        const LinkTrayFlags before = link.TrayFlags();
        const QnkResult result = link.CheckPtt(
            static_cast<std::uint32_t>(GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"))));
        Check(IsLinkResult(result) || result == E_PTT_MISMATCH);
        if (result == LINK_E_TRANSFER)
            Check(link.TrayFlags().m_bHasTray2 == before.m_bHasTray2 && link.TrayFlags().m_bHasTray3 == before.m_bHasTray3);
    }
    return 0;
}
