#pragma once
// The program's connection to the device: the two bulk pipes and the message framing on them,
// found and opened over a UsbHost (libusb, or the simulated device).
//
// The class is spread over files by concern:
//   usb_link.cpp        construction, the USB host, Close
//   usb_link_open.cpp   the device search (Open)
//   usb_link_pipes.cpp  WritePipe, ReadPipe and the framing of messages and replies
//   usb_link_session.cpp  the session: connect, disconnect, status poll, the transfer bracket,
//                       the sense thread and command dispatch
//   usb_link_data.cpp   download, upload and the fax-country check, and what is built before
//                       and taken over after them
//
// The link owns the four dial lists (Dials) and the three IPsec lists (Ipsec). They belong to the
// user-interface thread and keep their contents across connections.
//
// Threads: the user-interface thread makes every public call; the device work of the window's
// commands (RunCommand, and Disconnect) it hands to a worker while it waits; the sense thread (one
// per session) polls the device status. Exchanges of the two never overlap: each runs between
// BeginTransfer and EndTransfer. A command's work reads and writes no program data: what it sends
// is built before it and what it read (a download's records, whether the device opened is a known
// model) is taken over after it, both on the user-interface thread inside RunCommand.
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/result_codes.h"
#include "device/dial_entries.h"
#include "device/link_protocol.h"
#include "device/record_stream.h"
#include "model/ipsec_entries.h"
#include "platform/manual_reset_event.h"
#include "platform/usb/usb_host.h"

namespace qnk {
class Clock;
}

// What the window asks of the link.
enum class LinkOperation : int {
    None = 0,
    Connect,
    Disconnect,
    Upload,
    Download,
};

// What a download read, staged: the dial entries, settings, device item rows and device report of
// both replies, and the lists they replace.
struct DownloadResult {
    StagedRecords records;
    unsigned replacedLists = DIAL_LIST_NONE;
};

class CUsbLink {
public:
    // Uses the default host (platform/usb/default_host.h), created on the first Open.
    CUsbLink();
    explicit CUsbLink(std::unique_ptr<qnk::usb::UsbHost> host);
    ~CUsbLink();
    CUsbLink(const CUsbLink&) = delete;
    CUsbLink& operator=(const CUsbLink&) = delete;

    // The lists the link downloads and uploads, and those of the IPsec settings.
    DialLists& Dials() { return m_dials; }
    const DialLists& Dials() const { return m_dials; }
    IpsecLists& Ipsec() { return m_ipsec; }
    const IpsecLists& Ipsec() const { return m_ipsec; }

    // Closes any open device and talks to this host from now on.
    void SetUsbHost(std::unique_ptr<qnk::usb::UsbHost> host);

    // Closes, then searches the bus and opens the device's pipes. 0 also when no matching
    // device is present (the pipes then stay closed); LINK_E_FAILED when the search ran out of
    // devices after a candidate or the device did not answer the vendor request; LINK_E_BUSY
    // when the device says it is in use. Whether the device is a known model is kept on the link
    // until a connect command is committed; the application is not touched here.
    QnkResult Open();
    // Ends the session (if any), waits for the sense thread, drops the idle event and closes both
    // pipes. Returns 0.
    QnkResult Close();

