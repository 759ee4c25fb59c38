/*
 * Implements the USB host, device and pipe interfaces over libusb. LibusbHost owns the libusb
 * context and, on each Enumerate, keeps one counted reference per device, so Open can later take
 * an index into that same list. Open wraps the libusb handle in a SharedHandle, which the
 * LibusbDevice and every LibusbPipe opened from it share; it keeps the context alive, then
 * releases the claimed interface and closes the handle when the last owner goes. LibusbDevice
 * reads the active configuration once to find the bulk interface and its endpoints. LibusbPipe
 * moves data over one bulk endpoint and keeps the rest of a packet when a read asks for less.
 */
#include "platform/usb/libusb_host.h"

#include <libusb.h>

#include <QStringList>
#include <algorithm>
#include <climits>
#include <utility>

namespace qnk::usb {
namespace {

using ContextPtr = std::shared_ptr<libusb_context>;

// Only a timeout, a lost device and a bad argument are told apart; every other libusb error
// becomes IoError.
UsbStatus StatusFromLibusb(int error)
{
    switch (error) {
    case LIBUSB_SUCCESS:
        return UsbStatus::Ok;
    case LIBUSB_ERROR_TIMEOUT:
        return UsbStatus::Timeout;
    case LIBUSB_ERROR_NO_DEVICE:
        return UsbStatus::NoDevice;
    case LIBUSB_ERROR_INVALID_PARAM:
        return UsbStatus::InvalidArgument;
    default:
        return UsbStatus::IoError;
    }
}

// libusb reads a timeout of 0 as no limit, so the value is kept at least 1 ms and at most what an
// unsigned int holds; e.g. 0 ms or a negative count becomes 1.
unsigned TimeoutMs(std::chrono::milliseconds timeout)
{
    return static_cast<unsigned>(std::clamp<long long>(timeout.count(), 1, UINT_MAX));
}

// One counted reference to a libusb device, kept from one enumeration to the next Open.
class DeviceRef {
public:
    // Takes its own reference, so the device stays valid after the enumerated list is freed.
    explicit DeviceRef(libusb_device* device) : m_device(libusb_ref_device(device)) {}
    ~DeviceRef() { libusb_unref_device(m_device); }
    DeviceRef(const DeviceRef&) = delete;
    DeviceRef& operator=(const DeviceRef&) = delete;
    libusb_device* get() const { return m_device; }

private:
    libusb_device* m_device;
};

struct DeviceListDeleter {
    // The argument 1 also drops the list's own reference to each device, which is why each kept
    // device holds a DeviceRef of its own.
    void operator()(libusb_device** list) const { libusb_free_device_list(list, 1); }
};
using DeviceListPtr = std::unique_ptr<libusb_device*, DeviceListDeleter>;

struct ConfigDeleter {
    void operator()(libusb_config_descriptor* config) const { libusb_free_config_descriptor(config); }
};
using ConfigPtr = std::unique_ptr<libusb_config_descriptor, ConfigDeleter>;

// An open device handle shared by the device object and the pipes opened from it, so the pipes
// stay usable after the device object is gone. The context lives as long as any handle.
class SharedHandle {
public:
    // The context is held only to keep libusb alive until this handle is closed.
    SharedHandle(ContextPtr context, libusb_device_handle* handle)
        : m_context(std::move(context)), m_handle(handle)
    {
    }
    ~SharedHandle()
    {
        // Releasing the interface before closing lets a kernel driver that was detached for it be
        // attached again.
        if (m_claimedInterface >= 0)
            libusb_release_interface(m_handle, m_claimedInterface);
        libusb_close(m_handle);
    }
    SharedHandle(const SharedHandle&) = delete;
    SharedHandle& operator=(const SharedHandle&) = delete;

    libusb_device_handle* get() const { return m_handle; }

