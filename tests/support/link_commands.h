#pragma once
// Link commands on the calling thread instead of a worker, and the link's data commands alone,
// each followed by what the program does with it.
#include "device/record_stream.h"
#include "device/usb_link.h"

namespace qnk::test {

// Runs a command's work at once, on the calling thread.
inline QnkResult RunHere(const CUsbLink::CommandWork& work)
{
    return work();
}

// The link's download alone (no wait for a status poll, no session ended), then taken over.
inline QnkResult DownloadAndCommit(CUsbLink& link)
{
    DownloadResult result;
    const QnkResult read = link.Download(result);
    return read == QNK_OK ? link.CommitDownload(result) : read;
}

// The link's upload alone, of what the program holds now.
inline QnkResult UploadNow(CUsbLink& link)
{
    UploadRecords upload;
    BuildUploadRecords(link.Dials(), upload);  // no bytes when out of memory: nothing is sent
    return link.Upload(upload);
}

}  // namespace qnk::test
