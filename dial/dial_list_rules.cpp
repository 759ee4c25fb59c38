/*
 * Keeps the speed-dial, scan-to-server, group-dial and favourite lists held in DialLists
 * consistent while entries are looked up, stored and deleted. Lookups scan a list for a number (a
 * slot for favourites), and stores either overwrite the entry with that number or append it and
 * re-sort the list with CompareEntryNumber. Deletions cascade: deleting a speed dial takes it out
 * of every group holding it, a group left without members is erased with the favourites naming it,
 * and erasing a favourite closes up the slot numbers above it. Group check rows are applied one
 * group at a time through SetMembership, and the first failure is reported.
 */
#include "dial/dial_list_rules.h"

#include <algorithm>

namespace {

// Linear scan that returns the first entry with this number, or nullptr when none has it.
template <class Entry>
Entry* FindByNumber(std::vector<Entry>& list, int number)
{
    for (Entry& entry : list) {
        if (entry.m_nNumber == number)
            return &entry;
    }
    return nullptr;
}

template <class Entry>
const Entry* FindByNumber(const std::vector<Entry>& list, int number)
{
    for (const Entry& entry : list) {
        if (entry.m_nNumber == number)
            return &entry;
    }
    return nullptr;
}

// An entry whose number is already stored is overwritten in place and the order is untouched.
// Otherwise it is appended and the whole list is stable-sorted with CompareEntryNumber, so the new
// entry lands at its place.
template <class Entry>
void InsertOrReplaceSorted(std::vector<Entry>& list, const Entry& entry)
{
    if (Entry* stored = FindByNumber(list, entry.m_nNumber)) {
        *stored = entry;
        return;
    }
    list.push_back(entry);
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry& a, const Entry& b) { return CompareEntryNumber(a, b); });
}

// Returns the first number in first..last that no entry uses, or 0 when all are taken or first >
// last. Example: numbers 1, 2 and 4 stored with range 1..5 gives 3.
template <class Entry>
int LowestFreeNumber(const std::vector<Entry>& list, int first, int last)
{
    for (int number = first; number <= last; ++number) {
        if (!FindByNumber(list, number))
            return number;
    }
    return 0;
}

// Members come by value, so sorting leaves the caller's vector alone. The slots are zeroed first,
// so unused slots hold 0 after a shrink. At most kGroupMemberSlots sorted members are kept and any
// beyond that are dropped.
void WriteMembers(CGroupDialEntry& group, std::vector<int> members)
{
    std::sort(members.begin(), members.end());
    std::fill(std::begin(group.m_anMembers), std::end(group.m_anMembers), 0);
    const std::size_t count = std::min<std::size_t>(members.size(), kGroupMemberSlots);
    std::copy_n(members.begin(), count, group.m_anMembers);
}

bool IsMemberNumber(int number) { return number >= 1 && number <= kSpeedDialCount; }
bool IsGroupNumber(int group) { return group >= 1 && group <= kGroupDialCount; }

}  // namespace

// Copies the first MemberCount() slots of the group.
std::vector<int> GroupMembers(const CGroupDialEntry& group)
{
    return std::vector<int>(group.m_anMembers, group.m_anMembers + group.MemberCount());
}

bool GroupHasMember(const CGroupDialEntry& group, int number)
{
    const int count = group.MemberCount();
    return std::find(group.m_anMembers, group.m_anMembers + count, number) != group.m_anMembers + count;
}

// False for a group number that is not stored.
bool IsGroupFull(const std::vector<CGroupDialEntry>& groups, int groupNumber)
{
    const CGroupDialEntry* group = FindByNumber(groups, groupNumber);
    return group && group->MemberCount() >= kGroupMaxMembers;
}

// True while fewer than kGroupDialCount groups exist, since a new group could still be made, or
// while any stored group has fewer than kGroupMaxMembers members.
bool HasGroupRoom(const std::vector<CGroupDialEntry>& groups)
{
    if (groups.size() < static_cast<std::size_t>(kGroupDialCount))
        return true;
    return std::any_of(groups.begin(), groups.end(),
                       [](const CGroupDialEntry& g) { return g.MemberCount() < kGroupMaxMembers; });
}