    // ---- session ----
    // Opens the device and starts a session, the idle event and the sense thread. LINK_E_BUSY
    // (busy at open or by status), LINK_E_NOT_OPEN (no device), LINK_E_MACHINE,
    // LINK_E_INCOMPATIBLE, or the failure of a transfer; a time-out status is accepted. Bytes left
    // on the IN pipe from before are drained first. A transfer that times out or fails (the
    // device takes the request and never answers) is not a status: the link is closed and the
    // transfer's code returned. When the sense thread cannot be started the session still runs,
    // without status polls.
    QnkResult Connect();
    // Ends the session and closes the device; afterwards the link is not connected, whatever
    // the device answered. After an exchange whose transfer failed (LastExchangeFailed) nothing
    // more is asked of the device: the link is closed at once and the result is 0. A status
    // exchange whose transfer fails closes the link and gives that transfer's code.
    QnkResult Disconnect();
    // One status exchange (transfers limited to LINK_STATUS_TIME_LIMIT): 0 (ready), LINK_E_BUSY,
    // LINK_E_TIMEOUT, LINK_E_MACHINE, LINK_E_INCOMPATIBLE, or the failing transfer's code
    // (LastExchangeFailed tells a transfer's time-out from the device's time-out status).
    QnkResult QueryStatus();
    // Bracket every exchange on an open session: one exchange at a time; nothing while there is
    // no idle event (no session).
    void BeginTransfer();
    void EndTransfer();
    void SetConnected(int value);
    void SetCommandBusy(int value);
    // The session has been started and not ended.
    int IsConnected();
    // A command's device work; it gives the work's result.
    using CommandWork = std::function<QnkResult()>;
    // How a command's work is run (on a worker while the window waits, or at once on the calling
    // thread); it returns once the work has returned, with what the work returned.
    using CommandWorkRunner = std::function<QnkResult(const CommandWork& work)>;
    // Runs one link operation, on the user-interface thread. First what the operation sends is
    // built (an upload's records, from the lists, the setting tables and the application state,
    // in service-man mode with the fax country to check); then runWork runs the device work:
    // Connect, Disconnect, the Upload (first the fax-country check when the upload asks for it)
    // or the Download; None, and any value outside the enumeration, does nothing and gives 0.
    // LINK_E_IO, LINK_E_TIMEOUT and LINK_E_MACHINE end the session: the code is handed to the
    // command error report (once, before the session is dropped), and the result is
    // LINK_E_REPORTED; every other failure is returned for the caller to show. When the work gave
    // 0, what it read is taken over: a download's records by the lists, the setting tables and
    // the application state (the device report applied), a connected device's known model by the
    // application. 0, LINK_E_TRANSFER when memory ran out on the way, or the work's failure.
    QnkResult RunCommand(LinkOperation operation, const CommandWorkRunner& runWork);
    // Where the link tells its user what went wrong; nothing is told without one. The command
    // error report runs on the thread of a command's work and returns once the code has been shown;
    // the link-lost report runs on the sense thread, after a status poll that did not answer
    // ready outside the exit sequence, and must only hand the code on. Set while no session runs.
    using LinkReport = std::function<void(QnkResult code)>;
    void SetCommandErrorReport(LinkReport report) { m_commandErrorReport = std::move(report); }
    void SetLinkLostReport(LinkReport report) { m_linkLostReport = std::move(report); }

    // ---- data commands (the work of RunCommand) ----
    // Reads the dial lists, every device setting, the counters, the machine information and the
    // device blocks in two requests, each reply parsed as it comes, into result, which holds them
    // when both replies were read and understood (and is empty otherwise): the program's data
    // changes only when the caller commits it. 0, LINK_E_IO (not connected), the status of a
    // device that is not ready, LINK_E_MACHINE (a reply longer than its request can bring: the
    // device is at fault), LINK_E_TIMEOUT (the device did not take a request or send its reply
    // in time) or LINK_E_TRANSFER.
    QnkResult Download(DownloadResult& result);
    // What a whole download read, taken over by the lists, the setting tables and the application
    // state (the device report applied), on the user-interface thread; result is empty afterwards.
    // 0, or LINK_E_TRANSFER when memory ran out on the way.
    QnkResult CommitDownload(DownloadResult& result);
    // Writes the upload's bytes, leaving out the rows the trays the fax-country check read rule
    // out. 0 (also when there are no bytes: nothing is sent), LINK_E_TIMEOUT (the device did not
    // take them in time) or LINK_E_TRANSFER.
    QnkResult Upload(const UploadRecords& upload);
    // Compares the device's fax country with heldFaxCountry (the one the setting tables hold) and
    // reads the device's trays. 0, LINK_E_IO, a status code, LINK_E_MACHINE or LINK_E_TIMEOUT
    // (as for Download), LINK_E_TRANSFER, or E_PTT_MISMATCH.
    QnkResult CheckPtt(std::uint32_t heldFaxCountry);

    // The time source of the sense thread's poll period (senseClock) and of the pauses and
    // waits of the commands (commandClock); nullptr for the system clock. Set while no session
    // runs; the clocks must outlive the link's use of them.
    void SetClocks(qnk::Clock* senseClock, qnk::Clock* commandClock);
    // Makes the next Connect behave as if the sense thread could not be started (tests; defined in
    // the test-support library).
    void SetSenseThreadStartFailsForTest(bool fails);
    // True while a sense thread of this link has been started and not yet joined (tests).
    bool HasSenseThread() const { return m_hSenseThread.joinable(); }
    // The threads waiting in BeginTransfer for another exchange to end (tests; defined in the
    // test-support library).
    int TransferWaitersForTest();

    // One transfer on a pipe. 0, LINK_E_NOT_OPEN, LINK_E_TRANSFER (bad arguments), LINK_E_IO
    // (the transfer failed or made no progress, the device is gone) or LINK_E_TIMEOUT (the
    // device did not take or send anything within the exchange's time limit). LINK_E_IO and
    // LINK_E_TIMEOUT mark the exchange as failed.
    QnkResult WritePipe(const void* data, int length);
    QnkResult ReadPipe(void* buffer, int length, int* received);

