#pragma once
// A firmware model of the printer's link protocol, for tests and for running the program without
// a printer (QNK_SIMULATED_DEVICE).
//
// Host-side API: three calls, no threads, no waiting. Any transport can drive it: the in-process
// backend (sim_host.h) calls them from its pipes, a umockdev ioctl handler calls them from its
// bulk and control URBs.
//
//   UsbStatus Write(const uint8_t* data, size_t length, size_t* written)
//       Bytes the host sent on the OUT pipe (endpoint 0x03), in any chunking: a message header
//       may arrive split over several writes and a payload in packet-size pieces. Complete
//       messages are acted on at once and their replies queued.
//   UsbStatus Read(uint8_t* buffer, size_t length, size_t* received)
//       Bytes for the IN pipe (endpoint 0x84): up to `length` queued reply bytes (fewer when a
//       read piece size is set). Nothing queued gives UsbStatus::Timeout at once, as a real pipe
//       would after its time limit (or Ok with 0 bytes, see SetZeroLengthReads).
//   std::chrono::milliseconds TimeUntilNextPiece(), void PassTime(elapsed)
//       A device that holds reply bytes back (SimFault::Trickle) sends them as time passes: how
//       long until it sends more while nothing is queued, and the transport's word that this much
//       time has passed (a read that waited for them). The model keeps no clock of its own.
//   int VendorRequest(requestType, request, value, index, buffer, length)
//       The control-in request made at open (0xC1, 0x0C): fills up to 1024 answer bytes, byte 0
//       or byte 1 non-zero meaning busy; returns the bytes given, or -1 (stall / gone).
//
// The device answers (all integers little-endian):
//   {0x302, 8}{op, 0}           session control: op 1 status -> reply {0x302, n} + n bytes whose
//                               last byte is the status (0 ready .. 4 incompatible); op 2 start and
//                               op 3 end are recorded and not answered.
//   {0x202, 8k}{id, 0} x k      read request -> reply {0x202, n} + a record stream of n bytes:
//                               {id, length, bytes} for every id asked that the image holds, in the
//                               order asked (an id asked twice is answered twice; ids it does not
//                               hold are left out).
//   {0x102, n} + record stream  write: not answered; the payload is recorded and its records are
//                               stored into the image (0x21001, the end mark, is not stored).
// Unknown commands and session ops are counted and not answered. A reply not read in full stays
// queued ahead of the next one, as bytes in a device's IN buffer would.
//
// Thread-safe (one mutex): the program's sense thread and user-interface thread may both use it.
//
// The program drives only the host side, so only that ships: everything below it (device state,
// fault script, inspection) and the way a scripted fault changes a reply are defined in the
// test-support library (tests/support/seams/sim_firmware_script.cpp), which only tests link.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/usb/sim_image.h"
#include "platform/usb/usb_host.h"