CSpeedDialEntry* DialListRules::FindSpeedDial(int number) { return FindByNumber(m_lists.m_vecSpeedDial, number); }
CServerDestEntry* DialListRules::FindServerDest(int number) { return FindByNumber(m_lists.m_vecServerDest, number); }
CGroupDialEntry* DialListRules::FindGroup(int groupNumber) { return FindByNumber(m_lists.m_vecGroupDial, groupNumber); }
const CSpeedDialEntry* DialListRules::FindSpeedDial(int number) const { return FindByNumber(m_lists.m_vecSpeedDial, number); }
const CServerDestEntry* DialListRules::FindServerDest(int number) const
{
    return FindByNumber(m_lists.m_vecServerDest, number);
}
const CGroupDialEntry* DialListRules::FindGroup(int groupNumber) const
{
    return FindByNumber(m_lists.m_vecGroupDial, groupNumber);
}

CFavoriteEntry* DialListRules::FindFavorite(int slot)
{
    for (CFavoriteEntry& favorite : m_lists.m_vecFavorite) {
        if (favorite.m_nSlot == slot)
            return &favorite;
    }
    return nullptr;
}

// Reuses the non-const lookup. The cast only lets it search and nothing is modified.
const CFavoriteEntry* DialListRules::FindFavorite(int slot) const
{
    return const_cast<DialListRules*>(this)->FindFavorite(slot);
}

bool IsNamedByFavorite(const DialLists& lists, int kind, int number)
{
    return std::any_of(lists.m_vecFavorite.begin(), lists.m_vecFavorite.end(),
                       [&](const CFavoriteEntry& f) { return f.m_nKind == kind && f.m_nNumber == number; });
}

bool DialListRules::IsNamedByFavorite(int kind, int number) const { return ::IsNamedByFavorite(m_lists, kind, number); }

// The speed-dial kind covers two lists: numbers up to kSpeedDialCount are looked up among speed
// dials and higher numbers among server destinations. Any other kind is treated as a group.
bool DialListRules::FavoriteTargetExists(const CFavoriteEntry& favorite) const
{
    if (favorite.m_nKind == kFavoriteKindSpeedDial) {
        return favorite.m_nNumber <= kSpeedDialCount ? FindSpeedDial(favorite.m_nNumber) != nullptr
                                                     : FindServerDest(favorite.m_nNumber) != nullptr;
    }
    return FindGroup(favorite.m_nNumber) != nullptr;
}

int DialListRules::LowestFreeSpeedDial() const { return LowestFreeNumber(m_lists.m_vecSpeedDial, 1, kSpeedDialCount); }

int DialListRules::LowestFreeServerDest() const
{
    return LowestFreeNumber(m_lists.m_vecServerDest, kServerDestFirstNumber, kServerDestLastNumber);
}

int DialListRules::LowestFreeSlot() const
{
    for (int slot = 1; slot <= kFavoriteSlotCount; ++slot) {
        if (!FindFavorite(slot))
            return slot;
    }
    return 0;
}

void DialListRules::StoreSpeedDial(const CSpeedDialEntry& entry) { InsertOrReplaceSorted(m_lists.m_vecSpeedDial, entry); }

void DialListRules::StoreServerDest(const CServerDestEntry& entry)
{
    InsertOrReplaceSorted(m_lists.m_vecServerDest, entry);
}

// Refused when the slot is out of range or taken, when the target is missing, or when another
// favourite already names the same target. The group dereference below is reached only after
// FavoriteTargetExists found that group. A new favourite is appended, not sorted by slot.
bool DialListRules::AddFavorite(int slot, int kind, int number)
{
    if (slot < 1 || slot > kFavoriteSlotCount || FindFavorite(slot))
        return false;
    const CFavoriteEntry favorite{slot, kind, number};
    if (!FavoriteTargetExists(favorite) || IsNamedByFavorite(kind, number))
        return false;
    // A new slot may name only a group that has members, as the slot dialog offers.
    if (kind == kFavoriteKindGroup && FindGroup(number)->MemberCount() == 0)
        return false;
    m_lists.m_vecFavorite.push_back(favorite);
    return true;
}

bool DialListRules::RenameGroup(int groupNumber, const QString& name)
{
    CGroupDialEntry* group = FindGroup(groupNumber);
    if (!group)
        return false;
    SetDialFieldText(group->m_szName, kDialNameSize, name);
    return true;
}

// Favourites with higher slots move down by one to close the gap, so slots 1, 2, 3 with 2 erased
// become 1, 2. An index past the end is ignored.
void DialListRules::EraseFavoriteAt(std::size_t index)
{
    auto& favorites = m_lists.m_vecFavorite;
    if (index >= favorites.size())
        return;
    const int slot = favorites[index].m_nSlot;
    favorites.erase(favorites.begin() + static_cast<std::ptrdiff_t>(index));
    for (CFavoriteEntry& favorite : favorites) {
        if (favorite.m_nSlot > slot)
            --favorite.m_nSlot;
    }
}

