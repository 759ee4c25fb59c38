#include "device/usb_link.h"

#include <utility>

#include "device/device_item_table.h"
#include "platform/usb/default_host.h"

CUsbLink::CUsbLink() = default;

CUsbLink::CUsbLink(std::unique_ptr<qnk::usb::UsbHost> host) : m_host(std::move(host)) {}

CUsbLink::~CUsbLink()
{
    Close();
    // The rows keep the texts of the last parse only for the link's lifetime.
    FreeDeviceItemData();
}

void CUsbLink::SetUsbHost(std::unique_ptr<qnk::usb::UsbHost> host)
{
    Close();
    m_host = std::move(host);
}

qnk::usb::UsbHost* CUsbLink::Host()
{
    if (!m_host)
        m_host = qnk::usb::CreateDefaultUsbHost();
    return m_host.get();
}

QnkResult CUsbLink::Close()
{
    StopSession();
    m_hWritePipe.reset();
    m_hReadPipe.reset();
    m_strWritePipePath.clear();
    m_strReadPipePath.clear();
    // The next device starts with nothing failed and nothing left over.
    m_bDrainNeeded = false;
    m_bExchangeFailed = false;
    return QNK_OK;
}
