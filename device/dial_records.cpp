// Dial records byte by byte. Every received count is bounded by its field, and a count that runs
// past the end of the record makes the record malformed rather than being read past it.
#include "device/dial_records.h"

#include "device/packed_digits.h"
#include "device/record_bytes.h"
#include "model/setting_store.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

// Text bytes of the fixed fields, without their closing 0.
constexpr std::size_t kNameBytes = kDialNameSize - 1;        // 20
constexpr std::size_t kAddressBytes = kDialAddressSize - 1;  // 64
// Longest text each destination field takes; the 128-byte directory sets the size of
// WriteDestText's buffer.
constexpr std::size_t kDestAddressBytes = 64;
constexpr std::size_t kDestDirectoryBytes = 128;
constexpr std::size_t kDestUserBytes = 20;
constexpr std::size_t kDestPasswordBytes = 20;
constexpr std::size_t kDestNotifyBytes = 64;

// Type bytes at record offset 2. The decoder reads bit 0 as the kind, so 5 reads as e-mail (1) and
// 6 as fax (0).
constexpr std::uint8_t kSpeedDialFax = 6;
constexpr std::uint8_t kSpeedDialEmail = 5;
// Added to the type byte when a fax entry has a batch time: 6 + 0x10 = 0x16, which still reads as
// fax because bit 0 stays 0.
constexpr std::uint8_t kSpeedDialBatchFlag = 0x10;
// All hour and minute bits set; it is written only when the batch flag is clear, and the decoder
// reads the time only when the flag is set.
constexpr std::uint16_t kNoBatchTime = 0xFFE0;
// Byte 2 of a group record; a group written with no members leaves it 0, so it decodes as Skipped.
constexpr std::uint8_t kGroupRegistered = 0x80;
constexpr std::uint8_t kGroupMemberTag = 4;

// What the dial records take from outside their entries, the same for every record of a stream:
// read once per stream, since the settings and the date are costly look-ups next to a record.
// Today's date is read only when an entry without a date needs it.
class DialRecordContext {
public:
    // Both settings are read once per context. AppendDialRecords shares one context across all its
    // records, while each single-record Append function builds a new one.
    DialRecordContext()
    {
        const bool zoomChange =
            GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_PRESET_ZOOM_CHANGE")) == 1;
        const int coding = GetSettingInt(QStringLiteral("SCAN_SET_DLG"), QStringLiteral("SCANNER_CODING_METHOD"));
        // E-mail zoom code 2 when the preset zoom change setting is 1, and 12 otherwise.
        m_emailZoom = zoomChange ? 2 : 12;
        // Coding values other than 1 and 2 map to 0.
        m_emailCoding = static_cast<std::uint8_t>(coding == 2 ? 2 : coding == 1 ? 1 : 0);
    }

    std::uint8_t EmailZoom() const { return m_emailZoom; }
    std::uint8_t EmailCoding() const { return m_emailCoding; }

    std::uint16_t DateOrToday(std::uint32_t date)
    {
        // Only the low 16 bits carry the date, which matches how destinations keep theirs in
        // m_nDate.
        const std::uint16_t packed = static_cast<std::uint16_t>(date);
        if (packed != 0)
            return packed;
        // Today's date is fetched at most once per context, and only for an entry without a date,
        // so a stream of dated entries never calls GetPackedDate.
        if (!m_today)
            m_today = GetPackedDate();
        return *m_today;
    }

private:
    std::uint8_t m_emailZoom = 0;
    std::uint8_t m_emailCoding = 0;
    std::optional<std::uint16_t> m_today;
};

// Copies a received text of count bytes into a 0-ended fixed field, up to the first 0.
void CopyDeviceBytes(const RecordView& view, std::size_t offset, std::size_t count, char* field, std::size_t size)
{
    // The field is zeroed first, so it stays 0-ended; at most size - 1 bytes are copied, and
    // copying stops at the first 0 byte.
    std::memset(field, 0, size);
    for (std::size_t i = 0; i < count && i + 1 < size; ++i) {
        const std::uint8_t byte = view.u8(offset + i);
        if (byte == 0)
            break;
        field[i] = static_cast<char>(byte);
    }
}

