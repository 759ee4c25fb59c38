#include "platform/usb/default_host.h"

#include <QtGlobal>

#include "platform/usb/libusb_host.h"
#if __has_include("platform/usb/sim_host.h")
#include "platform/usb/sim_host.h"
#define QNK_HAVE_SIMULATED_HOST 1
#endif

namespace qnk::usb {

std::unique_ptr<UsbHost> CreateDefaultUsbHost()
{
#ifdef QNK_HAVE_SIMULATED_HOST
    if (qEnvironmentVariableIsSet(kSimulatedDeviceVariable))
        return CreateSimulatedUsbHost();
#endif
    return CreateLibusbHost();
}

}  // namespace qnk::usb
