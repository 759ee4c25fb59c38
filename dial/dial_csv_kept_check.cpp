// The fields each layout holds, compared between the lists written and the lists read back.
#include "dial/dial_csv_kept_check.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "app/input_check.h"
#include "core/text_table.h"
#include "dial/dial_csv_entries.h"
#include "dial/zero_filled.h"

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
    // The named variants store an SMB server's address and directory in capitals, whether the
    // editor or the import made the entry.
    const bool upper = layout.named && a.m_nProtocol == 1;
    const auto stored = [upper](const QString& text) { return upper ? UpperAsciiLetters(text) : text; };
    if (a.m_nProtocol != b.m_nProtocol || DialFieldText(a.m_szName, kDialNameSize) != DialFieldText(b.m_szName, kDialNameSize) ||
        stored(a.m_strAddress) != b.m_strAddress || stored(a.m_strDirectory) != b.m_strDirectory ||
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

// A group's members in the order the program stores them: ascending.
std::vector<int> SortedMembers(const CGroupDialEntry& group)
{
    std::vector<int> members(group.m_anMembers, group.m_anMembers + group.MemberCount());
    std::sort(members.begin(), members.end());
    return members;
}

bool SameGroup(const CGroupDialEntry& a, const CGroupDialEntry& b)
{
    return a.m_nKind == b.m_nKind && DialFieldText(a.m_szName, kDialNameSize) == DialFieldText(b.m_szName, kDialNameSize) &&
           SortedMembers(a) == SortedMembers(b);
}

}  // namespace

std::vector<DialEntryRef> EntriesNotKept(const DialLists& shown, const DialLists& readBack, const CsvLayout& layout)
{
    using List = DialEntryRef::List;
    std::vector<DialEntryRef> lost;
    for (int n = 1; n <= kServerDestLastNumber; ++n) {
        bool kept = true;
        if (n <= kSpeedDialCount) {
            if (const CSpeedDialEntry* a = FindEntryByNumber(shown.m_vecSpeedDial, n)) {
                const CSpeedDialEntry* b = FindEntryByNumber(readBack.m_vecSpeedDial, n);
                kept = b != nullptr && SameSpeedDial(*a, *b);
            }
        } else if (const CServerDestEntry* a = FindEntryByNumber(shown.m_vecServerDest, n)) {
            const CServerDestEntry* b = FindEntryByNumber(readBack.m_vecServerDest, n);
            kept = b != nullptr && SameServerDest(*a, *b, layout);
        }
        if (!kept)
            lost.push_back({List::SpeedDial, n});
    }
    // The window shows a group the device sent without members by its name; the file has no
    // line for it.
    for (int n = 1; n <= kGroupDialCount; ++n) {
        const CGroupDialEntry* a = FindEntryByNumber(shown.m_vecGroupDial, n);
        if (a == nullptr)
            continue;
        const CGroupDialEntry* b = FindGroupWithMembers(readBack.m_vecGroupDial, n);
        if (b == nullptr || !SameGroup(*a, *b))
            lost.push_back({List::Group, n});
    }
    // The writer gives a line only to a slot whose target it wrote; the named layout numbers
    // those lines without gaps, so there the line's number is where the slot's favourite is read
    // back.
    int line = 0;
    for (int slot = 1; slot <= kFavoriteSlotCount; ++slot) {
        const CFavoriteEntry* a = FindFavoriteInSlot(shown.m_vecFavorite, slot);
        if (a == nullptr)
            continue;
        const bool targetWritten =
            a->m_nKind != 0 ? FindEntryByNumber(shown.m_vecSpeedDial, a->m_nNumber) != nullptr ||
                                  FindEntryByNumber(shown.m_vecServerDest, a->m_nNumber) != nullptr
                            : FindGroupWithMembers(shown.m_vecGroupDial, a->m_nNumber) != nullptr;
        if (!targetWritten) {
            lost.push_back({List::AddressBook, slot});
            continue;
        }
        ++line;
        const CFavoriteEntry* b = FindFavoriteInSlot(readBack.m_vecFavorite, layout.named ? line : slot);
        if (b == nullptr || b->m_nKind != a->m_nKind || b->m_nNumber != a->m_nNumber)
            lost.push_back({List::AddressBook, slot});
    }
    return lost;
}

QString DialEntryWindowName(const DialEntryRef& entry)
{
    switch (entry.list) {
    case DialEntryRef::List::SpeedDial:
        return StringByKey(QStringLiteral("STR_TREE_DR_SPEED_DIAL")) + QLatin1Char(' ') + ThreeDigits(entry.number);
    case DialEntryRef::List::Group:
        return StringByKey(QStringLiteral("STR_TREE_DR_GROUP_DIAL")) + QLatin1Char(' ') + TwoDigits(entry.number);
    case DialEntryRef::List::AddressBook:
        break;
    }
    return StringByKey(QStringLiteral("STR_TREE_DR_ADDRESSBOOK")) + QLatin1Char(' ') + TwoDigits(entry.number);
}

QString DialEntryWindowNames(const std::vector<DialEntryRef>& entries)
{
    QStringList names;
    for (const DialEntryRef& entry : entries)
        names << DialEntryWindowName(entry);
    return names.join(QStringLiteral(", "));
}
