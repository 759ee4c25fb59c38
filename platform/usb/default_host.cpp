/*
 * Picks the simulated USB host when QNK_SIMULATED_DEVICE is set to any value, even an empty one,
 * and the libusb host otherwise.
 */
#include "platform/usb/default_host.h"

#include <QtGlobal>

#include "platform/usb/libusb_host.h"
#include "platform/usb/sim_host.h"

namespace qnk::usb {

std::unique_ptr<UsbHost> CreateDefaultUsbHost()
{
    if (qEnvironmentVariableIsSet(kSimulatedDeviceVariable))
        return CreateSimulatedUsbHost();
    return CreateLibusbHost();
}

}  // namespace qnk::usb