// A text field of a destination: length byte at lengthOffset, bytes from textOffset.
bool ReadDestText(const RecordView& view, std::size_t lengthOffset, std::size_t textOffset, std::size_t fieldBytes,
                  QString& out)
{
    // The received length is capped at the field size before the bounds check, so a large length
    // byte asks for at most fieldBytes bytes. If the record is too short for those, the caller
    // returns Malformed.
    const std::size_t count = std::min<std::size_t>(view.u8(lengthOffset), fieldBytes);
    if (!view.Holds(textOffset, count))
        return false;
    out = DeviceTextToString(view.at(textOffset), count);
    return true;
}

void WriteDestText(std::uint8_t* record, std::size_t lengthOffset, std::size_t textOffset, std::size_t fieldBytes,
                   const QString& text)
{
    std::array<std::uint8_t, kDestDirectoryBytes + 1> bytes{};
    // The length the conversion returns becomes the length byte, and only that many bytes are
    // copied into the record.
    const std::size_t length = StringToDeviceText(text, bytes.data(), fieldBytes + 1);
    record[lengthOffset] = static_cast<std::uint8_t>(length);
    std::memcpy(record + textOffset, bytes.data(), length);
}

// The first-bytes rule of every dial record: at least one byte, not both of the first two 0.
bool FirstBytesPresent(const RecordView& view) { return view.size() >= 1 && (view.u8(0) != 0 || view.u8(1) != 0); }

// Maps editor speeds 1-3 to device codes 2-4; any other speed, including e-mail's 0, becomes 0.
// FaxSpeedOfCode is the reverse mapping.
std::uint8_t FaxSpeedCode(int speed)
{
    switch (speed) {
    case 3: return 4;
    case 2: return 3;
    case 1: return 2;
    default: return 0;
    }
}

int FaxSpeedOfCode(std::uint8_t code)
{
    switch (code) {
    case 4: return 3;
    case 3: return 2;
    case 2: return 1;
    default: return 0;
    }
}

}  // namespace

// Each kind owns one run of consecutive record ids starting at its FIRST constant, one id per slot
// or number. Ids outside all four runs give None.
DialRecordKind DialRecordKindOf(std::uint32_t id)
{
    if (id >= FAVORITE_RECORD_FIRST && id < FAVORITE_RECORD_FIRST + kFavoriteSlotCount)
        return DialRecordKind::Favorite;
    if (id >= SPEED_DIAL_RECORD_FIRST && id < SPEED_DIAL_RECORD_FIRST + kSpeedDialCount)
        return DialRecordKind::SpeedDial;
    if (id >= GROUP_DIAL_RECORD_FIRST && id < GROUP_DIAL_RECORD_FIRST + kGroupDialCount)
        return DialRecordKind::GroupDial;
    if (id >= SERVER_DEST_RECORD_FIRST && id < SERVER_DEST_RECORD_FIRST + kServerDestCount)
        return DialRecordKind::ServerDest;
    return DialRecordKind::None;
}

void AppendFavoriteRecord(std::vector<std::uint8_t>& out, int slot, const CFavoriteEntry* entry)
{
    const std::uint32_t id = FAVORITE_RECORD_FIRST + static_cast<std::uint32_t>(slot - 1);
    if (entry == nullptr) {
        // A missing entry still gets a record, with no data, so every slot is sent.
        AppendRecord(out, id, nullptr, 0);
        return;
    }
    const std::uint8_t data[FAVORITE_RECORD_SIZE] = {static_cast<std::uint8_t>(entry->m_nKind),
                                                     static_cast<std::uint8_t>(entry->m_nNumber)};
    AppendRecord(out, id, data, sizeof data);
}