bool DialListRules::EraseFavoriteSlot(int slot)
{
    auto& favorites = m_lists.m_vecFavorite;
    for (std::size_t i = 0; i < favorites.size(); ++i) {
        if (favorites[i].m_nSlot == slot) {
            EraseFavoriteAt(i);
            return true;
        }
    }
    return false;
}

// The index advances only when nothing was erased, so favourites that follow each other are all
// caught.
void DialListRules::EraseFavoritesNaming(int kind, int number)
{
    auto& favorites = m_lists.m_vecFavorite;
    for (std::size_t i = 0; i < favorites.size();) {
        if (favorites[i].m_nKind == kind && favorites[i].m_nNumber == number)
            EraseFavoriteAt(i);  // the next favourite moved into index i
        else
            ++i;
    }
}

// True only when the group was erased for having no members left. If the group had no members to
// begin with, it is erased even when number was not in it, so SetMembership checks membership
// before calling this. False when the group is missing or still has members.
bool DialListRules::RemoveMemberFromGroup(int groupNumber, int number)
{
    CGroupDialEntry* group = FindGroup(groupNumber);
    if (!group)
        return false;
    std::vector<int> members = GroupMembers(*group);
    std::erase(members, number);
    WriteMembers(*group, members);
    if (!members.empty())
        return false;
    EraseFavoritesNaming(kFavoriteKindGroup, groupNumber);
    std::erase_if(m_lists.m_vecGroupDial, [groupNumber](const CGroupDialEntry& g) { return g.m_nNumber == groupNumber; });
    return true;
}

// Group numbers are collected before any removal because RemoveMemberFromGroup may erase groups
// from m_vecGroupDial, which would invalidate a loop over that vector.
bool DialListRules::DeleteSpeedDial(int number)
{
    if (!FindSpeedDial(number))
        return false;
    std::vector<int> holding;
    for (const CGroupDialEntry& group : m_lists.m_vecGroupDial) {
        if (GroupHasMember(group, number))
            holding.push_back(group.m_nNumber);
    }
    for (int groupNumber : holding)
        RemoveMemberFromGroup(groupNumber, number);
    EraseFavoritesNaming(kFavoriteKindSpeedDial, number);
    std::erase_if(m_lists.m_vecSpeedDial, [number](const CSpeedDialEntry& e) { return e.m_nNumber == number; });
    return true;
}

// Server destinations are named by favourites of the speed-dial kind, matching
// FavoriteTargetExists, so no group holds them.
bool DialListRules::DeleteServerDest(int number)
{
    if (!FindServerDest(number))
        return false;
    EraseFavoritesNaming(kFavoriteKindSpeedDial, number);
    std::erase_if(m_lists.m_vecServerDest, [number](const CServerDestEntry& e) { return e.m_nNumber == number; });
    return true;
}

// False when the slot is empty or its target still exists, and then nothing changes.
bool DialListRules::PruneDanglingFavorite(int slot)
{
    const CFavoriteEntry* favorite = FindFavorite(slot);
    if (!favorite || FavoriteTargetExists(*favorite))
        return false;
    return EraseFavoriteSlot(slot);
}

// Numbers above kSpeedDialCount are not checked. There is no conflict when the speed dial or the
// group is missing, the group is empty, or the kinds match. Otherwise the code depends on the
// speed dial's kind: fax gives E_GROUP_FAX_REGIST and any other kind gives E_GROUP_EMAIL_REGIST.
QnkResult DialListRules::CheckGroupKindConflict(int groupNumber, int number) const
{
    if (number > kSpeedDialCount)
        return QNK_OK;
    const CSpeedDialEntry* speedDial = FindSpeedDial(number);
    const CGroupDialEntry* group = FindGroup(groupNumber);
    if (!speedDial || !group || group->MemberCount() == 0 || group->m_nKind == speedDial->m_nKind)
        return QNK_OK;
    return speedDial->m_nKind == kSpeedDialKindFax ? E_GROUP_FAX_REGIST : E_GROUP_EMAIL_REGIST;
}

