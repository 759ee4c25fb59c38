/*
 * Serves USB devices to libusb inside the process: each device gets a sysfs description in a
 * umockdev testbed and an ioctl handler on its /dev/bus/usb node, whose State answers the usbdevfs
 * calls. Control URBs are answered on submit, from fixed string descriptors or from the firmware's
 * vendor request. Bulk OUT URBs are written to the firmware at once, and bulk IN URBs wait in
 * pendingIn until the firmware has reply bytes. Completed URBs go to reapable, from which REAPURB
 * hands them back. The State mutex guards both queues and the traffic counters against the test
 * thread reading Traffic.
 */
#include "support/umockdev/mock_usb_bed.h"

#include <linux/usb/ch9.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <umockdev.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

namespace qnk::test {

namespace {

// One submitted URB: references to the caller's usbdevfs_urb and to its data buffer, taken in
// SubmitUrb and dropped by Release once the URB is reaped, rejected or dropped. buffer is null
// when the URB has none.
struct Urb {
    UMockdevIoctlData* urb;
    UMockdevIoctlData* buffer;
};

void Release(const Urb& u)
{
    g_object_unref(u.urb);
    if (u.buffer)
        g_object_unref(u.buffer);
}

// Two uppercase hex digits per byte, the form the descriptor bytes take in the sysfs text.
std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    std::string out;
    char digits[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        out += digits;
    }
    return out;
}

// Four lowercase, zero-padded hex digits for the vendor and product fields; the buffer also holds
// the terminating nul.
std::string Hex4(std::uint16_t value)
{
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04x", value);
    return digits;
}

// Device descriptor, then one configuration with one vendor-class interface holding the two
// bulk endpoints.
std::vector<std::uint8_t> Descriptors(const MockUsbIdentity& id)
{
    // Multi-byte descriptor fields go low byte first, so the identity's vendor, product and packet
    // size are split with these.
    const auto lo = [](std::uint16_t v) { return static_cast<std::uint8_t>(v); };
    const auto hi = [](std::uint16_t v) { return static_cast<std::uint8_t>(v >> 8); };
    return {
        18, USB_DT_DEVICE, 0x00, 0x02, 0x00, 0x00, 0x00, 64, lo(id.vendor), hi(id.vendor), lo(id.product),
        hi(id.product), 0x00, 0x01, 1, 2, 3, 1,
        9, USB_DT_CONFIG, 32, 0, 1, 1, 0, 0xC0, 50,
        9, USB_DT_INTERFACE, 0, 0, 2, 0xFF, 0x00, 0x00, 0,
        7, USB_DT_ENDPOINT, id.outEndpoint, USB_ENDPOINT_XFER_BULK, lo(id.packetSize), hi(id.packetSize), 0,
        7, USB_DT_ENDPOINT, id.inEndpoint, USB_ENDPOINT_XFER_BULK, lo(id.packetSize), hi(id.packetSize), 0,
    };
}

// Writes the umockdev record text for one device at address on bus 1: address 2 gives device node
// 001/002 and port 1-1.
std::string SysfsDescription(const MockUsbIdentity& id, int address)
{
    char dev[16];  // room for any int, though bus addresses are 1-127
    // Zero-padded to three digits, the same form that AddDevice uses for the node it attaches the
    // handler to and that InterfacePath uses.
    std::snprintf(dev, sizeof dev, "%03d", address);
    const std::string port = std::to_string(address - 1);
    const std::string minor = std::to_string(address - 1);
    const std::string descriptors = Hex(Descriptors(id));
    const std::string vendor = Hex4(id.vendor);
    const std::string product = Hex4(id.product);
    std::string s;
    s += "P: /devices/pci0000:00/0000:00:14.0/usb1/1-" + port + "\n";
    s += "N: bus/usb/001/" + std::string(dev) + "=" + descriptors + "\n";
    s += "E: BUSNUM=001\nE: DEVNAME=/dev/bus/usb/001/" + std::string(dev) + "\nE: DEVNUM=" + dev + "\n";
    s += "E: DEVTYPE=usb_device\nE: DRIVER=usb\nE: ID_MODEL_ID=" + product + "\nE: ID_VENDOR_ID=" + vendor + "\n";
    s += "E: MAJOR=189\nE: MINOR=" + minor + "\nE: PRODUCT=" + vendor + "/" + product + "/100\n";
    s += "E: SUBSYSTEM=usb\nE: TYPE=0/0/0\n";
    s += "A: bConfigurationValue=1\nA: bDeviceClass=00\nA: bNumConfigurations=1\nA: bNumInterfaces= 1\n";
    s += "A: bcdDevice=0100\nA: bMaxPacketSize0=64\nA: busnum=1\nA: dev=189:" + minor + "\n";
    s += "H: descriptors=" + descriptors + "\n";
    s += "A: devnum=" + std::to_string(address) + "\nA: devpath=" + port + "\n";
    s += "A: idProduct=" + product + "\nA: idVendor=" + vendor + "\n";
    s += "A: manufacturer=" + id.manufacturer.toStdString() + "\nA: product=" + id.productName.toStdString() + "\n";
    s += "A: serial=SIM0001\nA: speed=12\nA: version= 2.00\n";
    return s;
}

// The root hub of bus 1 at device number 1, which the bed's constructor adds; added devices
// therefore start at address 2.
const char* kRootHub =
    "P: /devices/pci0000:00/0000:00:14.0/usb1\n"
    "E: BUSNUM=001\nE: DEVNAME=/dev/bus/usb/001/001\nE: DEVNUM=001\nE: DEVTYPE=usb_device\n"
    "E: DRIVER=usb\nE: SUBSYSTEM=usb\n"
    "A: busnum=1\nA: devnum=1\nA: speed=480\nA: idVendor=1d6b\nA: idProduct=0002\n";

std::vector<std::uint8_t> StringDescriptor(const QString& text)
{
    // A length byte of 2 plus two per UTF-16 unit, then the type, then each unit low byte first:
    // "TARVO" gives 12 bytes.
    std::vector<std::uint8_t> d{static_cast<std::uint8_t>(2 + 2 * text.size()), USB_DT_STRING};
    for (QChar c : text) {
        d.push_back(static_cast<std::uint8_t>(c.unicode()));
        d.push_back(static_cast<std::uint8_t>(c.unicode() >> 8));
    }
    return d;
}

int ErrnoFromStatus(usb::UsbStatus status)
{
    // Callers map Ok to 0 themselves; a lost device becomes -ENODEV and every other status
    // -EPROTO.
    return status == usb::UsbStatus::NoDevice ? -ENODEV : -EPROTO;
}

}  // namespace