namespace {

void WriteSpeedDialRecord(std::vector<std::uint8_t>& out, int number, const CSpeedDialEntry* entry,
                          DialRecordContext& context)
{
    const std::uint32_t id = SPEED_DIAL_RECORD_FIRST + static_cast<std::uint32_t>(number - 1);
    if (entry == nullptr) {
        AppendRecord(out, id, nullptr, 0);
        return;
    }
    std::array<std::uint8_t, SPEED_DIAL_RECORD_SIZE> data{};
    const bool email = entry->m_nKind == 1;
    const std::size_t nameLength = DialFieldLength(entry->m_szName, kDialNameSize);
    const std::size_t addressLength = DialFieldLength(entry->m_szAddress, kDialAddressSize);
    // Bit 15 is set on the number; the decoder masks it off with 0x7fff.
    PutU16(&data[0], static_cast<std::uint32_t>(entry->m_nNumber) | 0x8000);
    data[2] = email ? kSpeedDialEmail : kSpeedDialFax;
    // Address length goes in byte 3 and name length in byte 4. The name text starts at byte 5 and
    // ends by byte 24.
    data[3] = static_cast<std::uint8_t>(addressLength);
    data[4] = static_cast<std::uint8_t>(nameLength);
    std::memcpy(&data[5], entry->m_szName, nameLength);
    // An entry without a date is stamped with today's date.
    PutU16(&data[26], context.DateOrToday(entry->m_wDate));
    if (email) {
        // E-mail entries carry the context's zoom at 29, a fixed 1 at 30, the coding at 31 and the
        // address text from byte 32.
        data[29] = context.EmailZoom();
        data[30] = 1;
        data[31] = context.EmailCoding();
        std::memcpy(&data[32], entry->m_szAddress, addressLength);
    } else {
        data[28] = FaxSpeedCode(entry->m_nSpeed);
        // Fax digits are packed from byte 31. The decoder expects (count + 1) / 2 bytes, so an
        // 11-digit number takes 6.
        PackDialDigits(entry->m_szAddress, addressLength, &data[31]);
        // If only one batch part is set, the other is written as 0.
        if (entry->m_nBatchHour >= 0 || entry->m_nBatchMinute >= 0) {
            const int hour = std::max(entry->m_nBatchHour, 0);
            const int minute = std::max(entry->m_nBatchMinute, 0);
            data[2] = static_cast<std::uint8_t>(data[2] + kSpeedDialBatchFlag);
            // Hour goes in bits 11-15 and minute in bits 5-10. Hour 13, minute 30 gives 13 << 11 |
            // 30 << 5 = 26624 + 960 = 27584.
            PutU16(&data[118], static_cast<std::uint32_t>((hour & 0x1f) << 11 | (minute & 0x3f) << 5));
        } else {
            PutU16(&data[118], kNoBatchTime);
        }
    }
    AppendRecord(out, id, data.data(), data.size());
}

void WriteGroupDialRecord(std::vector<std::uint8_t>& out, int number, const CGroupDialEntry* entry,
                          DialRecordContext& context)
{
    const std::uint32_t id = GROUP_DIAL_RECORD_FIRST + static_cast<std::uint32_t>(number - 1);
    std::array<std::uint8_t, GROUP_DIAL_RECORD_SIZE> data{};
    // The number is written even for an empty group, so every group record names its slot.
    PutU16(&data[0], static_cast<std::uint32_t>(number));
    // A group holds at most 50 members, which is also all the record has room for.
    const int count = entry != nullptr ? std::min(entry->MemberCount(), kGroupMaxMembers) : 0;
    // An entry whose member list starts with 0 is written like a missing one, with byte 2 left 0.
    if (count > 0) {
        const std::size_t nameLength = DialFieldLength(entry->m_szName, kDialNameSize);
        data[2] = kGroupRegistered;
        data[3] = static_cast<std::uint8_t>(count);
        data[5] = static_cast<std::uint8_t>(nameLength);
        std::memcpy(&data[6], entry->m_szName, nameLength);
        PutU16(&data[26], context.DateOrToday(entry->m_wDate));
        // Each member takes two bytes from byte 30: tag 4, then the speed-dial number. Fifty
        // members end at byte 129.
        for (int k = 0; k < count; ++k) {
            data[30 + 2 * k] = kGroupMemberTag;
            data[31 + 2 * k] = static_cast<std::uint8_t>(entry->m_anMembers[k]);
        }
    }
    AppendRecord(out, id, data.data(), data.size());
}

void WriteServerDestRecord(std::vector<std::uint8_t>& out, int number, const CServerDestEntry* entry,
                           DialRecordContext& context)
{
    const std::uint32_t id = SERVER_DEST_RECORD_FIRST + static_cast<std::uint32_t>(number - kServerDestFirstNumber);
    std::vector<std::uint8_t> data(SERVER_DEST_RECORD_SIZE, 0);
    data[0] = static_cast<std::uint8_t>(number);
    if (entry != nullptr) {
        const std::size_t nameLength = DialFieldLength(entry->m_szName, kDialNameSize);
        // A non-zero byte 2 is what lets the decoder keep the record. Byte 3 is 1 for protocol 0
        // (FTP) and 0 otherwise.
        data[2] = 1;
        data[3] = entry->m_nProtocol == 0 ? 1 : 0;
        data[4] = static_cast<std::uint8_t>(nameLength);
        std::memcpy(&data[5], entry->m_szName, nameLength);
        // These are length-prefixed texts. The address has its length at 25 and text at 26-89, and
        // the directory its length at 90 and text at 91-218. The user has 230 and 231-250, and the
        // password 251 and 252-271.
        WriteDestText(data.data(), 25, 26, kDestAddressBytes, entry->m_strAddress);
        WriteDestText(data.data(), 90, 91, kDestDirectoryBytes, entry->m_strDirectory);
        data[219] = static_cast<std::uint8_t>(entry->m_bProxy);
        PutU16(&data[220], static_cast<std::uint32_t>(entry->m_nPort));
        data[222] = static_cast<std::uint8_t>(entry->m_nReserved);
        data[223] = static_cast<std::uint8_t>(entry->m_nColor);
        data[224] = static_cast<std::uint8_t>(entry->m_nResolution);
        data[225] = static_cast<std::uint8_t>(entry->m_nMode);
        data[226] = static_cast<std::uint8_t>(entry->m_nFormat);
        data[227] = static_cast<std::uint8_t>(entry->m_nCoding);
        data[228] = static_cast<std::uint8_t>(entry->m_nScanArea);
        data[229] = entry->m_nAccount != 0 ? 1 : 0;
        WriteDestText(data.data(), 230, 231, kDestUserBytes, entry->m_strUser);
        WriteDestText(data.data(), 251, 252, kDestPasswordBytes, entry->m_strPassword);
        data[272] = static_cast<std::uint8_t>(entry->m_bPassive);
        data[293] = static_cast<std::uint8_t>(entry->m_bNotify);
        // The ten notify length bytes sit together at 294-303, and their texts follow in 64-byte
        // steps from 304. The tenth text ends at byte 943, just before the date at 944.
        for (int k = 0; k < kServerDestNotifyCount; ++k)
            WriteDestText(data.data(), 294 + k, 304 + 64 * k, kDestNotifyBytes, entry->m_astrNotify[k]);
        PutU16(&data[944], context.DateOrToday(static_cast<std::uint32_t>(entry->m_nDate)));
    }
    AppendRecord(out, id, data.data(), data.size());
}

}  // namespace

