#pragma once
// The UsbHost over simulated devices: each device is a SimFirmware behind the identity and pipe
// configuration of a real one, so the device search and the link run unchanged. Used by the
// program when QNK_SIMULATED_DEVICE is set, and by tests.
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/usb/sim_firmware.h"
#include "platform/usb/usb_host.h"

namespace qnk::usb {

inline constexpr std::uint16_t kSimVendorId = 0x1F3C;
inline constexpr std::uint16_t kSimDefaultProductId = 0x3A51;
inline constexpr std::uint8_t kSimOutEndpoint = 0x03;
inline constexpr std::uint8_t kSimInEndpoint = 0x84;

struct SimDeviceConfig {
    std::uint16_t vendor = kSimVendorId;
    std::uint16_t product = kSimDefaultProductId;
    std::uint16_t release = 0x0100;
    QString productString = QStringLiteral("Colour MFP");  // description: "TARVO " + productString
    QString description;                                    // when not empty, the description as is
    std::uint16_t outPacketSize = 64;
    std::uint16_t inPacketSize = 64;
    // When not empty, the pipe configuration as is (else OUT 0x03 at index 0, IN 0x84 at index 1,
    // both bulk, with the packet sizes above).
    std::vector<PipeInfo> pipes;
    bool openFails = false;             // Open gives nullptr
    bool descriptorFails = false;       // GetDeviceDescriptor gives false
    bool pipeConfigurationFails = false;
    // When set, a transfer that times out (a read that finds nothing to hand out, a write to a
    // device that takes nothing more, SimFirmware::DropConnectionAfter with UsbStatus::Timeout)
    // first waits out the pipe's time limit (UsbPipe::SetTimeLimit) on this clock, as a real pipe
    // would, before it gives Timeout; when null it gives Timeout at once. The clock must outlive
    // the pipes. It is also the pipes' WaitClock, and what the device trickles (SimFault::Trickle)
    // comes as time passes on it.
    Clock* timeLimitClock = nullptr;
    // The time limit of a new pipe, until the program sets one.
    std::chrono::milliseconds initialTimeLimit{30000};

    QString Description() const { return description.isEmpty() ? QStringLiteral("TARVO ") + productString : description; }
    std::vector<PipeInfo> Pipes() const;
};

class SimHost : public UsbHost {
public:
    SimHost() = default;  // no devices: add them with AddDevice
    // One device around a firmware the caller may keep a pointer to.
    explicit SimHost(std::shared_ptr<SimFirmware> firmware, SimDeviceConfig config = {});

    // Adds a device at the end of the enumeration order; returns its index.
    std::size_t AddDevice(std::shared_ptr<SimFirmware> firmware, SimDeviceConfig config = {});
    // Firmware, Config and the three counts below are defined in the test-support library: the
    // program only enumerates and opens.
    std::shared_ptr<SimFirmware> Firmware(std::size_t index) const;
    // Change before the host is used (not synchronised with transfers).
    SimDeviceConfig& Config(std::size_t index);
    void SetEnumerationFails(bool fails) { m_enumerationFails = fails; }

    // How the program used the device at this index.
    std::size_t OpenCount(std::size_t index) const;   // Open calls that gave a device
    std::size_t OpenDevices(std::size_t index) const; // device objects alive now
    std::size_t OpenPipes(std::size_t index) const;   // pipe objects alive now

    bool Enumerate(std::vector<DeviceInfo>* devices) override;
    std::unique_ptr<UsbDevice> Open(std::size_t index) override;

    // Shared with the device and pipe objects, which may outlive the host.
    struct Slot {
        SimDeviceConfig config;
        std::shared_ptr<SimFirmware> firmware;
        std::atomic<std::size_t> opens{0};
        std::atomic<std::size_t> liveDevices{0};
        std::atomic<std::size_t> livePipes{0};
    };

private:
    std::vector<std::shared_ptr<Slot>> m_devices;
    bool m_enumerationFails = false;
};

// The program's simulated device: one device with the sample image, product 0x3A51.
std::unique_ptr<UsbHost> CreateSimulatedUsbHost();
// The same with another product id (another model's build).
std::unique_ptr<UsbHost> CreateSimulatedUsbHost(std::uint16_t product);

}  // namespace qnk::usb
