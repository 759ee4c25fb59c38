// Dial entries: ordering, packed dates and the fixed text fields.
#include "device/dial_entries.h"

#include "model/setting_store.h"

#include <QDate>
#include <atomic>
#include <algorithm>
#include <cstring>

std::uint16_t g_fixedPackedDate = 0;
std::atomic<unsigned> g_packedDateReads{0};

int CGroupDialEntry::MemberCount() const
{
    int count = 0;
    // Stops at the first 0 or after all 64 slots, so an array with no 0 gives 64.
    while (count < kGroupMemberSlots && m_anMembers[count] != 0)
        ++count;
    return count;
}

void DialLists::Clear()
{
    m_vecSpeedDial.clear();
    m_vecGroupDial.clear();
    m_vecFavorite.clear();
    m_vecServerDest.clear();
}

bool CompareEntryNumber(const CSpeedDialEntry& a, const CSpeedDialEntry& b) { return a.m_nNumber < b.m_nNumber; }
bool CompareEntryNumber(const CGroupDialEntry& a, const CGroupDialEntry& b) { return a.m_nNumber < b.m_nNumber; }
bool CompareEntryNumber(const CServerDestEntry& a, const CServerDestEntry& b) { return a.m_nNumber < b.m_nNumber; }

void SortDialLists(DialLists& lists)
{
    const auto bySpeed = [](const CSpeedDialEntry& a, const CSpeedDialEntry& b) { return CompareEntryNumber(a, b); };
    const auto byGroup = [](const CGroupDialEntry& a, const CGroupDialEntry& b) { return CompareEntryNumber(a, b); };
    const auto byDest = [](const CServerDestEntry& a, const CServerDestEntry& b) { return CompareEntryNumber(a, b); };
    // Stable sorts keep entries with equal numbers in their earlier order, so the first-wins
    // look-ups in AppendDialRecords pick the earlier of two duplicates. Favourites are not sorted.
    std::stable_sort(lists.m_vecSpeedDial.begin(), lists.m_vecSpeedDial.end(), bySpeed);
    std::stable_sort(lists.m_vecServerDest.begin(), lists.m_vecServerDest.end(), byDest);
    std::stable_sort(lists.m_vecGroupDial.begin(), lists.m_vecGroupDial.end(), byGroup);
}

std::uint16_t PackDate(int year, int month, int day)
{
    // Seven bits of year offset (bits 9-15), four of month (bits 5-8) and five of day (bits 0-4);
    // each part is masked, so a year offset of 128 wraps to 0. Month 3, for example, adds 3 << 5 =
    // 96.
    return static_cast<std::uint16_t>(((year - 2000) & 0x7f) << 9 | (month & 0x0f) << 5 | (day & 0x1f));
}

std::uint16_t GetPackedDate()
{
    // Counted before the fixed-date check, so calls that return the fixed date count too.
    g_packedDateReads.fetch_add(1, std::memory_order_relaxed);
    // A fixed date of 0 cannot be returned, since 0 means the clock is used.
    if (g_fixedPackedDate != 0)
        return g_fixedPackedDate;
    const QDate today = QDate::currentDate();
    return PackDate(today.year(), today.month(), today.day());
}

std::size_t DialFieldLength(const char* field, std::size_t size)
{
    if (field == nullptr || size == 0)
        return 0;
    std::size_t length = 0;
    // Stops one byte short of size, leaving room for the closing 0, so a 21-byte name with no 0
    // gives 20.
    while (length + 1 < size && field[length] != 0)
        ++length;
    return length;
}

QString DialFieldText(const char* field, std::size_t size)
{
    return DeviceTextToString(reinterpret_cast<const std::uint8_t*>(field), DialFieldLength(field, size));
}

void SetDialFieldText(char* field, std::size_t size, const QString& text)
{
    if (field == nullptr || size == 0)
        return;
    // Zeroing the whole field first leaves every byte after the converted text 0.
    std::memset(field, 0, size);
    StringToDeviceText(text, reinterpret_cast<std::uint8_t*>(field), size);
}
