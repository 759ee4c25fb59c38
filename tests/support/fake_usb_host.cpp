/*
 * Implements the host, device and pipe interfaces over one shared FakeUsbBus: the host lists and
 * opens the bus's devices by index, a device answers from its FakeUsbDevice entry and opens pipes,
 * and every pipe works through the same bus-wide read and write script. Each object holds a
 * shared_ptr to the bus, so the test scripts and inspects through its own pointer, and devices and
 * pipes count themselves live from constructor to destructor.
 */
#include "fake_usb_host.h"

#include <QString>
#include <algorithm>
#include <utility>

namespace qnk::test {
namespace {

class FakePipe final : public usb::UsbPipe {
public:
    explicit FakePipe(std::shared_ptr<FakeUsbBus> bus) : m_bus(std::move(bus)) { ++m_bus->livePipes; }
    ~FakePipe() override { --m_bus->livePipes; }

    usb::UsbStatus Write(const std::uint8_t* data, std::size_t length, std::size_t* written) override
    {
        FakeWrite outcome;
        if (!m_bus->writeResults.empty()) {
            outcome = m_bus->writeResults.front();
            m_bus->writeResults.pop_front();
        }
        // Slowness applies only when both a clock and writeTakes are set: with a limit of 100 ms
        // and writeTakes of 250 ms the write sleeps 100 ms, takes no bytes and times out; before
        // any SetTimeLimit the limit is 0, so any positive writeTakes times out.
        if (m_bus->clock && m_bus->writeTakes.count() > 0) {
            if (m_bus->writeTakes > m_limit)
                outcome = {usb::UsbStatus::Timeout, 0};
            m_bus->clock->sleepFor(std::min(m_bus->writeTakes, m_limit));
        }
        const std::size_t taken = std::min(length, outcome.maxBytes);
        // Recorded even when nothing was taken, together with the limit in force.
        m_bus->writes.emplace_back(data, data + taken);
        m_bus->writeLimits.push_back(m_limit);
        *written = taken;
        return outcome.status;
    }

    usb::UsbStatus Read(std::uint8_t* buffer, std::size_t length, std::size_t* received) override
    {
        m_bus->readRequests.push_back(length);
        m_bus->readLimits.push_back(m_limit);
        *received = 0;
        // PendingBytes reports only what the latest read left over, so each read clears it first.
        m_bus->carryLeft = 0;
        if (m_bus->reads.empty())
            return usb::UsbStatus::Timeout;
        FakeRead& next = m_bus->reads.front();
        // A scripted failure is used up by exactly one read, which returns it with nothing
        // received.
        if (next.status != usb::UsbStatus::Ok) {
            const usb::UsbStatus status = next.status;
            m_bus->reads.pop_front();
            return status;
        }
        const std::size_t count = std::min(length, next.bytes.size());
        std::copy_n(next.bytes.begin(), count, buffer);
        // A scripted read larger than the request is handed out in pieces: 12 queued bytes read
        // with length 10 give 10 now and leave carryLeft at 2, and the next read gives the last 2
        // and drops the entry.
        next.bytes.erase(next.bytes.begin(), next.bytes.begin() + static_cast<std::ptrdiff_t>(count));
        if (next.bytes.empty())
            m_bus->reads.pop_front();
        else
            m_bus->carryLeft = next.bytes.size();
        *received = count;
        return usb::UsbStatus::Ok;
    }

    void SetTimeLimit(std::chrono::milliseconds limit) override { m_limit = limit; }
    std::size_t PendingBytes() const override { return m_bus->carryLeft; }
    Clock& WaitClock() const override { return m_bus->clock ? *m_bus->clock : SystemClock::instance(); }

private:
    std::shared_ptr<FakeUsbBus> m_bus;
    std::chrono::milliseconds m_limit{0};
};

class FakeDevice final : public usb::UsbDevice {
public:
    FakeDevice(std::shared_ptr<FakeUsbBus> bus, std::size_t index) : m_bus(std::move(bus)), m_index(index)
    {
        ++m_bus->liveDevices;
    }
    ~FakeDevice() override { --m_bus->liveDevices; }

    bool GetDeviceDescriptor(std::uint16_t* vendor, std::uint16_t* product, std::uint16_t* release) override
    {
        const FakeUsbDevice& d = Device();
        if (d.descriptorFails)
            return false;
        *vendor = d.vendor;
        *product = d.product;
        *release = d.release;
        return true;
    }

