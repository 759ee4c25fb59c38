#pragma once
// The program's connection to the device: the two bulk pipes and the message framing on them,
// found and opened over a UsbHost (libusb, or the simulated device).
//
// The class is spread over files by concern:
//   usb_link.cpp        construction, the USB host, Close
//   usb_link_open.cpp   the device search (Open)
//   usb_link_pipes.cpp  WritePipe, ReadPipe and the framing of messages and replies
// The session (connect, disconnect, status poll, sense thread, command dispatch, the dial lists)
// and the download and upload add their members and files beside these.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/result_codes.h"
#include "device/link_protocol.h"
#include "platform/usb/usb_host.h"

class CUsbLink {
public:
    // Uses the default host (platform/usb/default_host.h), created on the first Open.
    CUsbLink();
    explicit CUsbLink(std::unique_ptr<qnk::usb::UsbHost> host);
    ~CUsbLink();
    CUsbLink(const CUsbLink&) = delete;
    CUsbLink& operator=(const CUsbLink&) = delete;

    // Closes any open device and talks to this host from now on.
    void SetUsbHost(std::unique_ptr<qnk::usb::UsbHost> host);

    // Closes, then searches the bus and opens the device's pipes. 0 also when no matching
    // device is present (the pipes then stay closed); LINK_E_FAILED when the search ran out of
    // devices after a candidate or the device did not answer the vendor request; LINK_E_BUSY
    // when the device says it is in use.
    QnkResult Open();
    // Ends the session (if any) and closes both pipes. Returns 0.
    QnkResult Close();

    // One transfer on a pipe. 0, LINK_E_NOT_OPEN, LINK_E_TRANSFER (bad arguments), LINK_E_IO
    // (the transfer failed or made no progress, the device is gone) or LINK_E_TIMEOUT (the
    // device did not take or send anything within the transfer time limit).
    QnkResult WritePipe(const void* data, int length);
    QnkResult ReadPipe(void* buffer, int length, int* received);

    // Framing. A message is its 8-byte header written on its own, then the payload in chunks
    // of at most m_wOutPacketSize bytes.
    QnkResult SendLinkMessage(std::uint32_t command, const std::uint8_t* payload, std::uint32_t length);
    // A session message: the header {LINK_CMD_SESSION, 8}, then {op, 0} in one write.
    QnkResult SendSessionMessage(std::uint32_t op);
    // A reply: 8-byte header {ignored, n}, then n bytes of body, each read asking only for the
    // bytes still missing. A reply that stops short or announces more than
    // LINK_MAX_REPLY_LENGTH is LINK_E_TRANSFER.
    QnkResult ReadLinkReply(std::vector<std::uint8_t>* body);
    // The reply to SESSION_OP_STATUS, mapped to a result: the status is the last byte of the
    // body's first min(n, m_wOutPacketSize) bytes (or of what came, if the body ends sooner);
    // no header, an empty body or an unknown status counts as ready (0). Body bytes beyond
    // that first piece are read and dropped so the next reply starts where it should.
    QnkResult ReadStatusReply();

    // Where the pipes were found: "<device interface path>\<pipe index>"; empty when closed.
    const QString& WritePipePath() const { return m_strWritePipePath; }
    const QString& ReadPipePath() const { return m_strReadPipePath; }

    // Packet sizes of the pipes of the last device opened (0 until one is).
    std::uint16_t m_wOutPacketSize = 0;
    std::uint16_t m_wInPacketSize = 0;
    // The pipes; null when closed.
    std::unique_ptr<qnk::usb::UsbPipe> m_hWritePipe;
    std::unique_ptr<qnk::usb::UsbPipe> m_hReadPipe;

private:
    // Ends a running session and its sense thread before the pipes go away; the session code
    // gives it its body. A link that never started a session has nothing to stop.
    void StopSession();

    qnk::usb::UsbHost* Host();
    // Reads exactly length bytes; LINK_E_TRANSFER when a read brings nothing before the end.
    QnkResult ReadExact(std::uint8_t* buffer, std::size_t length);

    std::unique_ptr<qnk::usb::UsbHost> m_host;
    QString m_strWritePipePath;
    QString m_strReadPipePath;
};