    // Framing. A message is its 8-byte header written on its own, then the payload in chunks
    // of at most m_wOutPacketSize bytes. The header may take LinkDataTimeLimit(8), the whole
    // message LinkDataTimeLimit(8 + length), both counted from the start of the message: bytes
    // the device takes a few at a time do not extend it. No write waits longer than
    // LINK_DATA_SILENCE_LIMIT for the device to take something.
    QnkResult SendLinkMessage(std::uint32_t command, const std::uint8_t* payload, std::uint32_t length);
    // A session message: the header {LINK_CMD_SESSION, 8}, then {op, 0} in one write.
    QnkResult SendSessionMessage(std::uint32_t op);
    // A reply: 8-byte header {ignored, n}, then n bytes of body, each read asking only for the
    // bytes still missing. The header may take LinkDataTimeLimit(8), the whole reply
    // LinkDataTimeLimit(8 + n), both counted from the first read: a device that sends its bytes a
    // few at a time gets no longer than one that sends them at once, and a read past that time, or
    // one that waits LINK_DATA_SILENCE_LIMIT for its next byte, is LINK_E_TIMEOUT. A reply that
    // announces more than largest (the most its request can bring, LargestReadReply; never more
    // than LINK_MAX_REPLY_LENGTH) is not a reply to the request: it is refused unread as the
    // device's fault, LINK_E_MACHINE, and the exchange counts as failed, so that nothing more is
    // asked of the device before the link is closed. A reply that stops short is LINK_E_TRANSFER.
    // After a failed or refused reply, and after one whose device sent more than it announced, the
    // IN pipe is drained before the next exchange.
    QnkResult ReadLinkReply(std::vector<std::uint8_t>* body, std::size_t largest = LINK_MAX_REPLY_LENGTH);
    // The reply to SESSION_OP_STATUS, mapped to a result: after the header, one read of
    // min(n, m_wOutPacketSize) body bytes, whose last byte is the status; no header, an empty
    // body or an unknown status counts as ready (0). Header and body together may take
    // LINK_STATUS_TIME_LIMIT. A piece of that packet that is late is waited for only
    // LINK_DRAIN_TIME_LIMIT; whatever else of the body came is drained.
    QnkResult ReadStatusReply();
    // Reads and drops whatever the device has sent and nobody asked for, until a read finds the
    // IN pipe empty for LINK_DRAIN_TIME_LIMIT (at most LINK_MAX_DRAIN_LENGTH bytes, and for at
    // most LINK_MAX_DRAIN_TIME). Returns the bytes dropped. Run at Connect and before the exchange
    // that follows a refused, failed or over-long reply.
    std::size_t DrainReadPipe();
    // The last exchange (status, read, write or session message) ended on a failed transfer: the
    // device timed out, went away or sent what no request of the program brings. Cleared when
    // the next exchange begins and by Open.
    bool LastExchangeFailed() const { return m_bExchangeFailed.load(); }

    // Where the pipes were found: "<device interface path>\<pipe index>"; empty when closed.
    const QString& WritePipePath() const { return m_strWritePipePath; }
    const QString& ReadPipePath() const { return m_strReadPipePath; }

    // Packet sizes of the pipes of the last device opened (0 until one is).
    std::uint16_t OutPacketSize() const { return m_wOutPacketSize; }
    std::uint16_t InPacketSize() const { return m_wInPacketSize; }

    // Tray presence that the fax-country check read from the device; Upload leaves out the tray
    // rows by it.
    LinkTrayFlags TrayFlags() const { return m_trays; }

private:
    // What one command takes in and gives back.
    struct CommandData {
        UploadRecords upload;     // Upload: built before the work
        DownloadResult download;  // Download: filled when the work returns 0
    };
    // The three steps of RunCommand: what the work sends, built before it; the work itself, with
    // the session-ending errors reported; what it read, taken over after a work that gave 0.
    CommandData PrepareCommand(LinkOperation operation) const;
    QnkResult ExecuteCommand(LinkOperation operation, CommandData& data);
    QnkResult CommitCommand(LinkOperation operation, CommandData& data);
    // The work of one operation, without the reports.
    QnkResult RunOperation(LinkOperation operation, CommandData& data);

    // Ends a running session (Disconnect), wakes and joins the sense thread and drops the idle
    // event, before the pipes go away. A link that never started a session has nothing to stop.
    void StopSession();