    // Claims the interface the link runs on, once per device; a kernel driver bound to it is
    // detached for as long as it is claimed.
    bool ClaimInterface(int interfaceNumber)
    {
        // Claiming the same interface again succeeds without calling libusb; a second, different
        // interface is refused.
        if (m_claimedInterface == interfaceNumber)
            return true;
        if (m_claimedInterface >= 0)
            return false;  // the link uses one interface only
        libusb_set_auto_detach_kernel_driver(m_handle, 1);  // not supported everywhere: not fatal
        if (libusb_claim_interface(m_handle, interfaceNumber) != LIBUSB_SUCCESS)
            return false;
        m_claimedInterface = interfaceNumber;
        return true;
    }

private:
    ContextPtr m_context;
    libusb_device_handle* m_handle;
    int m_claimedInterface = -1;
};

// A string descriptor is a two-byte header of length and type followed by UTF-16LE text, and an
// odd trailing byte is dropped. Index 0 means the device has no such string.
QString ReadStringDescriptor(libusb_device_handle* handle, std::uint8_t index, std::uint16_t languageId)
{
    if (index == 0)
        return QString();
    unsigned char buffer[255] = {};
    const int received = libusb_get_string_descriptor(handle, index, languageId, buffer, sizeof buffer);
    if (received < 2 || buffer[1] != LIBUSB_DT_STRING)
        return QString();
    // The smaller of the bytes received and the declared length, so a descriptor that claims more
    // than arrived is cut to what arrived.
    const int length = std::min<int>(received, buffer[0]);
    QString text;
    for (int i = 2; i + 1 < length; i += 2)
        text.append(QChar(static_cast<char16_t>(buffer[i] | (buffer[i + 1] << 8))));
    return text;
}

// Descriptor 0 lists the language codes the device supports; the first one is used for every
// string read.
std::uint16_t FirstLanguageId(libusb_device_handle* handle)
{
    unsigned char buffer[255] = {};
    const int received = libusb_get_string_descriptor(handle, 0, 0, buffer, sizeof buffer);
    if (received < 4 || buffer[1] != LIBUSB_DT_STRING)
        return 0x0409;  // English (United States), what nearly every device offers
    return static_cast<std::uint16_t>(buffer[2] | (buffer[3] << 8));
}

// Manufacturer and product joined by a blank; empty when the device cannot be opened (no access
// rights, or it went away).
QString ReadDescription(libusb_device* device, const libusb_device_descriptor& descriptor)
{
    // The handle is opened only for these reads and closed before the return.
    libusb_device_handle* handle = nullptr;
    if (libusb_open(device, &handle) != LIBUSB_SUCCESS)
        return QString();
    const std::uint16_t languageId = FirstLanguageId(handle);
    QStringList parts;
    for (const std::uint8_t index : {descriptor.iManufacturer, descriptor.iProduct}) {
        const QString text = ReadStringDescriptor(handle, index, languageId);
        if (!text.isEmpty())
            parts.append(text);
    }
    libusb_close(handle);
    return parts.join(QLatin1Char(' '));
}

// The interface the link runs on: the first one whose first setting has a bulk endpoint.
const libusb_interface_descriptor* FindLinkInterface(const libusb_config_descriptor& config)
{
    // Only the first alternate setting of each interface is looked at, and the first interface
    // with any bulk endpoint wins.
    for (int i = 0; i < config.bNumInterfaces; ++i) {
        const libusb_interface& candidate = config.interface[i];
        if (candidate.num_altsetting < 1)
            continue;
        const libusb_interface_descriptor& setting = candidate.altsetting[0];
        for (int e = 0; e < setting.bNumEndpoints; ++e) {
            if ((setting.endpoint[e].bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) == LIBUSB_TRANSFER_TYPE_BULK)
                return &setting;
        }
    }
    return nullptr;
}

class LibusbPipe final : public UsbPipe {
public:
    LibusbPipe(std::shared_ptr<SharedHandle> handle, std::uint8_t endpoint, std::uint16_t maxPacketSize,
               std::chrono::milliseconds timeout)
        : m_handle(std::move(handle)), m_endpoint(endpoint), m_maxPacketSize(maxPacketSize), m_longestWait(timeout),
          m_timeout(timeout)
    {
    }