void AppendSpeedDialRecord(std::vector<std::uint8_t>& out, int number, const CSpeedDialEntry* entry)
{
    // Each call builds a new context, so it reads the settings again.
    DialRecordContext context;
    WriteSpeedDialRecord(out, number, entry, context);
}

void AppendGroupDialRecord(std::vector<std::uint8_t>& out, int number, const CGroupDialEntry* entry)
{
    DialRecordContext context;
    WriteGroupDialRecord(out, number, entry, context);
}

void AppendServerDestRecord(std::vector<std::uint8_t>& out, int number, const CServerDestEntry* entry)
{
    DialRecordContext context;
    WriteServerDestRecord(out, number, entry, context);
}

// Writes favourites 1-20, then speed dials 1-220, destinations 221-250 and groups 1-20. Every slot
// and number gets a record, registered or not, and entries with out-of-range numbers are left out.
void AppendDialRecords(std::vector<std::uint8_t>& out, const DialLists& lists)
{
    // One look-up table per kind, so that each number is found once (the first entry wins).
    std::array<const CFavoriteEntry*, kFavoriteSlotCount + 1> favorites{};
    for (const CFavoriteEntry& entry : lists.m_vecFavorite) {
        if (entry.m_nSlot >= 1 && entry.m_nSlot <= kFavoriteSlotCount && favorites[entry.m_nSlot] == nullptr)
            favorites[entry.m_nSlot] = &entry;
    }
    std::array<const CSpeedDialEntry*, kSpeedDialCount + 1> speedDials{};
    for (const CSpeedDialEntry& entry : lists.m_vecSpeedDial) {
        if (entry.m_nNumber >= 1 && entry.m_nNumber <= kSpeedDialCount && speedDials[entry.m_nNumber] == nullptr)
            speedDials[entry.m_nNumber] = &entry;
    }
    // Indexed from 0 by number - 221, because destinations start at 221.
    std::array<const CServerDestEntry*, kServerDestCount> dests{};
    for (const CServerDestEntry& entry : lists.m_vecServerDest) {
        const int index = entry.m_nNumber - kServerDestFirstNumber;
        if (index >= 0 && index < kServerDestCount && dests[index] == nullptr)
            dests[index] = &entry;
    }
    std::array<const CGroupDialEntry*, kGroupDialCount + 1> groups{};
    for (const CGroupDialEntry& entry : lists.m_vecGroupDial) {
        if (entry.m_nNumber >= 1 && entry.m_nNumber <= kGroupDialCount && groups[entry.m_nNumber] == nullptr)
            groups[entry.m_nNumber] = &entry;
    }
    for (int slot = 1; slot <= kFavoriteSlotCount; ++slot)
        AppendFavoriteRecord(out, slot, favorites[slot]);
    // One context serves all speed-dial, destination and group records, so the settings are read
    // once and today's date at most once.
    DialRecordContext context;
    for (int number = 1; number <= kSpeedDialCount; ++number)
        WriteSpeedDialRecord(out, number, speedDials[number], context);
    for (int index = 0; index < kServerDestCount; ++index)
        WriteServerDestRecord(out, kServerDestFirstNumber + index, dests[index], context);
    for (int number = 1; number <= kGroupDialCount; ++number)
        WriteGroupDialRecord(out, number, groups[number], context);
}