namespace qnk::usb {

inline constexpr std::uint32_t kSimCommandWrite = 0x102;
inline constexpr std::uint32_t kSimCommandRead = 0x202;
inline constexpr std::uint32_t kSimCommandSession = 0x302;
inline constexpr std::uint32_t kSimSessionStatus = 1;
inline constexpr std::uint32_t kSimSessionStart = 2;
inline constexpr std::uint32_t kSimSessionEnd = 3;
inline constexpr std::uint32_t kSimEndOfUploadRecord = 0x21001;
inline constexpr std::size_t kSimVendorAnswerSize = 1024;
// A message announcing a longer payload is refused instead of buffered without limit: its header
// and the bytes buffered with it are dropped, a protocol error is counted, and the next write
// starts a new message.
inline constexpr std::uint32_t kSimMaxMessageLength = 4u * 1024 * 1024;

// Which replies a scripted fault applies to.
enum class SimReplyKind { Status, Read };

enum class SimFault {
    Pass,            // the reply goes out unchanged (to let replies through before a fault)
    Silence,         // no reply: the host's next read times out
    Truncate,        // only the first `value` bytes of the reply, header included, are sent
    AnnounceLength,  // the header announces `value` as the body length; the body is unchanged
    Garbage,         // the reply is replaced by `value` bytes of noise
    Replace,         // the reply is replaced by `bytes`
    // The reply (or `bytes`, when given) goes out `value` bytes at a time (0: all at once): the
    // first piece at once, each next one `interval` after the one before. Whatever the device
    // sends after it waits behind it.
    Trickle,
};

struct SimFaultStep {
    SimFault fault = SimFault::Pass;
    std::uint32_t value = 0;
    SimBytes bytes;
    std::chrono::milliseconds interval{0};  // Trickle
};

// What the vendor request does.
enum class SimVendorMode {
    Answer,  // the 1024-byte answer
    NoData,  // completes with no bytes
    Fail,    // stalls: -1
};

struct SimCounters {
    std::size_t messages = 0;           // complete messages received
    std::size_t statusQueries = 0;      // session op 1
    std::size_t sessionStarts = 0;      // session op 2
    std::size_t sessionEnds = 0;        // session op 3
    std::size_t unknownSessionOps = 0;
    std::size_t readRequests = 0;
    std::size_t recordsServed = 0;      // records put into read replies
    std::size_t writes = 0;             // write messages
    std::size_t recordsWritten = 0;     // records parsed from write messages
    std::size_t unknownCommands = 0;
    std::size_t protocolErrors = 0;     // malformed messages (bad lengths, records past the end)
    std::size_t replies = 0;            // replies queued (after faults; a silenced one is not counted)
    std::size_t writeTransfers = 0;     // Write calls that succeeded
    std::size_t readTransfers = 0;      // Read calls that returned bytes
    std::size_t emptyReads = 0;         // Read calls that found nothing queued
    std::size_t failedTransfers = 0;    // transfers refused after a dropped connection
    std::size_t bytesWritten = 0;
    std::size_t bytesRead = 0;
    std::size_t vendorRequests = 0;
};

struct SimRecord {
    std::uint32_t id = 0;
    SimBytes data;
    bool operator==(const SimRecord&) const = default;
};

// Whether a firmware made from now on keeps the recordings of what it received (the inspection
// calls below). The program reads none of them, so by default none are kept and nothing in a
// simulated session grows with each cycle; the test-support library, which holds the inspection
// calls, turns this on in every test program that links them.
extern bool g_simKeepsRecordings;

class SimFirmware {
public:
    SimFirmware();  // the sample image
    explicit SimFirmware(SimImage image);
    SimFirmware(const SimFirmware&) = delete;
    SimFirmware& operator=(const SimFirmware&) = delete;

    // ---- host side (see the top of this file) ----
    UsbStatus Write(const std::uint8_t* data, std::size_t length, std::size_t* written);
    UsbStatus Read(std::uint8_t* buffer, std::size_t length, std::size_t* received);
    int VendorRequest(std::uint8_t requestType, std::uint8_t request, std::uint16_t value, std::uint16_t index,
                      std::uint8_t* buffer, std::size_t length);
    std::size_t PendingReplyBytes() const;
    std::chrono::milliseconds TimeUntilNextPiece() const;
    void PassTime(std::chrono::milliseconds elapsed);

    // ---- device state ----
    void SetStatus(std::uint8_t status);          // last byte of every status reply; default 0 (ready)
    void SetStatusBodyLength(std::size_t length); // default 4; 0 gives an empty body
    void SetBusyAtOpen(bool busy);                // byte 0 of the vendor answer
    void SetVendorAnswer(std::uint8_t byte0, std::uint8_t byte1);
    void SetVendorMode(SimVendorMode mode);
    void SetStoreWrites(bool store);              // default true
    void SetKeepRecordings(bool keep);            // default g_simKeepsRecordings when made
    bool SessionActive() const;                   // between op 2 and op 3
    SimImage ImageCopy() const;
    void SetImage(SimImage image);
    void SetRecord(std::uint32_t id, SimBytes data);
    void EraseRecord(std::uint32_t id);