struct MockUsbDevice::State {
    std::mutex mutex;
    MockUsbIdentity identity;
    std::shared_ptr<usb::SimFirmware> firmware;
    MockUsbTraffic traffic;
    std::deque<Urb> reapable;     // completed, waiting for REAPURB
    std::deque<Urb> pendingIn;    // bulk IN waiting for reply bytes

    // Answers a control URB in place: actual length, or -errno (a stall).
    int Control(std::uint8_t* b, int length)
    {
        // The buffer begins with the 8-byte setup packet, and data for an IN request is written
        // right after it.
        auto* setup = reinterpret_cast<usb_ctrlrequest*>(b);
        std::uint8_t* payload = b + 8;
        // Never more than the setup asks for, nor more than the buffer holds past the setup.
        const int wanted = std::min<int>(setup->wLength, length - 8);
        std::vector<std::uint8_t> reply;
        if (setup->bRequestType == USB_DIR_IN && setup->bRequest == USB_REQ_GET_DESCRIPTOR &&
            (setup->wValue >> 8) == USB_DT_STRING) {
            ++traffic.stringRequests;
            switch (setup->wValue & 0xFF) {
            // Index 0 is a fixed reply, and any index past 3 stalls.
            case 0: reply = {4, USB_DT_STRING, 0x09, 0x04}; break;
            case 1: reply = StringDescriptor(identity.manufacturer); break;
            case 2: reply = StringDescriptor(identity.productName); break;
            case 3: reply = StringDescriptor(QStringLiteral("SIM0001")); break;
            default: return -EPIPE;
            }
        } else if ((setup->bRequestType & USB_TYPE_MASK) == USB_TYPE_VENDOR) {
            ++traffic.vendorRequests;
            // Only device-to-host vendor requests reach the firmware; an OUT request, or a device
            // with no firmware, stalls.
            if (!firmware || !(setup->bRequestType & USB_DIR_IN))
                return -EPIPE;
            const int given = firmware->VendorRequest(setup->bRequestType, setup->bRequest, setup->wValue,
                                                      setup->wIndex, payload, static_cast<std::size_t>(wanted));
            // A negative firmware answer becomes a stall; otherwise its count is the actual
            // length.
            return given < 0 ? -EPIPE : given;
        } else {
            return -EPIPE;
        }
        // Truncated to what the host asked for: a 2-byte request for the 12-byte "TARVO"
        // descriptor gets only its length and type bytes.
        const int n = std::min<int>(static_cast<int>(reply.size()), wanted);
        std::memcpy(payload, reply.data(), static_cast<std::size_t>(n));
        return n;
    }

