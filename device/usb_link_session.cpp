// The link session: start and end, the status poll, the bracket that keeps exchanges apart, the
// sense thread that watches the device while a session is open, and the command dispatch of the
// main dialog.
#include <chrono>
#include <system_error>

#include "core/app.h"
#include "device/usb_link.h"
#include "platform/clock.h"

namespace {

constexpr std::chrono::milliseconds kPollPeriod{1000};
// How often a command looks again whether a status poll that has begun is over.
constexpr std::chrono::milliseconds kPollEndCheck{10};

// Link errors that end the session: reported once by a command's work, then the link is dropped.
bool IsSessionEndingError(QnkResult result)
{
    return result == LINK_E_IO || result == LINK_E_TIMEOUT || result == LINK_E_MACHINE;
}

}  // namespace

void CUsbLink::SetClocks(qnk::Clock* senseClock, qnk::Clock* commandClock)
{
    m_senseClock = senseClock;
    m_commandClock = commandClock;
}

qnk::Clock& CUsbLink::SenseClock() const
{
    return m_senseClock ? *m_senseClock : qnk::SystemClock::instance();
}

qnk::Clock& CUsbLink::CommandClock() const
{
    return m_commandClock ? *m_commandClock : qnk::SystemClock::instance();
}

// ---- flags ----------------------------------------------------------------------------------

void CUsbLink::SetConnected(int value)
{
    std::lock_guard lock(m_csConnected);
    m_bConnected = value;
}

int CUsbLink::IsConnected()
{
    std::lock_guard lock(m_csConnected);
    return m_bConnected;
}

void CUsbLink::SetCommandBusy(int value)
{
    std::lock_guard lock(m_csCommandBusy);
    m_bCommandBusy = value;
}

int CUsbLink::GetCommandBusy()
{
    std::lock_guard lock(m_csCommandBusy);
    return m_bCommandBusy;
}

int CUsbLink::GetTransferCount()
{
    std::lock_guard lock(m_csTransferCount);
    return m_nTransferCount;
}

// ---- transfer bracket -----------------------------------------------------------------------

void CUsbLink::WaitForIdle()
{
    qnk::ManualResetEvent* event = nullptr;
    {
        std::lock_guard lock(m_csIdleEvent);
        event = m_hIdleEvent.get();
    }
    // The event is dropped only by Close on the user-interface thread, after the sense thread has
    // been joined, so it outlives this wait on either thread.
    if (event)
        event->Wait();
}

void CUsbLink::BeginTransfer()
{
    for (;;) {
        qnk::ManualResetEvent* event = nullptr;
        {
            std::lock_guard lock(m_csIdleEvent);
            event = m_hIdleEvent.get();
        }
        if (!event)
            return;
        event->Wait();  // no lock held: EndTransfer must be able to set it

        std::lock_guard lock(m_csIdleEvent);
        if (m_hIdleEvent.get() != event || !event->IsSet())
            continue;  // another exchange began meanwhile
        std::lock_guard countLock(m_csTransferCount);
        if (m_nTransferCount == 0)
            event->Reset();
        ++m_nTransferCount;
        return;
    }
}

void CUsbLink::EndTransfer()
{
    std::lock_guard lock(m_csIdleEvent);
    if (!m_hIdleEvent)
        return;
    std::lock_guard countLock(m_csTransferCount);
    if (m_nTransferCount > 0)
        --m_nTransferCount;
    if (m_nTransferCount == 0)
        m_hIdleEvent->Set();
}

// ---- session --------------------------------------------------------------------------------

QnkResult CUsbLink::QueryStatus()
{
    TransferScope transfer(*this);
    BeginExchange(LINK_STATUS_TIME_LIMIT);
    const QnkResult result = SendSessionMessage(SESSION_OP_STATUS);
    if (result != QNK_OK)
        return result;
    return ReadStatusReply();
}

QnkResult CUsbLink::Connect()
{
    QnkResult result = Open();
    if (result == LINK_E_BUSY)
        return result;
    // Whatever an earlier session or program left unread would be taken for the first reply.
    DrainReadPipe();
    // Other results of the search are not checked: without a device the status exchange fails
    // with LINK_E_NOT_OPEN.
    result = QueryStatus();
    if (LastExchangeFailed())
        return CloseAfterFailedExchange(result);
    if (result != QNK_OK && result != LINK_E_TIMEOUT)
        return result;  // a time-out here is the device's own status, which lets a session start
    BeginExchange(LINK_STATUS_TIME_LIMIT);
    result = SendSessionMessage(SESSION_OP_START);
    if (LastExchangeFailed())
        return CloseAfterFailedExchange(result);
    if (result != QNK_OK)
        return result;
    SetConnected(1);

    {
        std::lock_guard lock(m_csIdleEvent);
        m_hIdleEvent = std::make_unique<qnk::ManualResetEvent>(false);
    }
    m_senseStop.Reset();
    // Without a sense thread the session still serves commands; only the status watch is
    // missing, and the next command finds out about a device that stopped answering.
    bool started = false;
    if (!m_senseThreadStartFailsForTest) {
        try {
            m_hSenseThread = std::thread([this] { SenseThreadProc(); });
            started = true;
        } catch (const std::system_error&) {
            started = false;
        }
    }
    if (started)
        SetCommandBusy(0);

    std::lock_guard lock(m_csIdleEvent);
    m_hIdleEvent->Set();
    return QNK_OK;
}

