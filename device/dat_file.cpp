/*
 * Builds, checks and strips the 36-byte settings file header, and hands the record stream after it
 * to the record parser or writer. ReadDatFile is the shared reading step: LoadDatFile parses its
 * stream into the lists and applies the device report only after parsing has succeeded.
 * SaveDatFile builds a stream and gives it to WriteDatFileBytes, which prefixes DatFileHeader.
 * Each failure is mapped to one of the program's result codes.
 */
#include "device/dat_file.h"

#include <cstring>

#include "core/device_report.h"
#include "platform/file_writer.h"
#include "platform/regular_file_read.h"

namespace {

// bytes[0] is the lowest byte: 01 02 00 00 reads as 0x0201.
std::uint32_t ReadLe32(const char* bytes)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

}  // namespace

QByteArray DatFileHeader(std::uint16_t modelCode)
{
    // The header is zero-filled, so the byte after the 15-byte text and bytes 20 to 35 stay 0.
    QByteArray header(kDatHeaderSize, '\0');
    std::memcpy(header.data(), kDatFileText, kDatFileTextSize);
    const std::uint32_t code = modelCode;
    for (int i = 0; i < 4; ++i)
        header[kDatModelCodeOffset + i] = static_cast<char>((code >> (8 * i)) & 0xFF);
    return header;
}

QnkResult ReadDatFile(const QString& path, std::uint16_t modelCode, QByteArray* stream)
{
    stream->clear();
    const qnk::FileReadResult file = qnk::ReadRegularFile(path, kMaxDatFileSize);
    switch (file.status) {
    case qnk::FileReadStatus::Ok: break;
    case qnk::FileReadStatus::CannotOpen:
    case qnk::FileReadStatus::NotAFile: return E_SERVICEMAN_OPEN_FILE;
    case qnk::FileReadStatus::TooLarge: return E_INVALID_FORMAT_OPEN_FILE;
    case qnk::FileReadStatus::ReadError: return E_READ_FILE;
    }
    const QByteArray& bytes = file.bytes;
    // Checked before memcmp and ReadLe32 so that both read inside the buffer.
    if (bytes.size() < static_cast<qsizetype>(kDatHeaderSize))
        return E_INVALID_FORMAT_OPEN_FILE;
    // The code is compared as 32 bits, so a file whose upper two code bytes are not 0 is refused.
    if (std::memcmp(bytes.constData(), kDatFileText, kDatFileTextSize) != 0 ||
        ReadLe32(bytes.constData() + kDatModelCodeOffset) != modelCode)
        return E_INVALID_FORMAT_OPEN_FILE;
    *stream = bytes.mid(static_cast<qsizetype>(kDatHeaderSize));
    return QNK_OK;
}

QnkResult LoadDatFile(const QString& path, std::uint16_t modelCode, DialLists& lists)
{
    QByteArray stream;
    const QnkResult read = ReadDatFile(path, modelCode, &stream);
    if (read != QNK_OK)
        return read;
    if (stream.isEmpty()) {
        // A file of the header alone holds no records: no setting changes, and no registrations.
        lists.Clear();
        return QNK_OK;
    }
    DeviceReport report;
    const QnkResult parsed =
        LoadSettingRecords(reinterpret_cast<const std::uint8_t*>(stream.constData()), lists,
                            static_cast<std::size_t>(stream.size()), DIAL_LIST_ALL, report);
    // Any parser code becomes E_INVALID_FORMAT_OPEN_FILE; the report is applied only past this
    // point.
    if (parsed != QNK_OK)
        return E_INVALID_FORMAT_OPEN_FILE;
    ApplyDeviceReport(report);
    return QNK_OK;
}

QnkResult WriteDatFileBytes(const QString& path, std::uint16_t modelCode, const std::vector<std::uint8_t>& stream)
{
    QByteArray bytes = DatFileHeader(modelCode);
    bytes.append(reinterpret_cast<const char*>(stream.data()), static_cast<qsizetype>(stream.size()));
    // Mode 0600, and a failed write leaves the old file whole.
    return qnk::WriteWholeFile(path, bytes) == qnk::FileWriteStatus::Ok ? QNK_OK : E_WRITE_FILE;
}

QnkResult SaveDatFile(const QString& path, std::uint16_t modelCode, const DialLists& lists, const LinkTrayFlags& trays)
{
    std::vector<std::uint8_t> stream;
    // A stream that cannot be built fails before the file is touched.
    if (BuildSettingRecords(lists, trays, RECORD_STREAM_SAVE, stream) != QNK_OK)
        return E_WRITE_FILE;
    return WriteDatFileBytes(path, modelCode, stream);
}