    // Completes waiting bulk IN URBs from the firmware's reply bytes. Like a real device, it
    // sends whole packets: a URB whose length is no multiple of the packet size and that is
    // shorter than the bytes waiting would lose the rest of a packet, which the kernel reports
    // as an overflow.
    void FillPendingIn()
    {
        while (!pendingIn.empty() && firmware) {
            const std::size_t waiting = firmware->PendingReplyBytes();
            // With nothing queued, the URBs stay pending; the next bulk OUT or bulk IN submit runs
            // this again.
            if (waiting == 0)
                return;
            Urb u = pendingIn.front();
            auto* urb = reinterpret_cast<usbdevfs_urb*>(u.urb->data);
            const auto length = static_cast<std::size_t>(urb->buffer_length);
            // With 64-byte packets, a 100-byte URB fails as an overflow while 150 bytes wait,
            // taking none of them, whereas a 128-byte URB reads up to 128 of them.
            if (length % identity.packetSize != 0 && waiting > length) {
                ++traffic.overflows;
                urb->status = -EOVERFLOW;
                urb->actual_length = 0;
            } else {
                std::size_t received = 0;
                const usb::UsbStatus status = firmware->Read(u.buffer->data, length, &received);
                // A time-out leaves the URB at the head of pendingIn for a later fill or a
                // DISCARDURB.
                if (status == usb::UsbStatus::Timeout)
                    return;
                urb->status = status == usb::UsbStatus::Ok ? 0 : ErrnoFromStatus(status);
                urb->actual_length = static_cast<int>(received);
            }
            // Both branches complete the URB, so it moves to reapable and the loop goes on to the
            // next one.
            pendingIn.pop_front();
            reapable.push_back(u);
        }
    }

