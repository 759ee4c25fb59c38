// The fields each layout holds, compared between the lists written and the lists read back.
#include "dial/dial_csv_kept_check.h"

#include <cstring>
#include <vector>

#include "dial/dial_csv_entries.h"

namespace {

bool SameSpeedDial(const CSpeedDialEntry& a, const CSpeedDialEntry& b)
{
    if (a.m_nKind != b.m_nKind || DialFieldText(a.m_szName, kDialNameSize) != DialFieldText(b.m_szName, kDialNameSize) ||
        DialFieldText(a.m_szAddress, kDialAddressSize) != DialFieldText(b.m_szAddress, kDialAddressSize))
        return false;
    if (a.m_nKind != 0)
        return true;  // an e-mail line has no speed and no batch time
    return a.m_nSpeed == b.m_nSpeed && a.m_nBatchHour == b.m_nBatchHour &&
           (a.m_nBatchHour == -1 || a.m_nBatchMinute == b.m_nBatchMinute);
}

bool SameServerDest(const CServerDestEntry& a, const CServerDestEntry& b, const CsvLayout& layout)
{
    if (a.m_nProtocol != b.m_nProtocol || DialFieldText(a.m_szName, kDialNameSize) != DialFieldText(b.m_szName, kDialNameSize) ||
        a.m_strAddress != b.m_strAddress || a.m_strDirectory != b.m_strDirectory ||
        (a.m_bNotify != 0) != (b.m_bNotify != 0) || a.m_nAccount != b.m_nAccount || a.m_nColor != b.m_nColor ||
        a.m_nResolution != b.m_nResolution || a.m_nMode != b.m_nMode || a.m_nFormat != b.m_nFormat ||
        a.m_nCoding != b.m_nCoding || a.m_nScanArea != b.m_nScanArea)
        return false;
    for (int k = 0; k < kServerDestNotifyCount; ++k) {
        if (a.m_astrNotify[k] != b.m_astrNotify[k])
            return false;
    }
    // An anonymous account's user and password are not in the file: the import gives the
    // editor's texts, which the device never uses.
    if (a.m_nAccount == 1 && (a.m_strUser != b.m_strUser || a.m_strPassword != b.m_strPassword))
        return false;
    if (a.m_nProtocol != 0)
        return true;  // an SMB line has neither proxy, port nor passive mode
    if ((a.m_bProxy != 0) != (b.m_bProxy != 0) || a.m_nPort != b.m_nPort)
        return false;
    return !layout.named || (a.m_bPassive != 0) == (b.m_bPassive != 0);
}

bool SameGroup(const CGroupDialEntry& a, const CGroupDialEntry& b)
{
    return a.m_nKind == b.m_nKind && DialFieldText(a.m_szName, kDialNameSize) == DialFieldText(b.m_szName, kDialNameSize) &&
           std::memcmp(a.m_anMembers, b.m_anMembers, sizeof a.m_anMembers) == 0;
}

}  // namespace

QString FirstEntryNotKept(const DialLists& written, const DialLists& readBack, const CsvLayout& layout)
{
    const char* speedPrefix = layout.named ? "SD" : "SPD";
    for (int n = 1; n <= kServerDestLastNumber; ++n) {
        bool kept = true;
        if (n <= kSpeedDialCount) {
            if (const CSpeedDialEntry* a = FindEntryByNumber(written.m_vecSpeedDial, n)) {
                const CSpeedDialEntry* b = FindEntryByNumber(readBack.m_vecSpeedDial, n);
                kept = b != nullptr && SameSpeedDial(*a, *b);
            }
        } else if (const CServerDestEntry* a = FindEntryByNumber(written.m_vecServerDest, n)) {
            const CServerDestEntry* b = FindEntryByNumber(readBack.m_vecServerDest, n);
            kept = b != nullptr && SameServerDest(*a, *b, layout);
        }
        if (!kept)
            return CsvKey(speedPrefix, n, 3);
    }
    for (int n = 1; n <= kGroupDialCount; ++n) {
        const CGroupDialEntry* a = FindGroupWithMembers(written.m_vecGroupDial, n);
        if (a == nullptr)
            continue;
        const CGroupDialEntry* b = FindGroupWithMembers(readBack.m_vecGroupDial, n);
        if (b == nullptr || !SameGroup(*a, *b))
            return CsvKey(layout.named ? "GRP" : "OTD", n, 2);
    }
    // The favourites whose target was written, in slot order; the named layout numbers its
    // address-book lines without gaps, so there only the order counts.
    std::size_t next = 0;
    for (int slot = 1; slot <= kFavoriteSlotCount; ++slot) {
        const CFavoriteEntry* a = FindFavoriteInSlot(written.m_vecFavorite, slot);
        if (a == nullptr)
            continue;
        const bool targetWritten =
            a->m_nKind != 0 ? FindEntryByNumber(written.m_vecSpeedDial, a->m_nNumber) != nullptr ||
                                  FindEntryByNumber(written.m_vecServerDest, a->m_nNumber) != nullptr
                            : FindGroupWithMembers(written.m_vecGroupDial, a->m_nNumber) != nullptr;
        if (!targetWritten)
            continue;
        const CFavoriteEntry* b = nullptr;
        if (layout.named)
            b = next < readBack.m_vecFavorite.size() ? &readBack.m_vecFavorite[next] : nullptr;
        else
            b = FindFavoriteInSlot(readBack.m_vecFavorite, slot);
        ++next;
        if (b == nullptr || b->m_nKind != a->m_nKind || b->m_nNumber != a->m_nNumber)
            return layout.named ? CsvKey("AB", static_cast<int>(next), 2) : CsvKey("DHD", slot, 2);
    }
    return QString();
}
