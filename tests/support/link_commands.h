#pragma once
// Link commands as the window runs them, on the calling thread instead of a worker: what a
// command sends is built before it, and what it read is taken over after it has returned 0.
#include "device/usb_link.h"

namespace qnk::test {

inline QnkResult RunLinkCommand(CUsbLink& link, LinkOperation operation)
{
    LinkCommandData data = link.PrepareCommand(operation);
    const QnkResult result = link.ExecuteCommand(operation, data);
    return result == QNK_OK ? link.CommitCommand(operation, data) : result;
}

// The link's download alone (no wait for a status poll, no session ended), then taken over.
inline QnkResult DownloadAndCommit(CUsbLink& link)
{
    LinkCommandData data;
    const QnkResult result = link.Download(data.download);
    return result == QNK_OK ? link.CommitCommand(LinkOperation::Download, data) : result;
}

}  // namespace qnk::test
