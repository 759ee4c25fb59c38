#pragma once
// USB devices that the real libusb finds and talks to, served in this process through umockdev:
// a sysfs description per device and an ioctl handler on its device node that answers the
// usbdevfs calls libusb makes (string descriptors, the vendor request, claiming, bulk URBs).
// Behind each device sits a firmware model, which gives the protocol's answers.
//
// Needs the umockdev preload (run under umockdev-wrapper). One bed per test: it sets the
// process's mock environment up when built and removes it when destroyed.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/usb/sim_firmware.h"

typedef struct _UMockdevTestbed UMockdevTestbed;

namespace qnk::test {

struct MockUsbIdentity {
    std::uint16_t vendor = 0x1F3C;
    std::uint16_t product = 0x3A51;
    QString manufacturer = QStringLiteral("TARVO");
    QString productName = QStringLiteral("Colour MFP");
    std::uint8_t outEndpoint = 0x03;
    std::uint8_t inEndpoint = 0x84;
    std::uint16_t packetSize = 64;  // both bulk endpoints (full speed)
};

// What the handler saw of one device.
struct MockUsbTraffic {
    int stringRequests = 0;     // GET_DESCRIPTOR string
    int vendorRequests = 0;     // vendor control requests
    int claims = 0;             // CLAIMINTERFACE
    int bulkOut = 0;            // bulk OUT URBs
    int bulkIn = 0;             // bulk IN URBs submitted
    int overflows = 0;          // bulk IN URBs that would have lost part of a packet
    int discarded = 0;          // bulk IN URBs cancelled (time-outs)
    std::vector<int> inLengths; // buffer length of every bulk IN URB
};

class MockUsbDevice;

class MockUsbBed {
public:
    MockUsbBed();  // with the root hub of bus 1
    ~MockUsbBed();
    MockUsbBed(const MockUsbBed&) = delete;
    MockUsbBed& operator=(const MockUsbBed&) = delete;

    // False when the process does not run under the umockdev preload.
    bool Ready() const { return m_ready; }

    // Adds a device on bus 1 at the next address (2, 3, ...). firmware may be null: the device
    // then stalls every request but its string descriptors.
    MockUsbDevice* AddDevice(const MockUsbIdentity& identity, std::shared_ptr<usb::SimFirmware> firmware);

    // True when this process runs under the preload (checked with a throwaway bed).
    static bool InMockEnvironment();

private:
    UMockdevTestbed* m_testbed = nullptr;
    bool m_ready = false;
    std::vector<std::unique_ptr<MockUsbDevice>> m_devices;
};

class MockUsbDevice {
public:
    ~MockUsbDevice();
    // The path the libusb host gives it ("usb:001-<address>").
    QString InterfacePath() const;
    MockUsbTraffic Traffic() const;

    struct State;  // shared with the ioctl handler

private:
    friend class MockUsbBed;
    MockUsbDevice() = default;
    std::unique_ptr<State> m_state;
    void* m_handler = nullptr;  // UMockdevIoctlBase*
    int m_address = 0;
};

}  // namespace qnk::test