QnkResult DialListRules::CheckGroupAdd(int groupNumber, int number) const
{
    if (const QnkResult conflict = CheckGroupKindConflict(groupNumber, number); conflict != QNK_OK)
        return conflict;
    const CGroupDialEntry* group = FindGroup(groupNumber);
    if (group && GroupHasMember(*group, number))
        return QNK_OK;  // already in: nothing is added
    // A full group gives E_GROUP_OVER_50 while room exists elsewhere, and E_GROUP_NOT_ADD when
    // every group is full and no group can be added.
    if (IsGroupFull(m_lists.m_vecGroupDial, groupNumber))
        return HasGroupRoom(m_lists.m_vecGroupDial) ? E_GROUP_OVER_50 : E_GROUP_NOT_ADD;
    return QNK_OK;
}

QnkResult DialListRules::SetMembership(int groupNumber, int number, bool member, int kindOfNewGroup,
                                       const QString& nameOfNewGroup, std::uint16_t date)
{
    // Out-of-range numbers are refused before any list changes, even for a removal.
    if (!IsGroupNumber(groupNumber) || !IsMemberNumber(number))
        return E_GROUP_NOT_ADD;
    CGroupDialEntry* group = FindGroup(groupNumber);
    // Clearing a number that is not a member changes nothing and is not an error.
    if (!member) {
        if (group && GroupHasMember(*group, number))
            RemoveMemberFromGroup(groupNumber, number);
        return QNK_OK;
    }
    if (group) {
        if (GroupHasMember(*group, number))
            return QNK_OK;
        if (group->MemberCount() >= kGroupMaxMembers)
            return HasGroupRoom(m_lists.m_vecGroupDial) ? E_GROUP_OVER_50 : E_GROUP_NOT_ADD;
        std::vector<int> members = GroupMembers(*group);
        members.push_back(number);
        WriteMembers(*group, members);
        return QNK_OK;
    }
    // A missing group is created holding only this number, with the given kind, name and date. The
    // group list is then re-sorted so lookups by order stay valid.
    CGroupDialEntry added;
    added.m_nNumber = groupNumber;
    added.m_nKind = kindOfNewGroup;
    added.m_anMembers[0] = number;
    added.m_wDate = date;
    SetDialFieldText(added.m_szName, kDialNameSize, nameOfNewGroup);
    auto& groups = m_lists.m_vecGroupDial;
    groups.push_back(added);
    std::stable_sort(groups.begin(), groups.end(),
                     [](const CGroupDialEntry& a, const CGroupDialEntry& b) { return CompareEntryNumber(a, b); });
    return QNK_OK;
}

// Each row changes only what its check changes for this number. A group is erased only when this
// takes out its last member: a group the device sent without members, which the number neither
// joins nor leaves, keeps its name and the slots naming it.
QnkResult DialListRules::ApplyGroupChecks(const GroupChecks& checks, int number,
                                          const std::array<QString, kGroupDialCount>& names, std::uint16_t date)
{
    const CSpeedDialEntry* speedDial = FindSpeedDial(number);
    // A number with no speed dial is taken as fax, which is the kind any group created for it
    // gets.
    const int kind = speedDial ? speedDial->m_nKind : kSpeedDialKindFax;
    QnkResult first = QNK_OK;
    // Every row is applied even after a failure, and only the first failing result is kept.
    // Example: row 3 giving E_GROUP_OVER_50 and row 5 giving E_GROUP_NOT_ADD returns
    // E_GROUP_OVER_50.
    for (int row = 0; row < kGroupDialCount; ++row) {
        const std::size_t i = static_cast<std::size_t>(row);
        const QnkResult result = SetMembership(row + 1, number, checks[i], kind, names[i], date);
        if (first == QNK_OK)
            first = result;
    }
    return first;
}

// Slot group number − 1 is set for each group holding the number. Groups whose number is outside
// 1..kGroupDialCount are skipped, so the index stays in range.
GroupChecks DialListRules::GroupsOfNumber(int number) const
{
    GroupChecks checks{};
    for (const CGroupDialEntry& group : m_lists.m_vecGroupDial) {
        if (IsGroupNumber(group.m_nNumber) && GroupHasMember(group, number))
            checks[static_cast<std::size_t>(group.m_nNumber - 1)] = true;
    }
    return checks;
}

// Every group holding the number takes the new kind, whatever its other members are.
void DialListRules::SetKindOfGroupsHolding(int number, int kind)
{
    for (CGroupDialEntry& group : m_lists.m_vecGroupDial) {
        if (GroupHasMember(group, number))
            group.m_nKind = kind;
    }
}
