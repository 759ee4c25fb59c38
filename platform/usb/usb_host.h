#pragma once
// The USB services the device search and the link need, behind one small interface so the same
// search runs over libusb and over the simulated device.
#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/clock.h"

namespace qnk::usb {

struct DeviceInfo {
    QString description;      // manufacturer and product strings joined by a blank
    QString interfacePath;    // the path pipe paths are built from ("<interfacePath>\<index>")
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    std::uint16_t release = 0;
};

struct PipeInfo {
    std::uint16_t maxPacketSize = 0;
    std::uint8_t endpointAddress = 0;
    std::uint8_t interval = 0;
    std::uint32_t pipeType = 0;  // 2 bulk, 3 interrupt (USB transfer type)
};

// Results of transfers: Ok, or a failure that the link maps onto its own codes.
enum class UsbStatus { Ok, IoError, Timeout, NoDevice, InvalidArgument };

// One open bulk pipe. Read returns what arrived (whole packets are kept in a carry buffer so
// nothing the device sends is lost when a read asks for less).
class UsbPipe {
public:
    virtual ~UsbPipe() = default;
    virtual UsbStatus Write(const std::uint8_t* data, std::size_t length, std::size_t* written) = 0;
    virtual UsbStatus Read(std::uint8_t* buffer, std::size_t length, std::size_t* received) = 0;
    // How long the next transfers may wait for the device before they give UsbStatus::Timeout.
    // A pipe may hold a shorter longest wait of its own; a pipe without time limits ignores it.
    virtual void SetTimeLimit(std::chrono::milliseconds limit) { static_cast<void>(limit); }
    // Bytes that have already arrived and not been handed out by Read (a carry buffer's rest).
    virtual std::size_t PendingBytes() const { return 0; }
    // The clock on which the pipe's waits pass: a limit for several transfers together is
    // measured on it.
    virtual Clock& WaitClock() const { return SystemClock::instance(); }
};

// One opened device.
class UsbDevice {
public:
    virtual ~UsbDevice() = default;
    virtual bool GetDeviceDescriptor(std::uint16_t* vendor, std::uint16_t* product, std::uint16_t* release) = 0;
    virtual bool GetPipeConfiguration(std::vector<PipeInfo>* pipes) = 0;
    // Vendor control-in request (type 0xC1, request 0x0C, value 0, index 0). Returns bytes received or -1.
    virtual int SendVendorRequest(std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                                  std::uint16_t index, std::uint8_t* buffer, std::size_t length) = 0;
    // Opens the pipe at this index of the pipe configuration; nullptr on failure.
    virtual std::unique_ptr<UsbPipe> OpenPipe(int pipeIndex) = 0;
};

class UsbHost {
public:
    virtual ~UsbHost() = default;
    // Present devices in enumeration order; false when enumeration itself failed.
    virtual bool Enumerate(std::vector<DeviceInfo>* devices) = 0;
    // Opens the device at this enumeration index; nullptr on failure.
    virtual std::unique_ptr<UsbDevice> Open(std::size_t index) = 0;
};

}  // namespace qnk::usb