    qnk::usb::UsbHost* Host();
    // Limits for several transfers together are measured on the clock the pipe waits on.
    using TimePoint = std::chrono::steady_clock::time_point;
    static TimePoint Now(const std::unique_ptr<qnk::usb::UsbPipe>& pipe);
    // The time left until deadline on the pipe's clock, whole milliseconds rounded up; zero once
    // it has passed.
    static std::chrono::milliseconds TimeLeft(const std::unique_ptr<qnk::usb::UsbPipe>& pipe, TimePoint deadline);
    // Gives the read pipe what is left until deadline, and no more than longestWait, as its time
    // limit; false, and the exchange failed, once nothing is left.
    bool LimitReadTo(TimePoint deadline,
                     std::chrono::milliseconds longestWait = std::chrono::milliseconds::max());
    // Reads exactly length bytes of a data reply, every read limited to what is left until
    // deadline and to LINK_DATA_SILENCE_LIMIT: LINK_E_TIMEOUT (the exchange failed) once nothing
    // is left or the device stays silent that long, LINK_E_TRANSFER when a read brings nothing
    // before the end.
    QnkResult ReadExact(std::uint8_t* buffer, std::size_t length, TimePoint deadline);
    // One write of a data message, limited to what is left until deadline and to
    // LINK_DATA_SILENCE_LIMIT.
    QnkResult WriteDataPipe(const std::uint8_t* data, std::size_t length, TimePoint deadline);
    // Starts one exchange on the pipes: drains them when the last reply left bytes behind, clears
    // the failed mark and gives both pipes this time limit.
    void BeginExchange(std::chrono::milliseconds timeLimit);
    // Closes the link after a status exchange whose transfer failed; gives that transfer's code.
    QnkResult CloseAfterFailedExchange(QnkResult result);

    // Holds BeginTransfer to EndTransfer for one scope.
    class TransferScope {
    public:
        explicit TransferScope(CUsbLink& link) : m_link(link) { m_link.BeginTransfer(); }
        ~TransferScope() { m_link.EndTransfer(); }
        TransferScope(const TransferScope&) = delete;
        TransferScope& operator=(const TransferScope&) = delete;

    private:
        CUsbLink& m_link;
    };

    void SenseThreadProc();
    // What ends the sense thread after a poll that did not answer ready.
    void EndSenseThreadAfterFailedPoll(QnkResult result);
    // Waits, holding no lock, until the idle event is set; at once when there is none.
    void WaitForIdle();
    int GetCommandBusy();
    int GetTransferCount();
    // Sends a read request for these record ids and reads its reply, refusing one longer than
    // the request can bring (ReadLinkReply).
    QnkResult ReadRecords(const std::vector<std::uint32_t>& ids, std::vector<std::uint8_t>* reply);

    DialLists m_dials;
    LinkTrayFlags m_trays;
    IpsecLists m_ipsec;
    LinkReport m_commandErrorReport;
    LinkReport m_linkLostReport;
    std::unique_ptr<qnk::usb::UsbHost> m_host;
    QString m_strWritePipePath;
    QString m_strReadPipePath;
    // The pipes; null when closed.
    std::unique_ptr<qnk::usb::UsbPipe> m_hWritePipe;
    std::unique_ptr<qnk::usb::UsbPipe> m_hReadPipe;
    std::uint16_t m_wOutPacketSize = 0;
    std::uint16_t m_wInPacketSize = 0;
    // The device last opened carries one of the known model codes; the application learns it
    // when the connect command is committed.
    bool m_bOpenedKnownModel = false;

    // The session. Each lock guards only the value after it and is held only around its read or
    // write; the one nesting is m_csIdleEvent, then m_csTransferCount.
    std::thread m_hSenseThread;
    std::mutex m_csConnected;
    std::mutex m_csTransferCount;
    std::mutex m_csCommandBusy;
    int m_bCommandBusy = 0;
    int m_bConnected = 0;
    int m_nTransferCount = 0;
    std::mutex m_csIdleEvent;
    // "Sense Thread Event": set exactly while no exchange runs; null when there is no session.
    // Only the user-interface thread creates and drops it, and only while no sense thread runs.
    std::unique_ptr<qnk::ManualResetEvent> m_hIdleEvent;
    // Set to end the sense thread's pause at once when the session ends.
    qnk::ManualResetEvent m_senseStop;
    qnk::Clock& SenseClock() const;
    qnk::Clock& CommandClock() const;
    qnk::Clock* m_senseClock = nullptr;
    qnk::Clock* m_commandClock = nullptr;
    bool m_senseThreadStartFailsForTest = false;
    // Set by a refused, failed or over-long reply: the IN pipe may hold bytes of no reply.
    std::atomic<bool> m_bDrainNeeded{false};
    std::atomic<bool> m_bExchangeFailed{false};
};
