// The simulated host's test side: its devices' firmware and configuration, and how the program
// used each device. Only tests link this (platform/usb/sim_host.h).
#include "platform/usb/sim_host.h"

namespace qnk::usb {

std::shared_ptr<SimFirmware> SimHost::Firmware(std::size_t index) const {
    return index < m_devices.size() ? m_devices[index]->firmware : nullptr;
}

SimDeviceConfig& SimHost::Config(std::size_t index) { return m_devices.at(index)->config; }

std::size_t SimHost::OpenCount(std::size_t index) const {
    return index < m_devices.size() ? m_devices[index]->opens.load() : 0;
}

std::size_t SimHost::OpenDevices(std::size_t index) const {
    return index < m_devices.size() ? m_devices[index]->liveDevices.load() : 0;
}

std::size_t SimHost::OpenPipes(std::size_t index) const {
    return index < m_devices.size() ? m_devices[index]->livePipes.load() : 0;
}

}  // namespace qnk::usb