    gboolean HandleIoctl(UMockdevIoctlClient* client)
    {
        // Held for the whole call, which covers SubmitUrb and FillPendingIn, since neither takes a
        // lock of its own.
        std::lock_guard lock(mutex);
        const gulong request = umockdev_ioctl_client_get_request(client);
        UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
        GError* error = nullptr;
        // The argument's size is encoded in the request number; requests without one get no
        // resolved data.
        const gsize size = _IOC_SIZE(request);
        UMockdevIoctlData* data = size ? umockdev_ioctl_data_resolve(arg, 0, size, &error) : nullptr;
        // Caller memory that cannot be resolved makes the handler return FALSE instead of
        // completing the call.
        if (error) {
            g_clear_error(&error);
            return FALSE;
        }
        switch (request) {
        case USBDEVFS_GET_CAPABILITIES:
            *reinterpret_cast<guint32*>(data->data) = USBDEVFS_CAP_BULK_SCATTER_GATHER |
                                                      USBDEVFS_CAP_BULK_CONTINUATION | USBDEVFS_CAP_NO_PACKET_SIZE_LIM |
                                                      USBDEVFS_CAP_REAP_AFTER_DISCONNECT | USBDEVFS_CAP_ZERO_PACKET;
            umockdev_ioctl_client_complete(client, 0, 0);
            return TRUE;
        case USBDEVFS_GETDRIVER:  // no kernel driver bound
            umockdev_ioctl_client_complete(client, -1, ENODATA);
            return TRUE;
        case USBDEVFS_CLAIMINTERFACE:
        case USBDEVFS_DISCONNECT_CLAIM:  // claim, detaching a kernel driver first
            ++traffic.claims;
            umockdev_ioctl_client_complete(client, 0, 0);
            return TRUE;
        case USBDEVFS_IOCTL:  // driver connect and disconnect: there is no driver
            umockdev_ioctl_client_complete(client, -1, ENODATA);
            return TRUE;
        case USBDEVFS_RELEASEINTERFACE:
        case USBDEVFS_SETINTERFACE:
        case USBDEVFS_CLEAR_HALT:
        case USBDEVFS_RESET:
        case USBDEVFS_RESETEP:
        case USBDEVFS_SETCONFIGURATION:
            umockdev_ioctl_client_complete(client, 0, 0);
            return TRUE;
        case USBDEVFS_SUBMITURB:
            return SubmitUrb(client, data);
        case USBDEVFS_DISCARDURB: {
            // The argument is the caller's URB address itself, compared with each pending URB's
            // client_addr. Only bulk IN URBs can still be pending, so any other address fails with
            // EINVAL.
            const gulong address = *reinterpret_cast<gulong*>(arg->data);
            for (auto it = pendingIn.begin(); it != pendingIn.end(); ++it) {
                if (it->urb->client_addr == address) {
                    auto* urb = reinterpret_cast<usbdevfs_urb*>(it->urb->data);
                    urb->status = -ENOENT;
                    urb->actual_length = 0;
                    reapable.push_back(*it);
                    pendingIn.erase(it);
                    ++traffic.discarded;
                    umockdev_ioctl_client_complete(client, 0, 0);
                    return TRUE;
                }
            }
            umockdev_ioctl_client_complete(client, -1, EINVAL);
            return TRUE;
        }
        // Both forms behave alike: with nothing completed they fail with EAGAIN instead of
        // blocking.
        case USBDEVFS_REAPURB:
        case USBDEVFS_REAPURBNDELAY: {
            if (reapable.empty()) {
                umockdev_ioctl_client_complete(client, -1, EAGAIN);
                return TRUE;
            }
            const Urb u = reapable.front();
            reapable.pop_front();
            // Writes the reaped URB's caller address into the caller's pointer, then drops the
            // references the queue held.
            umockdev_ioctl_data_set_ptr(data, 0, u.urb);
            umockdev_ioctl_client_complete(client, 0, 0);
            Release(u);
            return TRUE;
        }
        default:
            umockdev_ioctl_client_complete(client, -1, ENOTTY);
            return TRUE;
        }
    }

    gboolean SubmitUrb(UMockdevIoctlClient* client, UMockdevIoctlData* data)
    {
        GError* error = nullptr;
        auto* urb = reinterpret_cast<usbdevfs_urb*>(data->data);
        // Maps the caller's data buffer, whose pointer sits in the URB, for buffer_length bytes.
        UMockdevIoctlData* buffer =
            umockdev_ioctl_data_resolve(data, offsetof(usbdevfs_urb, buffer), urb->buffer_length, &error);
        if (error) {
            g_clear_error(&error);
            return FALSE;
        }
        // The queues keep their own references, so the URB and its buffer outlive this ioctl until
        // they are reaped.
        const Urb u{static_cast<UMockdevIoctlData*>(g_object_ref(data)),
                    buffer ? static_cast<UMockdevIoctlData*>(g_object_ref(buffer)) : nullptr};
        // Control URBs are answered at once; a negative result becomes the URB's status, with no
        // data.
        if (urb->type == USBDEVFS_URB_TYPE_CONTROL && u.buffer) {
            const int r = Control(u.buffer->data, urb->buffer_length);
            urb->status = r < 0 ? r : 0;
            urb->actual_length = r < 0 ? 0 : r;
            reapable.push_back(u);
        } else if (urb->type == USBDEVFS_URB_TYPE_BULK && urb->endpoint == identity.outEndpoint && firmware) {
            ++traffic.bulkOut;
            std::size_t written = 0;
            const usb::UsbStatus status = firmware->Write(u.buffer ? u.buffer->data : nullptr,
                                                          static_cast<std::size_t>(urb->buffer_length), &written);
            urb->status = status == usb::UsbStatus::Ok ? 0 : ErrnoFromStatus(status);
            urb->actual_length = static_cast<int>(written);
            reapable.push_back(u);
            FillPendingIn();
        } else if (urb->type == USBDEVFS_URB_TYPE_BULK && urb->endpoint == identity.inEndpoint && firmware && u.buffer) {
            ++traffic.bulkIn;
            traffic.inLengths.push_back(urb->buffer_length);
            pendingIn.push_back(u);
            FillPendingIn();
        } else {
            Release(u);
            umockdev_ioctl_client_complete(client, -1, EINVAL);
            return TRUE;
        }
        // Acceptance here only means the submit succeeded; the URB's own result is read on
        // reaping.
        umockdev_ioctl_client_complete(client, 0, 0);
        return TRUE;
    }