    // The host's time limit is the longest any transfer waits; the link asks for less per exchange.
    void SetTimeLimit(std::chrono::milliseconds limit) override
    {
        // A request above the limit given at creation is cut to that limit, and one below 1 ms is
        // raised to 1 ms; e.g. with a 5000 ms host limit, 8000 becomes 5000.
        m_timeout = std::clamp(limit, std::chrono::milliseconds(1), m_longestWait);
    }

    // Bytes left from the packet of an earlier short read that have not yet been handed out.
    std::size_t PendingBytes() const override { return m_carry.size() - m_carryOffset; }

    UsbStatus Write(const std::uint8_t* data, std::size_t length, std::size_t* written) override
    {
        if (written)
            *written = 0;
        // Refused: an IN endpoint, a null buffer with a nonzero length, and a length that libusb's
        // int cannot hold.
        if ((m_endpoint & LIBUSB_ENDPOINT_IN) || (!data && length > 0) || length > INT_MAX)
            return UsbStatus::InvalidArgument;
        if (length == 0)
            return UsbStatus::Ok;
        int transferred = 0;
        const int error = libusb_bulk_transfer(m_handle->get(), m_endpoint, const_cast<std::uint8_t*>(data),
                                               static_cast<int>(length), &transferred, TimeoutMs(m_timeout));
        // On a timeout part of the data may already have gone, so the count is reported whatever
        // the status.
        if (written)
            *written = static_cast<std::size_t>(std::max(transferred, 0));
        return StatusFromLibusb(error);
    }

    // The device sends whole packets: asking libusb for less than a packet would lose the rest
    // of it (an overflow), so a short request reads one packet and keeps what is left over.
    UsbStatus Read(std::uint8_t* buffer, std::size_t length, std::size_t* received) override
    {
        if (received)
            *received = 0;
        if (!(m_endpoint & LIBUSB_ENDPOINT_IN) || !buffer || !received)
            return UsbStatus::InvalidArgument;
        if (length == 0)
            return UsbStatus::Ok;
        // Bytes left over are served first without touching the bus, even when fewer than asked.
        if (m_carryOffset < m_carry.size()) {
            *received = TakeCarry(buffer, length);
            return UsbStatus::Ok;
        }
        if (m_maxPacketSize == 0)
            return UsbStatus::InvalidArgument;
        const std::size_t packet = m_maxPacketSize;
        if (length >= packet) {
            // The request is rounded down to whole packets and capped at kLargestTransfer; e.g.
            // with 64-byte packets, a 200-byte request reads at most 192.
            const std::size_t wholePackets = std::min<std::size_t>(length, kLargestTransfer) / packet * packet;
            int transferred = 0;
            const int error = libusb_bulk_transfer(m_handle->get(), m_endpoint, buffer, static_cast<int>(wholePackets),
                                                   &transferred, TimeoutMs(m_timeout));
            *received = static_cast<std::size_t>(std::max(transferred, 0));
            // Any data received counts as success even if libusb then timed out, so received bytes
            // never sit behind an error.
            return *received > 0 ? UsbStatus::Ok : StatusFromLibusb(error);
        }
        // A request shorter than a packet reads one full packet into m_carry; e.g. 10 bytes asked
        // of a 64-byte packet that arrives in full returns 10 and leaves 54 pending.
        m_carry.assign(packet, 0);
        m_carryOffset = 0;
        int transferred = 0;
        const int error = libusb_bulk_transfer(m_handle->get(), m_endpoint, m_carry.data(), static_cast<int>(packet),
                                               &transferred, TimeoutMs(m_timeout));
        // m_carry shrinks to what arrived, so an empty transfer leaves nothing pending and the
        // libusb status is returned.
        m_carry.resize(static_cast<std::size_t>(std::max(transferred, 0)));
        if (m_carry.empty())
            return StatusFromLibusb(error);
        *received = TakeCarry(buffer, length);
        return UsbStatus::Ok;
    }

private:
    // Reads larger than this are split by the caller's loop; it bounds a single libusb transfer.
    static constexpr std::size_t kLargestTransfer = 1u << 20;