RecordDecode DecodeFavoriteRecord(std::uint32_t id, std::span<const std::uint8_t> data, CFavoriteEntry& out)
{
    const RecordView view(data);
    // Byte 1 is the number, and 0 means the slot names nothing.
    if (!FirstBytesPresent(view) || view.u8(1) == 0)
        return RecordDecode::Skipped;
    const int kind = view.u8(0);
    const int number = view.u8(1);
    // A slot names a speed dial 1-220, a destination 221-250 or a group 1-20; anything else
    // names nothing the program could show or send back.
    if (!FavoriteNumberInRange(kind, number))
        return RecordDecode::Skipped;
    out = CFavoriteEntry{};
    // The slot comes from the id, reversing AppendFavoriteRecord.
    out.m_nSlot = static_cast<int>(id - FAVORITE_RECORD_FIRST) + 1;
    out.m_nKind = kind;
    out.m_nNumber = number;
    return RecordDecode::Kept;
}

RecordDecode DecodeSpeedDialRecord(std::uint32_t id, std::span<const std::uint8_t> data, CSpeedDialEntry& out)
{
    const RecordView view(data);
    // A zero type byte marks the number as unregistered.
    if (!FirstBytesPresent(view) || view.u8(2) == 0)
        return RecordDecode::Skipped;
    // The writer's flag bit is masked off. A number that does not match the id is Skipped, not
    // Malformed.
    const int number = view.u16(0) & 0x7fff;
    if (number != static_cast<int>(id - SPEED_DIAL_RECORD_FIRST) + 1)
        return RecordDecode::Skipped;
    CSpeedDialEntry entry;
    entry.m_nNumber = number;
    // Bit 0 of the type byte: 5 gives e-mail, while 6 and 0x16 give fax.
    entry.m_nKind = view.u8(2) & 1;
    entry.m_wDate = view.u16(26);
    // Length bytes are capped at the field sizes (20 for the name, 64 for the address) before they
    // are checked against the record.
    const std::size_t nameLength = std::min<std::size_t>(view.u8(4), kNameBytes);
    if (!view.Holds(5, nameLength))
        return RecordDecode::Malformed;
    CopyDeviceBytes(view, 5, nameLength, entry.m_szName, kDialNameSize);
    const std::size_t addressCount = std::min<std::size_t>(view.u8(3), kAddressBytes);
    if (entry.m_nKind == 1) {
        if (!view.Holds(32, addressCount))
            return RecordDecode::Malformed;
        CopyDeviceBytes(view, 32, addressCount, entry.m_szAddress, kDialAddressSize);
        // An e-mail entry has neither speed nor batch time ("none", so that it is sent back as it came).
        entry.m_nSpeed = 0;
        entry.m_nBatchHour = -1;
        entry.m_nBatchMinute = -1;
    } else {
        if (!view.Holds(31, (addressCount + 1) / 2))
            return RecordDecode::Malformed;
        UnpackDialDigits(view.at(31), addressCount, entry.m_szAddress);
        entry.m_nSpeed = FaxSpeedOfCode(view.u8(28));
        if ((view.u8(2) & kSpeedDialBatchFlag) != 0) {
            const std::uint16_t time = view.u16(118);
            // Reverses the writer: 27584 >> 11 = 13, and (27584 >> 5) & 0x3f = 30.
            entry.m_nBatchHour = time >> 11;
            entry.m_nBatchMinute = (time >> 5) & 0x3f;
        } else {
            entry.m_nBatchHour = -1;
            entry.m_nBatchMinute = -1;
        }
    }
    // out is assigned only here, so a Skipped or Malformed return leaves it as it was; the same
    // holds in the other decoders.
    out = entry;
    return RecordDecode::Kept;
}

