#pragma once
// What the program and the device agree on: how the device is recognised on the bus, and the
// framing of every message on its two bulk pipes (all integers little-endian).
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "core/result_codes.h"

// The bare failure of a step that has no code of its own: enumeration failed, the device gave
// no answer to the vendor request, or a transfer's completion could not be waited for.
inline constexpr QnkResult LINK_E_FAILED = static_cast<QnkResult>(-1);

// Device identity.
inline constexpr std::uint16_t LINK_VENDOR_ID = 0x1F3C;
// Must appear, with this letter case, in the device description seen through the ANSI code page.
inline constexpr const char* LINK_MAKER_WORD = "TARVO";
// Products that mark a model this build knows.
inline constexpr std::uint16_t LINK_KNOWN_MODELS[] = {0x3A51, 0x3A62, 0x3A73};
constexpr bool IsKnownModel(std::uint16_t product)
{
    for (std::uint16_t known : LINK_KNOWN_MODELS) {
        if (known == product)
            return true;
    }
    return false;
}
// Pipes by endpoint number (endpoint address & 0x0F).
inline constexpr std::uint8_t LINK_WRITE_ENDPOINT_NUMBER = 3;
inline constexpr std::uint8_t LINK_READ_ENDPOINT_NUMBER = 4;

// The vendor request asked at open: is the device free?
inline constexpr std::uint8_t LINK_VENDOR_REQUEST_TYPE = 0xC1;  // in, vendor, interface
inline constexpr std::uint8_t LINK_VENDOR_REQUEST = 0x0C;
inline constexpr std::size_t LINK_VENDOR_ANSWER_SIZE = 1024;

// Message header commands.
inline constexpr std::uint32_t LINK_CMD_WRITE = 0x102;    // payload: a record stream to store; no reply
inline constexpr std::uint32_t LINK_CMD_READ = 0x202;     // payload: {u32 record id; u32 0} per record
inline constexpr std::uint32_t LINK_CMD_SESSION = 0x302;  // payload: {u32 op; u32 0}

// Session operations.
inline constexpr std::uint32_t SESSION_OP_STATUS = 1;  // answered by a status reply
inline constexpr std::uint32_t SESSION_OP_START = 2;
inline constexpr std::uint32_t SESSION_OP_END = 3;

// Written as one write of LINK_HEADER_SIZE bytes before every payload.
struct LinkMessageHeader {
    std::uint32_t command = 0;
    std::uint32_t length = 0;  // the payload's byte count
};

inline constexpr std::size_t LINK_HEADER_SIZE = 8;
inline constexpr std::size_t LINK_REPLY_HEADER_SIZE = 8;  // {u32 ignored; u32 length}
inline constexpr std::size_t LINK_SESSION_PAYLOAD_SIZE = 8;

// The longest reply body accepted whatever was asked. A length word beyond it is a broken reply,
// not a reason to allocate gigabytes. A read reply is held to far less: the most its request can
// bring (device/record_limits.h), under 64 KB for the largest request.
inline constexpr std::uint32_t LINK_MAX_REPLY_LENGTH = 16u * 1024u * 1024u;

// How long a status exchange may wait for the device: each write, and the reply from its first
// byte to its last. A status answer is a few bytes the device has ready at once, so a status
// exchange (connect, poll, disconnect, the check before a command) that hears nothing for a few
// seconds has failed.
inline constexpr std::chrono::milliseconds LINK_STATUS_TIME_LIMIT{3000};

// A data message (a read request, an upload) and a read reply may take as long as their bytes can
// take, all of them together: a fixed start for the device (gathering the records it was asked
// for, or making room for what it is sent), plus the bytes at the slowest rate a device on a
// full-speed bus may keep up, one packet of the smallest size a full-speed bulk pipe may have
// (8 bytes) in each 1 ms frame.
//
// No transfer waits longer than the silence limit for the device's next byte, the first one
// included. A device that falls silent in the middle of a long transfer is found out that long
// after its last byte, whatever time the whole transfer would still have. The start is as long as
// the silence limit, so a device whose first byte comes in time and that then sends (or takes) at
// least 8 bytes a frame, in packets of any size, always finishes; one that trickles its bytes (a
// packet every second or so) is still given up, once the time of the whole transfer has passed.
inline constexpr std::chrono::milliseconds LINK_DATA_START_TIME{2000};
inline constexpr std::chrono::milliseconds LINK_DATA_SILENCE_LIMIT = LINK_DATA_START_TIME;
inline constexpr std::uint64_t LINK_SLOWEST_BULK_BYTES_PER_SECOND = 8000;

// The limit of a data message or reply of this many bytes, header included. Nothing is longer
// than the longest reply accepted, so a larger count gets that reply's limit (and never overflows).
constexpr std::chrono::milliseconds LinkDataTimeLimit(std::size_t bytes)
{
    const std::uint64_t counted = bytes < LINK_MAX_REPLY_LENGTH ? bytes : LINK_MAX_REPLY_LENGTH;
    const std::uint64_t transferMs =
        (counted * 1000u + LINK_SLOWEST_BULK_BYTES_PER_SECOND - 1) / LINK_SLOWEST_BULK_BYTES_PER_SECOND;
    return LINK_DATA_START_TIME + std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(transferMs));
}

// Left-over bytes are drained until the IN pipe stays empty this long, and at most this many are
// taken for at most this long (a device that never stops sending, or sends a little every few
// milliseconds, is not waited out for ever), short enough that a device that keeps sending after
// a failed reply is still told within ten seconds.
inline constexpr std::chrono::milliseconds LINK_DRAIN_TIME_LIMIT{50};
inline constexpr std::size_t LINK_MAX_DRAIN_LENGTH = LINK_MAX_REPLY_LENGTH;
inline constexpr std::chrono::milliseconds LINK_MAX_DRAIN_TIME{1000};

// Device status, the last byte of a status reply body.
inline constexpr std::uint8_t DEVICE_STATUS_READY = 0;
inline constexpr std::uint8_t DEVICE_STATUS_BUSY = 1;
inline constexpr std::uint8_t DEVICE_STATUS_TIMEOUT = 2;
inline constexpr std::uint8_t DEVICE_STATUS_MACHINE = 3;
inline constexpr std::uint8_t DEVICE_STATUS_INCOMPATIBLE = 4;

// The link result for a device status: unknown values count as ready.
constexpr QnkResult LinkResultFromDeviceStatus(std::uint8_t status)
{
    switch (status) {
    case DEVICE_STATUS_BUSY:
        return LINK_E_BUSY;
    case DEVICE_STATUS_TIMEOUT:
        return LINK_E_TIMEOUT;
    case DEVICE_STATUS_MACHINE:
        return LINK_E_MACHINE;
    case DEVICE_STATUS_INCOMPATIBLE:
        return LINK_E_INCOMPATIBLE;
    default:
        return QNK_OK;
    }
}

// Little-endian words, as every integer on the wire is.
inline void PutLinkWord(std::uint8_t* out, std::uint32_t value)
{
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
    out[2] = static_cast<std::uint8_t>(value >> 16);
    out[3] = static_cast<std::uint8_t>(value >> 24);
}

inline std::uint32_t GetLinkWord(const std::uint8_t* in)
{
    return static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
           static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
}
