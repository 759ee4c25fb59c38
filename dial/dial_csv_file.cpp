// The dial CSV job: the layout by variant mask, the file read whole and checked before any list
// changes, and the file written through a save file that replaces the old one only when
// complete.
#include "dial/dial_csv_file.h"

#include <utility>

#include "dial/dial_csv_entries.h"
#include "dial/dial_csv_kept_check.h"
#include "platform/file_writer.h"
#include "platform/regular_file_read.h"

CDialCsvFile::CDialCsvFile(DialLists& lists, std::uint32_t variantMask)
    : m_lists(lists), m_layout(CsvLayoutForMask(variantMask))
{}

QnkResult CDialCsvFile::Execute(const QString& path, int kind)
{
    m_strPath = path;
    // An export writes the path given: the save dialog has added ".csv" to a name typed without
    // a suffix before it asked about replacing, so anything added here would be a file the user
    // was never asked about.
    if (kind == DIAL_CSV_EXPORT)
        return Export();
    if (kind == DIAL_CSV_IMPORT)
        return Import();
    return static_cast<QnkResult>(-1);
}

QnkResult CDialCsvFile::FileBytes(QByteArray& out) const
{
    out.clear();
    m_notKept.clear();
    QnkResult result = QNK_OK;
    if (m_layout.named) {
        result = WriteSdGrpAb(out);
    } else {
        result = WriteOtd(out);
        if (result == QNK_OK)
            result = WriteSpd(out);
        if (result == QNK_OK)
            result = WriteDhd(out);
    }
    if (result != QNK_OK)
        return result;
    // The file is read back as an import would read it: the entries the import would drop or
    // change are named, so the user learns of them now and not after an import. They are still
    // written as the layout writes them; the rest of the file is whole either way.
    DialLists readBack;
    if (ReadInto(out, readBack, false) != QNK_OK)
        return E_WRITE_FILE;
    m_notKept = EntriesNotKept(m_lists, readBack, m_layout);
    return QNK_OK;
}

QnkResult CDialCsvFile::ReadInto(const QByteArray& bytes, DialLists& built, bool renumberFavorites) const
{
    const QnkResult result = m_layout.named ? ImportSdGrpAb(bytes, built) : ImportOtdSpdDhd(bytes, built);
    if (result != QNK_OK)
        return result;
    ConsolidateImport(built, renumberFavorites);
    // Today is read once for the file: reading it takes the time zone again each time.
    DateImportedEntries(built, GetPackedDate());
    return QNK_OK;
}

QnkResult CDialCsvFile::ReadBytes(const QByteArray& bytes)
{
    DialLists built;
    if (const QnkResult result = ReadInto(bytes, built, m_layout.named); result != QNK_OK)
        return result;
    m_lists.m_vecSpeedDial = std::move(built.m_vecSpeedDial);
    m_lists.m_vecServerDest = std::move(built.m_vecServerDest);
    m_lists.m_vecGroupDial = std::move(built.m_vecGroupDial);
    m_lists.m_vecFavorite = std::move(built.m_vecFavorite);
    return QNK_OK;
}

QnkResult CDialCsvFile::Export()
{
    QByteArray bytes;
    if (const QnkResult result = FileBytes(bytes); result != QNK_OK)
        return result;
    // Only the owner may read the file (named users' passwords are in it); a failed write leaves
    // the old file whole.
    return qnk::WriteWholeFile(m_strPath, bytes) == qnk::FileWriteStatus::Ok ? QNK_OK : E_WRITE_FILE;
}

QnkResult CDialCsvFile::Import()
{
    const qnk::FileReadResult file = qnk::ReadRegularFile(m_strPath, kMaxDialCsvFileBytes);
    if (file.status != qnk::FileReadStatus::Ok)
        return E_READ_FILE;
    return ReadBytes(file.bytes);
}