RecordDecode DecodeGroupDialRecord(std::uint32_t id, std::span<const std::uint8_t> data, CGroupDialEntry& out)
{
    const RecordView view(data);
    if (!FirstBytesPresent(view) || view.u8(2) == 0)
        return RecordDecode::Skipped;
    // Unlike speed dials, group numbers carry no flag bit.
    const int number = view.u16(0);
    if (number != static_cast<int>(id - GROUP_DIAL_RECORD_FIRST) + 1)
        return RecordDecode::Skipped;
    // m_nKind stays 0 here; GroupKindFromMembers derives it from the speed dials.
    CGroupDialEntry entry;
    entry.m_nNumber = number;
    entry.m_wDate = view.u16(26);
    const std::size_t nameLength = std::min<std::size_t>(view.u8(5), kNameBytes);
    if (!view.Holds(6, nameLength))
        return RecordDecode::Malformed;
    CopyDeviceBytes(view, 6, nameLength, entry.m_szName, kDialNameSize);
    // Capped at 50, so the 64 member slots always keep a trailing 0 for MemberCount to stop at.
    const std::size_t count = std::min<std::size_t>(view.u8(3), kGroupMaxMembers);
    if (!view.Holds(30, 2 * count))
        return RecordDecode::Malformed;
    // Only non-zero members are counted into used, so zeros in the record close up: members 3, 0,
    // 7 become 3, 7.
    int used = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const int member = view.u8(31 + 2 * k);
        if (member != 0)  // a 0 would end the list early and hide the members after it
            entry.m_anMembers[used++] = member;
    }
    out = entry;
    return RecordDecode::Kept;
}

