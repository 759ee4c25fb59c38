#pragma once
// The rules every dial editor keeps, in one place, over the four dial lists (no widgets):
// - speed dials, destinations and groups stay sorted by number; favourites keep their order;
// - a group exists only while it has a member, holds at most 50 members in ascending order, all
//   speed dials 1-220 of one kind, and its member array is zero-filled behind the last member;
// - the last member gone takes the group and every address-book slot naming it;
// - a deleted speed dial or destination leaves every group and slot that named it;
// - erasing a favourite moves every favourite with a higher slot down by one;
// - New takes the lowest free number or slot.
// The panel, the editors (on their trial copy) and the CSV code all go through this class.
#include <QString>
#include <array>
#include <cstdint>

#include "core/result_codes.h"
#include "device/dial_entries.h"

inline constexpr int kFavoriteKindGroup = 0;
inline constexpr int kFavoriteKindSpeedDial = 1;
inline constexpr int kSpeedDialKindFax = 0;
inline constexpr int kSpeedDialKindEmail = 1;

// The check marks of the 20 group rows (index r stands for group r + 1).
using GroupChecks = std::array<bool, kGroupDialCount>;

// True when the group exists and holds 50 or more members.
bool IsGroupFull(const std::vector<CGroupDialEntry>& groups, int groupNumber);
// True when some group holds fewer than 50 members or fewer than 20 groups exist.
bool HasGroupRoom(const std::vector<CGroupDialEntry>& groups);
// A group's members in their array order, up to the first 0.
std::vector<int> GroupMembers(const CGroupDialEntry& group);
bool GroupHasMember(const CGroupDialEntry& group, int number);
// Whether a favourite of this kind names this number.
bool IsNamedByFavorite(const DialLists& lists, int kind, int number);

class DialListRules {
public:
    explicit DialListRules(DialLists& lists) : m_lists(lists) {}
    // The look-ups over lists that must not change (only the const members can be called).
    static const DialListRules ReadOnly(const DialLists& lists) { return DialListRules(const_cast<DialLists&>(lists)); }

    DialLists& Lists() { return m_lists; }
    const DialLists& Lists() const { return m_lists; }

    // ---- look-ups (nullptr when absent) ----
    CSpeedDialEntry* FindSpeedDial(int number);
    CServerDestEntry* FindServerDest(int number);
    CGroupDialEntry* FindGroup(int groupNumber);
    CFavoriteEntry* FindFavorite(int slot);
    const CSpeedDialEntry* FindSpeedDial(int number) const;
    const CServerDestEntry* FindServerDest(int number) const;
    const CGroupDialEntry* FindGroup(int groupNumber) const;
    const CFavoriteEntry* FindFavorite(int slot) const;
    // Whether a favourite of this kind names this number.
    bool IsNamedByFavorite(int kind, int number) const;
    // Whether what a favourite names is registered. A group counts even without members: the
    // device may send one, and its slot is kept and shown by the group's name.
    bool FavoriteTargetExists(const CFavoriteEntry& favorite) const;

    // ---- New: the lowest free number or slot, 0 when the list is full ----
    int LowestFreeSpeedDial() const;
    int LowestFreeServerDest() const;
    int LowestFreeSlot() const;

    // ---- storing (insert or replace, kept sorted) ----
    void StoreSpeedDial(const CSpeedDialEntry& entry);
    void StoreServerDest(const CServerDestEntry& entry);
    // Appends a favourite; false (nothing stored) for a slot outside 1-20, a slot in use or a
    // target that does not exist or is named already.
    bool AddFavorite(int slot, int kind, int number);
    // Renames an existing group (device text, at most 20 bytes); false when it does not exist.
    bool RenameGroup(int groupNumber, const QString& name);

    // ---- deleting, with the cascades ----
    // Erases the favourite at this index of the list; every higher slot moves down by one.
    void EraseFavoriteAt(std::size_t index);
    // Erases the favourite of this slot (renumbering); false when there is none.
    bool EraseFavoriteSlot(int slot);
    // Erases every favourite of this kind naming this number (renumbering each time).
    void EraseFavoritesNaming(int kind, int number);
    // Removes the number from the group; when no member is left the group goes with every slot
    // naming it. Returns true when the group went.
    bool RemoveMemberFromGroup(int groupNumber, int number);
    // The speed dial (1-220) or destination (221-250) goes with its memberships and its slots;
    // false when it was not registered.
    bool DeleteSpeedDial(int number);
    bool DeleteServerDest(int number);
    // A favourite whose target is gone is erased (renumbering); true when it was.
    bool PruneDanglingFavorite(int slot);

    // ---- group membership ----
    // Why the number may not be checked into the group: 0, a kind conflict with the group's
    // stored kind, or a full group (0x80020017 while some group has room, else 0x80020019).
    QnkResult CheckGroupAdd(int groupNumber, int number) const;
    // The kind conflict alone, measured against the group's stored kind: 0 for a number above
    // 220, an unregistered number, or a group that does not exist or has no member.
    QnkResult CheckGroupKindConflict(int groupNumber, int number) const;
    // Puts the number into the group or takes it out. A new group gets the given kind, name
    // (device text, at most 20 bytes) and date. Adding to a full group, a number outside 1-220 or
    // a group outside 1-20 changes nothing and returns the refusal code.
    QnkResult SetMembership(int groupNumber, int number, bool member, int kindOfNewGroup, const QString& nameOfNewGroup,
                            std::uint16_t date);
    // The 20 checks applied for one number, group by group (names give the new groups' names).
    // Returns the first refusal code (that group unchanged), else 0.
    QnkResult ApplyGroupChecks(const GroupChecks& checks, int number, const std::array<QString, kGroupDialCount>& names,
                               std::uint16_t date);
    // The groups that hold the number, as check marks.
    GroupChecks GroupsOfNumber(int number) const;
    // Every group holding the number takes this kind.
    void SetKindOfGroupsHolding(int number, int kind);

private:
    DialLists& m_lists;
};