    bool GetPipeConfiguration(std::vector<usb::PipeInfo>* pipes) override
    {
        *pipes = Device().pipes;
        return true;
    }

    int SendVendorRequest(std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t, std::uint8_t* buffer,
                          std::size_t length) override
    {
        FakeUsbDevice& d = Device();
        ++d.vendorRequestCount;
        if (d.vendorAnswerLength < 0)
            return -1;
        // With vendorAnswer {5, 6} and vendorAnswerLength 3, a request for 4 bytes fills 5, 6, 0
        // and returns 3; the request's setup fields are ignored.
        const std::size_t count = std::min(length, static_cast<std::size_t>(d.vendorAnswerLength));
        for (std::size_t i = 0; i < count; ++i)
            buffer[i] = i < d.vendorAnswer.size() ? d.vendorAnswer[i] : 0;
        return static_cast<int>(count);
    }

    std::unique_ptr<usb::UsbPipe> OpenPipe(int pipeIndex) override
    {
        FakeUsbDevice& d = Device();
        // The index is recorded before it is checked, so out-of-range attempts show up too.
        d.openedPipeIndexes.push_back(pipeIndex);
        if (pipeIndex < 0 || static_cast<std::size_t>(pipeIndex) >= d.pipes.size())
            return nullptr;
        return std::make_unique<FakePipe>(m_bus);
    }

private:
    FakeUsbDevice& Device() { return m_bus->devices[m_index]; }

    std::shared_ptr<FakeUsbBus> m_bus;
    std::size_t m_index;
};

class FakeHost final : public usb::UsbHost {
public:
    explicit FakeHost(std::shared_ptr<FakeUsbBus> bus) : m_bus(std::move(bus)) {}

    bool Enumerate(std::vector<usb::DeviceInfo>* devices) override
    {
        // Cleared first, so a failing enumeration leaves the caller with no devices.
        devices->clear();
        if (m_bus->enumerateFails)
            return false;
        for (const FakeUsbDevice& d : m_bus->devices)
            devices->push_back(d.info);
        return true;
    }

    std::unique_ptr<usb::UsbDevice> Open(std::size_t index) override
    {
        if (index >= m_bus->devices.size())
            return nullptr;
        FakeUsbDevice& d = m_bus->devices[index];
        // Counted before openFails is checked, so failed opens count too.
        ++d.openCount;
        if (d.openFails)
            return nullptr;
        return std::make_unique<FakeDevice>(m_bus, index);
    }

private:
    std::shared_ptr<FakeUsbBus> m_bus;
};

}  // namespace

FakeUsbDevice& FakeUsbBus::AddLinkDevice(std::uint16_t product, std::uint16_t packetSize)
{
    FakeUsbDevice d;
    d.info.description = QStringLiteral("TARVO Colour MFP");
    // The first device added gets "usb:001-002", the second "usb:001-003".
    d.info.interfacePath = QStringLiteral("usb:001-%1").arg(devices.size() + 2, 3, 10, QLatin1Char('0'));
    d.info.vendor = d.vendor = 0x1F3C;
    d.info.product = d.product = product;
    d.info.release = d.release = 0x0100;
    d.pipes = {{packetSize, 0x03, 0, 2}, {packetSize, 0x84, 0, 2}};
    devices.push_back(d);
    return devices.back();
}

void FakeUsbBus::QueueReply(const std::vector<std::uint8_t>& body)
{
    FakeRead read;
    const auto n = static_cast<std::uint32_t>(body.size());
    // Four zero bytes, then the body length low byte first: a 300-byte body gives 0, 0, 0, 0, 44,
    // 1, 0, 0.
    read.bytes = {0, 0, 0, 0, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                  static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
    read.bytes.insert(read.bytes.end(), body.begin(), body.end());
    reads.push_back(std::move(read));
}

std::vector<std::uint8_t> FakeUsbBus::AllWritten() const
{
    std::vector<std::uint8_t> all;
    for (const auto& w : writes)
        all.insert(all.end(), w.begin(), w.end());
    return all;
}

std::unique_ptr<usb::UsbHost> MakeFakeUsbHost(std::shared_ptr<FakeUsbBus> bus)
{
    return std::make_unique<FakeHost>(std::move(bus));
}

}  // namespace qnk::test
