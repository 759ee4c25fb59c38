#pragma once
// Little-endian helpers for record data: the walk over a stream's records, a bounded view that
// reads missing bytes as 0, and appenders for the stream being built.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The longest text taken from one record. Records whose texts have no width of their own (some
// setting rows, the machine information, the MAC address) could otherwise make one record of
// many megabytes cost seconds and hundreds of megabytes to turn into text; no real text comes
// near it. Bytes beyond it are ignored.
inline constexpr std::size_t RECORD_TEXT_LIMIT = 256;

// The first RECORD_TEXT_LIMIT bytes of a text record.
inline std::span<const std::uint8_t> RecordTextBytes(std::span<const std::uint8_t> data)
{
    return data.first(std::min(data.size(), RECORD_TEXT_LIMIT));
}

// Record data as received. Reading past its end gives 0 (fields missing from a short record),
// never a read past the buffer.
class RecordView {
public:
    RecordView() = default;
    explicit RecordView(std::span<const std::uint8_t> data) : m_data(data) {}

    std::size_t size() const { return m_data.size(); }
    std::uint8_t u8(std::size_t offset) const { return offset < m_data.size() ? m_data[offset] : 0; }
    std::uint16_t u16(std::size_t offset) const
    {
        return static_cast<std::uint16_t>(u8(offset) | u8(offset + 1) << 8);
    }
    // True when count bytes from offset all lie inside the record (always for none).
    bool Holds(std::size_t offset, std::size_t count) const
    {
        return count == 0 || (offset <= m_data.size() && count <= m_data.size() - offset);
    }
    // Copies count bytes from offset into dest (missing bytes as 0).
    void Copy(std::size_t offset, std::size_t count, std::uint8_t* dest) const
    {
        for (std::size_t i = 0; i < count; ++i)
            dest[i] = u8(offset + i);
    }
    // Where a field the record holds starts (the end of the data for one it does not).
    const std::uint8_t* at(std::size_t offset) const { return m_data.data() + std::min(offset, m_data.size()); }

private:
    std::span<const std::uint8_t> m_data;
};

inline void PutU16(std::uint8_t* dest, std::uint32_t value)
{
    dest[0] = static_cast<std::uint8_t>(value);
    dest[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline void AppendRecord(std::vector<std::uint8_t>& out, std::uint32_t id, const std::uint8_t* data,
                         std::size_t length)
{
    AppendU32(out, id);
    AppendU32(out, static_cast<std::uint32_t>(length));
    if (length != 0)
        out.insert(out.end(), data, data + length);
}

// The little-endian unsigned number of up to 4 bytes.
inline std::uint32_t LittleEndianValue(const std::uint8_t* bytes, std::size_t length)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length && i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return value;
}

// A record's header: {u32 id, u32 length}, then length bytes.
inline constexpr std::size_t RECORD_HEADER_SIZE = 8;

// Walks the records of a stream in order, handing each id and its bytes to visit, which returns
// false to stop. The one reader of the framing: false when a header or a record runs past the end
// of the stream or visit refused a record; true for a whole stream, the empty one included.
template <typename Visit>
bool ForEachRecord(std::span<const std::uint8_t> stream, Visit&& visit)
{
    std::size_t offset = 0;
    while (offset < stream.size()) {
        if (stream.size() - offset < RECORD_HEADER_SIZE)
            return false;
        const std::uint32_t id = LittleEndianValue(stream.data() + offset, 4);
        const std::uint32_t length = LittleEndianValue(stream.data() + offset + 4, 4);
        offset += RECORD_HEADER_SIZE;
        if (length > stream.size() - offset)
            return false;
        if (!visit(id, stream.subspan(offset, length)))
            return false;
        offset += length;
    }
    return true;
}
