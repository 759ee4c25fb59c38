/*
 * Presents SimFirmware instances as USB devices. Each added device gets a shared slot holding its
 * configuration and firmware, and enumeration reports it as sim:<index>. Opening one hands out a
 * device object, and each pipe it opens shares that slot and counts itself in it while alive. Pipe
 * transfers go straight to the firmware, and when the slot has a time-limit clock, the waits a
 * real bus would take are slept on that clock.
 */
#include "platform/usb/sim_host.h"

#include <algorithm>

namespace qnk::usb {
namespace {

class SimPipe final : public UsbPipe {
public:
    // livePipes rises here and falls in the destructor, so the slot always shows how many pipes
    // are open.
    SimPipe(std::shared_ptr<SimHost::Slot> slot, bool in) : m_slot(std::move(slot)), m_in(in) { ++m_slot->livePipes; }
    ~SimPipe() override { --m_slot->livePipes; }

    UsbStatus Write(const std::uint8_t* data, std::size_t length, std::size_t* written) override {
        if (written) *written = 0;
        if (m_in) return UsbStatus::InvalidArgument;
        return WaitedOut(m_slot->firmware->Write(data, length, written));
    }
    UsbStatus Read(std::uint8_t* buffer, std::size_t length, std::size_t* received) override {
        if (received) *received = 0;
        if (!m_in) return UsbStatus::InvalidArgument;
        // A device that holds its next bytes back keeps the read waiting for them, at most for
        // the time limit; the device's time passes with the wait.
        const std::chrono::milliseconds wait = m_slot->firmware->TimeUntilNextPiece();
        // Example: next piece 500 ms away, limit 200 ms: 200 ms pass and Timeout returns with 300
        // ms left; with a 1000 ms limit only 500 ms pass and the read gets the released bytes.
        if (wait.count() > 0) {
            const std::chrono::milliseconds waited = std::min(wait, m_timeLimit);
            if (m_slot->config.timeLimitClock) m_slot->config.timeLimitClock->sleepFor(waited);
            m_slot->firmware->PassTime(waited);
            if (waited < wait) return UsbStatus::Timeout;
        }
        return WaitedOut(m_slot->firmware->Read(buffer, length, received));
    }
    void SetTimeLimit(std::chrono::milliseconds limit) override {
        m_timeLimit = limit;
    }
    std::size_t PendingBytes() const override { return m_in ? m_slot->firmware->PendingReplyBytes() : 0; }
    Clock& WaitClock() const override {
        return m_slot->config.timeLimitClock ? *m_slot->config.timeLimitClock : SystemClock::instance();
    }

private:
    // A transfer the device let time out has kept the host waiting for the whole time limit.
    UsbStatus WaitedOut(UsbStatus status) const {
        // Without a configured clock the timeout comes back at once.
        if (status == UsbStatus::Timeout && m_slot->config.timeLimitClock)
            m_slot->config.timeLimitClock->sleepFor(m_timeLimit);
        return status;
    }

    std::shared_ptr<SimHost::Slot> m_slot;
    bool m_in;
    // Reads m_slot, which works because m_slot is declared, and so constructed, before this
    // member.
    std::chrono::milliseconds m_timeLimit = m_slot->config.initialTimeLimit;
};

class SimDevice final : public UsbDevice {
public:
    explicit SimDevice(std::shared_ptr<SimHost::Slot> slot) : m_slot(std::move(slot)) { ++m_slot->liveDevices; }
    ~SimDevice() override { --m_slot->liveDevices; }

    bool GetDeviceDescriptor(std::uint16_t* vendor, std::uint16_t* product, std::uint16_t* release) override {
        const SimDeviceConfig& c = m_slot->config;
        if (c.descriptorFails) return false;
        if (vendor) *vendor = c.vendor;
        if (product) *product = c.product;
        if (release) *release = c.release;
        return true;
    }
    bool GetPipeConfiguration(std::vector<PipeInfo>* pipes) override {
        if (!pipes || m_slot->config.pipeConfigurationFails) return false;
        *pipes = m_slot->config.Pipes();
        return true;
    }
    int SendVendorRequest(std::uint8_t requestType, std::uint8_t request, std::uint16_t value, std::uint16_t index,
                          std::uint8_t* buffer, std::size_t length) override {
        return m_slot->firmware->VendorRequest(requestType, request, value, index, buffer, length);
    }
    std::unique_ptr<UsbPipe> OpenPipe(int pipeIndex) override {
        const std::vector<PipeInfo> pipes = m_slot->config.Pipes();
        if (pipeIndex < 0 || static_cast<std::size_t>(pipeIndex) >= pipes.size()) return nullptr;
        // Direction comes from the endpoint address's top bit, so a custom pipe list decides which
        // index reads.
        const bool in = (pipes[static_cast<std::size_t>(pipeIndex)].endpointAddress & 0x80) != 0;
        return std::make_unique<SimPipe>(m_slot, in);
    }

private:
    std::shared_ptr<SimHost::Slot> m_slot;
};

}  // namespace

std::vector<PipeInfo> SimDeviceConfig::Pipes() const {
    // A configured list replaces the default pair, OUT at index 0 and IN at index 1.
    if (!pipes.empty()) return pipes;
    return {PipeInfo{outPacketSize, kSimOutEndpoint, 0, 2}, PipeInfo{inPacketSize, kSimInEndpoint, 0, 2}};
}

SimHost::SimHost(std::shared_ptr<SimFirmware> firmware, SimDeviceConfig config) {
    AddDevice(std::move(firmware), std::move(config));
}

std::size_t SimHost::AddDevice(std::shared_ptr<SimFirmware> firmware, SimDeviceConfig config) {
    auto slot = std::make_shared<Slot>();
    slot->config = std::move(config);
    // A null firmware is replaced by a fresh one holding the sample image.
    slot->firmware = firmware ? std::move(firmware) : std::make_shared<SimFirmware>();
    m_devices.push_back(std::move(slot));
    // This index is the one Enumerate reports as sim:<index> and the one Open takes.
    return m_devices.size() - 1;
}

bool SimHost::Enumerate(std::vector<DeviceInfo>* devices) {
    if (!devices || m_enumerationFails) return false;
    devices->clear();
    for (std::size_t i = 0; i < m_devices.size(); ++i) {
        const SimDeviceConfig& c = m_devices[i]->config;
        DeviceInfo info;
        info.description = c.Description();
        info.interfacePath = QStringLiteral("sim:%1").arg(i);
        info.vendor = c.vendor;
        info.product = c.product;
        info.release = c.release;
        devices->push_back(std::move(info));
    }
    return true;
}

std::unique_ptr<UsbDevice> SimHost::Open(std::size_t index) {
    // A refused open is not counted in opens.
    if (index >= m_devices.size() || m_devices[index]->config.openFails) return nullptr;
    ++m_devices[index]->opens;
    // The device shares the slot, so firmware state carries over from one open to the next.
    return std::make_unique<SimDevice>(m_devices[index]);
}

std::unique_ptr<UsbHost> CreateSimulatedUsbHost() { return CreateSimulatedUsbHost(kSimDefaultProductId); }

std::unique_ptr<UsbHost> CreateSimulatedUsbHost(std::uint16_t product) {
    SimDeviceConfig config;
    config.product = product;
    return std::make_unique<SimHost>(std::make_shared<SimFirmware>(), std::move(config));
}

}  // namespace qnk::usb
