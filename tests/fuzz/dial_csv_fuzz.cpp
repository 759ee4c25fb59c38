// The dial CSV readers of both layouts over arbitrary bytes. A refused file must leave the lists
// exactly as they were; an accepted one must give lists that write a file and read back to lists
// that write the same file again (what an import keeps is what an export writes).
#include <cstddef>
#include <cstdint>

#include "dial/dial_csv_file.h"

namespace {

DialLists Sentinel()
{
    DialLists lists;
    CSpeedDialEntry entry;
    entry.m_nNumber = 9;
    entry.m_szName[0] = 'x';
    lists.m_vecSpeedDial.push_back(entry);
    lists.m_vecFavorite.push_back({1, 1, 9});
    return lists;
}

void CheckLayout(const QByteArray& bytes, std::uint32_t variantMask)
{
    DialLists lists = Sentinel();
    CDialCsvFile reader(lists, variantMask);
    const QnkResult result = reader.ReadBytes(bytes);
    if (result != QNK_OK) {
        if (result != E_READ_FILE || lists.m_vecSpeedDial.size() != 1 || lists.m_vecSpeedDial[0].m_nNumber != 9 ||
            lists.m_vecFavorite.size() != 1 || !lists.m_vecServerDest.empty() || !lists.m_vecGroupDial.empty())
            __builtin_trap();
        return;
    }
    QByteArray first;
    // An export is always written; an entry it cannot hold as imported is named and written as
    // far as a line carries it, and what was written reads back and is written again the same.
    if (reader.FileBytes(first) != QNK_OK)
        __builtin_trap();
    DialLists again;
    CDialCsvFile second(again, variantMask);
    if (second.ReadBytes(first) != QNK_OK)
        __builtin_trap();
    QByteArray written;
    if (second.FileBytes(written) != QNK_OK || written != first)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckLayout(bytes, 0x800);
    CheckLayout(bytes, 0x01);
    return 0;
}