RecordDecode DecodeServerDestRecord(std::uint32_t id, std::span<const std::uint8_t> data, CServerDestEntry& out)
{
    const RecordView view(data);
    if (!FirstBytesPresent(view) || view.u8(2) == 0)
        return RecordDecode::Skipped;
    // A destination number is a single byte, checked against 221 plus the id's offset.
    const int number = view.u8(0);
    if (number != static_cast<int>(id - SERVER_DEST_RECORD_FIRST) + kServerDestFirstNumber)
        return RecordDecode::Skipped;
    CServerDestEntry entry;
    entry.m_nNumber = number;
    // A byte 3 of 1 gives protocol 0 (FTP); any other value gives 1.
    entry.m_nProtocol = view.u8(3) == 1 ? 0 : 1;
    const std::size_t nameLength = std::min<std::size_t>(view.u8(4), kNameBytes);
    if (!view.Holds(5, nameLength))
        return RecordDecode::Malformed;
    CopyDeviceBytes(view, 5, nameLength, entry.m_szName, kDialNameSize);
    // If any text's capped length runs past the record, the whole record is Malformed.
    if (!ReadDestText(view, 25, 26, kDestAddressBytes, entry.m_strAddress)
        || !ReadDestText(view, 90, 91, kDestDirectoryBytes, entry.m_strDirectory)
        || !ReadDestText(view, 230, 231, kDestUserBytes, entry.m_strUser)
        || !ReadDestText(view, 251, 252, kDestPasswordBytes, entry.m_strPassword))
        return RecordDecode::Malformed;
    for (int k = 0; k < kServerDestNotifyCount; ++k) {
        if (!ReadDestText(view, 294 + k, 304 + 64 * k, kDestNotifyBytes, entry.m_astrNotify[k]))
            return RecordDecode::Malformed;
    }
    entry.m_bProxy = view.u8(219);
    entry.m_nPort = view.u16(220);
    entry.m_nReserved = view.u8(222);
    entry.m_nColor = view.u8(223);
    entry.m_nResolution = view.u8(224);
    entry.m_nMode = view.u8(225);
    entry.m_nFormat = view.u8(226);
    entry.m_nCoding = view.u8(227);
    entry.m_nScanArea = view.u8(228);
    // Any non-zero account byte counts as a named user, and the writer sends back 1.
    entry.m_nAccount = view.u8(229) != 0 ? 1 : 0;
    entry.m_bPassive = view.u8(272);
    entry.m_bNotify = view.u8(293);
    entry.m_nDate = view.u16(944);
    out = entry;
    return RecordDecode::Kept;
}

// The group takes the kind of its first member, found by searching the given speed-dial lists in
// order. The first match wins and null lists are passed over. An empty group or an unknown first
// member gives 0.
int GroupKindFromMembers(const CGroupDialEntry& group,
                         std::initializer_list<const std::vector<CSpeedDialEntry>*> speedDials)
{
    const int first = group.m_anMembers[0];
    if (first == 0)
        return 0;
    for (const std::vector<CSpeedDialEntry>* list : speedDials) {
        if (list == nullptr)
            continue;
        for (const CSpeedDialEntry& entry : *list) {
            if (entry.m_nNumber == first)
                return entry.m_nKind;
        }
    }
    return 0;
}
