#pragma once
// The UsbHost over libusb-1.0: the device search and the link's pipes on a real USB bus.
#include <chrono>
#include <memory>

#include "platform/usb/usb_host.h"

namespace qnk::usb {

// The only vendor whose string descriptors are read while enumerating: opening every device on
// the bus to read its strings would be slow and would touch devices the program has no business
// with.
inline constexpr std::uint16_t kLibusbDescribedVendor = 0x1F3C;

// No transfer waits longer than this. A device that stops answering then gives
// UsbStatus::Timeout instead of hanging the program; the link sets shorter limits for the
// exchanges that need no more (UsbPipe::SetTimeLimit), and those are cut to this one.
inline constexpr std::chrono::milliseconds kLibusbTransferTimeout{30000};

// A libusb-backed host. When libusb cannot be initialised, Enumerate fails and Open gives
// nullptr. transferTimeout is for tests that must not wait the full default.
std::unique_ptr<UsbHost> CreateLibusbHost(std::chrono::milliseconds transferTimeout = kLibusbTransferTimeout);

}  // namespace qnk::usb
