// The device search: a counting pass over the descriptions, then an opening pass that takes
// the first device with the maker word, this build's ids and a free answer to the vendor
// request, and opens its two pipes.
#include <QByteArray>
#include <algorithm>
#include <array>

#include "core/app.h"
#include "device/ansi_text.h"
#include "device/usb_link.h"

namespace {

// The description is compared as the PC's 8-bit code page shows it.
bool HasMakerWord(const QString& description)
{
    return StringToAnsi(description).contains(LINK_MAKER_WORD);
}

QString PipePath(const QString& interfacePath, std::size_t pipeIndex)
{
    return QStringLiteral("%1\\%2").arg(interfacePath).arg(pipeIndex);
}

// Asks whether the device is free: no answer at all is a failure, byte 0 or 1 set means busy.
QnkResult AskDeviceFree(qnk::usb::UsbDevice& device)
{
    std::vector<std::uint8_t> answer(LINK_VENDOR_ANSWER_SIZE, 0);
    const int received =
        device.SendVendorRequest(LINK_VENDOR_REQUEST_TYPE, LINK_VENDOR_REQUEST, 0, 0, answer.data(), answer.size());
    if (received <= 0)
        return LINK_E_FAILED;
    if (answer[0] != 0 || answer[1] != 0)
        return LINK_E_BUSY;
    return QNK_OK;
}

}  // namespace

QnkResult CUsbLink::Open()
{
    Close();
    m_bOpenedKnownModel = false;

    qnk::usb::UsbHost* host = Host();
    std::vector<qnk::usb::DeviceInfo> devices;
    if (!host || !host->Enumerate(&devices))
        return QNK_OK;

    const auto candidates = std::count_if(devices.begin(), devices.end(),
                                          [](const qnk::usb::DeviceInfo& d) { return HasMakerWord(d.description); });
    if (candidates == 0)
        return QNK_OK;

    QnkResult result = QNK_OK;
    for (std::size_t index = 0; !m_hWritePipe && !m_hReadPipe; ++index) {
        if (index >= devices.size()) {
            result = LINK_E_FAILED;  // ran out of devices with candidates present
            break;
        }
        const qnk::usb::DeviceInfo& info = devices[index];
        if (!HasMakerWord(info.description))
            continue;
        std::unique_ptr<qnk::usb::UsbDevice> device = host->Open(index);
        if (!device)
            continue;

        std::uint16_t vendor = 0;
        std::uint16_t product = 0;
        std::uint16_t release = 0;
        if (!device->GetDeviceDescriptor(&vendor, &product, &release))
            continue;  // unknown identity: not ours
        std::vector<qnk::usb::PipeInfo> pipes;
        if (!device->GetPipeConfiguration(&pipes))
            pipes.clear();
        if (vendor != LINK_VENDOR_ID || product != theApp.m_wModelCode)
            continue;
        m_bOpenedKnownModel = IsKnownModel(product);

        result = AskDeviceFree(*device);
        if (result != QNK_OK)
            break;

        int writeIndex = -1;
        int readIndex = -1;
        for (std::size_t i = 0; i < pipes.size(); ++i) {
            const std::uint8_t number = pipes[i].endpointAddress & 0x0F;
            if (number == LINK_WRITE_ENDPOINT_NUMBER) {
                writeIndex = static_cast<int>(i);
                m_strWritePipePath = PipePath(info.interfacePath, i);
                m_wOutPacketSize = pipes[i].maxPacketSize;
            } else if (number == LINK_READ_ENDPOINT_NUMBER) {
                readIndex = static_cast<int>(i);
                m_strReadPipePath = PipePath(info.interfacePath, i);
                m_wInPacketSize = pipes[i].maxPacketSize;
            }
        }
        // The pipes keep what they need of the device; the device object itself goes when this
        // pass moves on.
        if (writeIndex >= 0)
            m_hWritePipe = device->OpenPipe(writeIndex);
        if (readIndex >= 0)
            m_hReadPipe = device->OpenPipe(readIndex);
        if (m_hWritePipe || m_hReadPipe)
            break;
        m_strWritePipePath.clear();
        m_strReadPipePath.clear();
    }
    if (!m_hWritePipe)
        m_strWritePipePath.clear();
    if (!m_hReadPipe)
        m_strReadPipePath.clear();
    return result;
}