    // ---- fault script ----
    // Faults for the next replies of one kind, first in first out; each reply of that kind takes
    // the next step (Pass lets one through).
    void QueueFault(SimReplyKind kind, SimFaultStep step);
    std::size_t QueuedFaults(SimReplyKind kind) const;
    // Bytes the device sends unasked: they go behind whatever is queued on the IN pipe, as a
    // stray or left-over reply would lie in a device's IN buffer.
    void QueueStrayBytes(const SimBytes& bytes);
    void SetReadPieceSize(std::size_t bytes);     // each Read hands out at most this many; 0 = no limit
    void SetSilent(bool silent);                  // no replies at all while set
    // While set, a read that finds nothing queued completes with 0 bytes (a zero-length packet)
    // instead of timing out: the host's read loops must not spin on it.
    void SetZeroLengthReads(bool zeroLength);
    // After `transfers` more transfer calls (writes and reads, 0 = from now on), every transfer
    // fails with `failure` and the vendor request with -1, until Reconnect.
    void DropConnectionAfter(std::size_t transfers, UsbStatus failure = UsbStatus::NoDevice);
    void Reconnect();
    bool Connected() const;
    // Everything back to a well-behaved device: faults, silence, piece size, vendor answer,
    // status, and the queued reply and input bytes. The image and recordings stay.
    void ClearFaults();

    // ---- inspection ----
    SimCounters Counters() const;
    std::vector<std::uint32_t> SessionOps() const;                 // op of every session message
    std::vector<std::vector<std::uint32_t>> ReadRequests() const;  // ids of every read request
    std::vector<SimBytes> WritePayloads() const;                   // raw payload of every write
    std::vector<SimRecord> WrittenRecords() const;                 // their records, in order
    void ClearRecordings();                                        // the four above and the counters

private:
    bool CountTransferLocked();
    void ConsumeInputLocked();
    void HandleMessageLocked(std::uint32_t command, const SimBytes& payload);
    void HandleSessionLocked(const SimBytes& payload);
    void HandleReadLocked(const SimBytes& payload);
    void HandleWriteLocked(const SimBytes& payload);
    void QueueReplyLocked(SimReplyKind kind, std::uint32_t command, const SimBytes& body);
    // A whole reply through the next fault of its kind's script (test-support library).
    void ShapeReplyLocked(SimReplyKind kind, SimBytes reply);
    // Bytes for the IN pipe: queued at once, or behind the pieces still held back.
    void SendLocked(const SimBytes& bytes);
    void ReleaseDuePiecesLocked();

    mutable std::mutex m_mutex;
    SimImage m_image;
    SimBytes m_input;                  // host bytes not yet forming a whole message
    std::deque<std::uint8_t> m_output; // reply bytes not yet read
    struct HeldPiece {
        std::chrono::milliseconds wait;    // after the piece before it
        SimBytes bytes;
    };
    std::deque<HeldPiece> m_held;      // reply bytes the device has not sent yet

    std::uint8_t m_status = 0;
    std::size_t m_statusBodyLength = 4;
    std::uint8_t m_vendorByte0 = 0;
    std::uint8_t m_vendorByte1 = 0;
    SimVendorMode m_vendorMode = SimVendorMode::Answer;
    bool m_storeWrites = true;
    bool m_keepRecordings = g_simKeepsRecordings;
    bool m_sessionActive = false;

    // Set by QueueFault: until a fault is queued, replies go out as they are.
    void (SimFirmware::*m_shapeReply)(SimReplyKind, SimBytes) = nullptr;
    std::deque<SimFaultStep> m_statusFaults;
    std::deque<SimFaultStep> m_readFaults;
    std::size_t m_readPieceSize = 0;
    bool m_silent = false;
    bool m_zeroLengthReads = false;
    bool m_dropArmed = false;
    std::size_t m_transfersBeforeDrop = 0;
    bool m_dropped = false;
    UsbStatus m_dropFailure = UsbStatus::NoDevice;
    std::uint32_t m_noiseSeed = 0x2545F491u;

    SimCounters m_counters;
    std::vector<std::uint32_t> m_sessionOps;
    std::vector<std::vector<std::uint32_t>> m_readRequests;
    std::vector<SimBytes> m_writePayloads;
    std::vector<SimRecord> m_writtenRecords;
};

}  // namespace qnk::usb