    // Releases every URB still queued, completed or pending; the device destructor calls it.
    void DropUrbs()
    {
        std::lock_guard lock(mutex);
        for (const Urb& u : reapable)
            Release(u);
        for (const Urb& u : pendingIn)
            Release(u);
        reapable.clear();
        pendingIn.clear();
    }
};

namespace {

// The handle-ioctl signal handler; user is the device's State, as passed in AddDevice.
gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user)
{
    return static_cast<MockUsbDevice::State*>(user)->HandleIoctl(client);
}

}  // namespace

MockUsbBed::MockUsbBed() : m_testbed(umockdev_testbed_new())
{
    // Ready only under the preload, and only once the root hub has been added.
    m_ready = umockdev_in_mock_environment() && umockdev_testbed_add_from_string(m_testbed, kRootHub, nullptr);
}

MockUsbBed::~MockUsbBed()
{
    m_devices.clear();
    g_object_unref(m_testbed);  // also removes the bed's folder in /tmp
}

bool MockUsbBed::InMockEnvironment()
{
    UMockdevTestbed* testbed = umockdev_testbed_new();
    const bool inMock = umockdev_in_mock_environment();
    g_object_unref(testbed);
    return inMock;
}

MockUsbDevice* MockUsbBed::AddDevice(const MockUsbIdentity& identity, std::shared_ptr<usb::SimFirmware> firmware)
{
    if (!m_ready)
        return nullptr;
    // Address 1 is the root hub, so the first device gets 2 and the second 3.
    const int address = static_cast<int>(m_devices.size()) + 2;
    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(m_testbed, SysfsDescription(identity, address).c_str(), &error)) {
        std::fprintf(stderr, "umockdev: %s\n", error ? error->message : "cannot add device");
        g_clear_error(&error);
        return nullptr;
    }
    std::unique_ptr<MockUsbDevice> device(new MockUsbDevice);
    device->m_address = address;
    device->m_state = std::make_unique<MockUsbDevice::State>();
    device->m_state->identity = identity;
    device->m_state->firmware = std::move(firmware);
    UMockdevIoctlBase* handler = umockdev_ioctl_base_new();
    // The signal only borrows the State pointer; the device owns both the State and the handler.
    g_signal_connect(handler, "handle-ioctl", G_CALLBACK(OnIoctl), device->m_state.get());
    device->m_handler = handler;
    char node[32];
    // The same node as the DEVNAME in the sysfs description, so the handler serves that device.
    std::snprintf(node, sizeof node, "/dev/bus/usb/001/%03d", address);
    if (!umockdev_testbed_attach_ioctl(m_testbed, node, handler, &error)) {
        std::fprintf(stderr, "umockdev attach: %s\n", error ? error->message : "failed");
        g_clear_error(&error);
        return nullptr;
    }
    m_devices.push_back(std::move(device));
    return m_devices.back().get();
}

MockUsbDevice::~MockUsbDevice()
{
    if (m_handler)
        g_object_unref(static_cast<UMockdevIoctlBase*>(m_handler));
    if (m_state)
        m_state->DropUrbs();
}

QString MockUsbDevice::InterfacePath() const
{
    // The address is padded to three digits: address 2 gives "usb:001-002".
    return QStringLiteral("usb:001-%1").arg(m_address, 3, 10, QLatin1Char('0'));
}

MockUsbTraffic MockUsbDevice::Traffic() const
{
    // Returns a copy taken under the same lock the ioctl handler holds.
    std::lock_guard lock(m_state->mutex);
    return m_state->traffic;
}

}  // namespace qnk::test