    // Copies up to length pending bytes and resets the buffer once it is drained, so PendingBytes
    // goes back to 0.
    std::size_t TakeCarry(std::uint8_t* buffer, std::size_t length)
    {
        const std::size_t count = std::min(length, m_carry.size() - m_carryOffset);
        std::copy_n(m_carry.begin() + static_cast<std::ptrdiff_t>(m_carryOffset), count, buffer);
        m_carryOffset += count;
        if (m_carryOffset == m_carry.size()) {
            m_carry.clear();
            m_carryOffset = 0;
        }
        return count;
    }

    std::shared_ptr<SharedHandle> m_handle;
    std::uint8_t m_endpoint;
    std::uint16_t m_maxPacketSize;
    const std::chrono::milliseconds m_longestWait;
    std::chrono::milliseconds m_timeout;
    std::vector<std::uint8_t> m_carry;
    std::size_t m_carryOffset = 0;
};

class LibusbDevice final : public UsbDevice {
public:
    LibusbDevice(std::shared_ptr<SharedHandle> handle, std::chrono::milliseconds timeout)
        : m_handle(std::move(handle)), m_timeout(timeout)
    {
    }

    bool GetDeviceDescriptor(std::uint16_t* vendor, std::uint16_t* product, std::uint16_t* release) override
    {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(libusb_get_device(m_handle->get()), &descriptor) != LIBUSB_SUCCESS)
            return false;
        if (vendor)
            *vendor = descriptor.idVendor;
        if (product)
            *product = descriptor.idProduct;
        if (release)
            *release = descriptor.bcdDevice;
        return true;
    }

    bool GetPipeConfiguration(std::vector<PipeInfo>* pipes) override
    {
        if (!LoadPipeConfiguration())
            return false;
        if (pipes)
            *pipes = m_pipes;
        return true;
    }

    int SendVendorRequest(std::uint8_t requestType, std::uint8_t request, std::uint16_t value, std::uint16_t index,
                          std::uint8_t* buffer, std::size_t length) override
    {
        // The control request's length field is 16 bits, so longer buffers are refused; a null
        // buffer is allowed only with length 0.
        if ((!buffer && length > 0) || length > 0xFFFF)
            return -1;
        // A request to an interface needs that interface claimed (usbfs checks it).
        if ((requestType & 0x1F) == LIBUSB_RECIPIENT_INTERFACE)
            m_handle->ClaimInterface(index & 0xFF);
        // Any libusb error becomes -1; otherwise the number of bytes moved in the data stage is
        // returned.
        const int result = libusb_control_transfer(m_handle->get(), requestType, request, value, index, buffer,
                                                   static_cast<std::uint16_t>(length), TimeoutMs(m_timeout));
        return result < 0 ? -1 : result;
    }

    std::unique_ptr<UsbPipe> OpenPipe(int pipeIndex) override
    {
        // Only a bulk pipe of the link interface opens, and only after that interface is claimed;
        // each pipe gets its own share of the handle.
        if (!LoadPipeConfiguration() || pipeIndex < 0 || static_cast<std::size_t>(pipeIndex) >= m_pipes.size())
            return nullptr;
        const PipeInfo& pipe = m_pipes[static_cast<std::size_t>(pipeIndex)];
        if (pipe.pipeType != LIBUSB_TRANSFER_TYPE_BULK)
            return nullptr;
        if (!m_handle->ClaimInterface(m_interfaceNumber))
            return nullptr;
        return std::make_unique<LibusbPipe>(m_handle, pipe.endpointAddress, pipe.maxPacketSize, m_timeout);
    }

private:
    // The first successful read is cached and reused by every later call. A configuration with no
    // bulk interface still succeeds, with an empty pipe list.
    bool LoadPipeConfiguration()
    {
        if (m_pipesLoaded)
            return true;
        libusb_config_descriptor* raw = nullptr;
        if (libusb_get_active_config_descriptor(libusb_get_device(m_handle->get()), &raw) != LIBUSB_SUCCESS)
            return false;
        const ConfigPtr config(raw);
        m_pipes.clear();
        if (const libusb_interface_descriptor* setting = FindLinkInterface(*config)) {
            m_interfaceNumber = setting->bInterfaceNumber;
            for (int e = 0; e < setting->bNumEndpoints; ++e) {
                const libusb_endpoint_descriptor& endpoint = setting->endpoint[e];
                PipeInfo info;
                // Only the low eleven bits are kept as the packet size.
                info.maxPacketSize = static_cast<std::uint16_t>(endpoint.wMaxPacketSize & 0x7FF);
                info.endpointAddress = endpoint.bEndpointAddress;
                info.interval = endpoint.bInterval;
                info.pipeType = endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK;
                m_pipes.push_back(info);
            }
        }
        m_pipesLoaded = true;
        return true;
    }