QnkResult CUsbLink::Disconnect()
{
    if (!IsConnected()) {
        Close();
        return QNK_OK;
    }
    // A device that has just failed to answer is not asked again: that would only wait out
    // another time limit before the same end.
    if (LastExchangeFailed()) {
        CloseAfterFailedExchange(QNK_OK);
        return QNK_OK;
    }
    QnkResult result = QueryStatus();
    if (LastExchangeFailed())
        return CloseAfterFailedExchange(result);
    if (result != QNK_OK && result != LINK_E_TIMEOUT && result != LINK_E_MACHINE) {
        SetConnected(0);
        Close();
        return result;
    }
    {
        TransferScope transfer(*this);
        BeginExchange(LINK_STATUS_TIME_LIMIT);
        result = SendSessionMessage(SESSION_OP_END);
        SetConnected(0);
    }
    Close();
    return result;
}

QnkResult CUsbLink::CloseAfterFailedExchange(QnkResult result)
{
    SetConnected(0);
    Close();
    return result;
}

void CUsbLink::StopSession()
{
    if (IsConnected())
        Disconnect();  // ends the session, then comes back here through Close
    m_senseStop.Set();
    if (m_hSenseThread.joinable())
        m_hSenseThread.join();
    std::lock_guard lock(m_csIdleEvent);
    m_hIdleEvent.reset();
}

// ---- sense thread ---------------------------------------------------------------------------

void CUsbLink::SenseThreadProc()
{
    if (!IsConnected())
        return;
    for (;;) {
        const bool quiet = theApp.GetSensePaused() != 0 || GetTransferCount() != 0 || GetCommandBusy() != 0;
        if (!quiet) {
            theApp.SetSensePolling(1);
            // A command may have marked itself busy just after the look above; it then waits for
            // this flag to clear, so looking once more after setting it keeps the two apart.
            if (GetCommandBusy() != 0) {
                theApp.SetSensePolling(0);
            } else {
                WaitForIdle();
                const QnkResult result = QueryStatus();
                if (result != QNK_OK) {
                    EndSenseThreadAfterFailedPoll(result);
                    return;
                }
                theApp.SetSensePolling(0);
            }
        }
        if (SenseClock().waitFor(m_senseStop, kPollPeriod))
            return;  // the session is being closed
        if (!IsConnected())
            return;
    }
}

void CUsbLink::EndSenseThreadAfterFailedPoll(QnkResult result)
{
    if (theApp.GetClosing() != 0) {
        // The exit sequence needs no message; a device that timed out has no session to end.
        if (result == LINK_E_TIMEOUT)
            SetConnected(0);
        theApp.SetSensePolling(0);
        return;
    }
    theApp.SetSensePolling(0);
    if (m_linkLostReport)
        m_linkLostReport(result);
}

// ---- command dispatch -----------------------------------------------------------------------

QnkResult CUsbLink::RunOperation(LinkOperation operation, CommandData& data)
{
    switch (operation) {
    case LinkOperation::Connect:
        return Connect();
    case LinkOperation::Disconnect:
        return Disconnect();
    case LinkOperation::Upload:
        if (data.upload.heldFaxCountry) {
            const QnkResult result = CheckPtt(*data.upload.heldFaxCountry);
            if (result != QNK_OK)
                return result;
        }
        return Upload(data.upload);
    case LinkOperation::Download:
        return Download(data.download);
    case LinkOperation::None:
        break;
    }
    return QNK_OK;  // None, or a value no operation has
}

QnkResult CUsbLink::ExecuteCommand(LinkOperation operation, CommandData& data)
{
    SetCommandBusy(1);
    // A status poll that has begun is let finish.
    while (theApp.GetSensePolling() != 0)
        CommandClock().sleepFor(kPollEndCheck);

    QnkResult result = RunOperation(operation, data);
    if (result == LINK_E_TRANSFER && IsConnected()) {
        // A transfer that failed because the device went away or stopped answering ends the
        // session, and is reported as that, once (else the next status poll reports it again);
        // a device that still answers keeps the session and the transfer's own message.
        const QnkResult status = QueryStatus();
        if (IsSessionEndingError(status))
            result = status;
    }
    if (IsSessionEndingError(result)) {
        if (m_commandErrorReport)
            m_commandErrorReport(result);
        Disconnect();
        if (result != LINK_E_MACHINE)
            SetConnected(0);
        result = LINK_E_REPORTED;
    }
    SetCommandBusy(0);
    return result;
}

QnkResult CUsbLink::RunCommand(LinkOperation operation, const CommandWorkRunner& runWork)
{
    CommandData data = PrepareCommand(operation);
    const QnkResult result = runWork([this, operation, &data] { return ExecuteCommand(operation, data); });
    return result == QNK_OK ? CommitCommand(operation, data) : result;
}
