#pragma once
// The USB host the program talks to: the real bus, or the simulated device when the environment
// variable QNK_SIMULATED_DEVICE is set (trying the program, and end-to-end tests, without a
// printer).
#include <memory>

#include "platform/usb/usb_host.h"

namespace qnk::usb {

inline constexpr const char* kSimulatedDeviceVariable = "QNK_SIMULATED_DEVICE";

std::unique_ptr<UsbHost> CreateDefaultUsbHost();

}  // namespace qnk::usb