    std::shared_ptr<SharedHandle> m_handle;
    std::chrono::milliseconds m_timeout;
    bool m_pipesLoaded = false;
    int m_interfaceNumber = 0;
    std::vector<PipeInfo> m_pipes;
};

class LibusbHost final : public UsbHost {
public:
    // If libusb_init fails, the context stays null, and Enumerate and Open then fail.
    explicit LibusbHost(std::chrono::milliseconds timeout) : m_timeout(timeout)
    {
        libusb_context* context = nullptr;
        if (libusb_init(&context) == LIBUSB_SUCCESS)
            m_context = ContextPtr(context, [](libusb_context* c) { libusb_exit(c); });
    }

    ~LibusbHost() override
    {
        m_devices.clear();  // drop the device references before the context may go
    }

    bool Enumerate(std::vector<DeviceInfo>* devices) override
    {
        // The old references are dropped first, so indexes from an earlier Enumerate no longer
        // name devices for Open.
        m_devices.clear();
        if (devices)
            devices->clear();
        if (!m_context)
            return false;
        libusb_device** raw = nullptr;
        const ssize_t count = libusb_get_device_list(m_context.get(), &raw);
        if (count < 0)
            return false;
        const DeviceListPtr list(raw);
        for (ssize_t i = 0; i < count; ++i) {
            libusb_device* device = raw[i];
            libusb_device_descriptor descriptor{};
            if (libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS)
                continue;
            DeviceInfo info;
            info.vendor = descriptor.idVendor;
            info.product = descriptor.idProduct;
            info.release = descriptor.bcdDevice;
            // E.g. bus 1, address 5 gives "usb:001-005".
            info.interfacePath = QStringLiteral("usb:%1-%2")
                                     .arg(libusb_get_bus_number(device), 3, 10, QLatin1Char('0'))
                                     .arg(libusb_get_device_address(device), 3, 10, QLatin1Char('0'));
            // Only devices of kLibusbDescribedVendor are opened to read their strings; the others
            // keep an empty description.
            if (descriptor.idVendor == kLibusbDescribedVendor)
                info.description = ReadDescription(device, descriptor);
            // m_devices and the caller's list grow together, so an index names the same device in
            // both; a device whose descriptor could not be read is in neither.
            m_devices.push_back(std::make_unique<DeviceRef>(device));
            if (devices)
                devices->push_back(info);
        }
        return true;
    }

    std::unique_ptr<UsbDevice> Open(std::size_t index) override
    {
        if (!m_context || index >= m_devices.size())
            return nullptr;
        libusb_device_handle* handle = nullptr;
        // Fails when libusb cannot open the device, for example when it was unplugged after the
        // enumeration.
        if (libusb_open(m_devices[index]->get(), &handle) != LIBUSB_SUCCESS)
            return nullptr;
        return std::make_unique<LibusbDevice>(std::make_shared<SharedHandle>(m_context, handle), m_timeout);
    }

private:
    ContextPtr m_context;
    std::chrono::milliseconds m_timeout;
    std::vector<std::unique_ptr<DeviceRef>> m_devices;  // from the last Enumerate, in its order
};

}  // namespace

// transferTimeout bounds every control request and is each pipe's upper time limit.
std::unique_ptr<UsbHost> CreateLibusbHost(std::chrono::milliseconds transferTimeout)
{
    return std::make_unique<LibusbHost>(transferTimeout);
}

}  // namespace qnk::usb
