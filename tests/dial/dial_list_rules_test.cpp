// The dial-list rules every editor keeps, one table of cases per rule.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "dial/dial_list_rules.h"

namespace {

// Builds a registered speed dial of the given number and kind (fax unless stated), named
// "N<number>" so that no entry carries an empty name.
CSpeedDialEntry SpeedDial(int number, int kind = kSpeedDialKindFax)
{
    CSpeedDialEntry entry;
    entry.m_nNumber = number;
    entry.m_nKind = kind;
    SetDialFieldText(entry.m_szName, kDialNameSize, QStringLiteral("N%1").arg(number));
    return entry;
}

// Members are written in the order given, from index 0; an empty list gives a registered group
// with no members, the form the device may send and several cases below rely on.
CGroupDialEntry Group(int number, std::initializer_list<int> members, int kind = kSpeedDialKindFax)
{
    CGroupDialEntry group;
    group.m_nNumber = number;
    group.m_nKind = kind;
    int i = 0;
    for (int m : members)
        group.m_anMembers[i++] = m;
    return group;
}

// Only the number is set; the rules under test look at nothing else of a destination.
CServerDestEntry Dest(int number)
{
    CServerDestEntry entry;
    entry.m_nNumber = number;
    return entry;
}

// Folds each favourite into one integer so a whole slot table compares in a single expectation;
// for example, slot 2 naming speed dial 7 reads 2507, slot 1 naming group 3 reads 1003 and slot 2
// naming destination 221 reads 2721, so the speed-dial kind adds 500 and the group kind adds
// nothing. The order is the vector's order, not the slot order.
std::vector<int> Slots(const DialLists& lists)
{
    std::vector<int> out;
    for (const CFavoriteEntry& f : lists.m_vecFavorite)
        out.push_back(f.m_nSlot * 1000 + f.m_nKind * 500 + f.m_nNumber);
    return out;
}

// Group numbers in stored order, so an expectation on this also checks that the groups are kept
// sorted.
std::vector<int> Numbers(const std::vector<CGroupDialEntry>& groups)
{
    std::vector<int> out;
    for (const CGroupDialEntry& g : groups)
        out.push_back(g.m_nNumber);
    return out;
}

// Speed dials 1-n of one kind.
void AddSpeedDials(DialLists& lists, int count, int kind = kSpeedDialKindFax)
{
    for (int n = 1; n <= count; ++n)
        lists.m_vecSpeedDial.push_back(SpeedDial(n, kind));
}

// Inclusive on both ends: Range(1, kGroupMaxMembers) lists exactly the members FullGroup writes.
std::vector<int> Range(int first, int last)
{
    std::vector<int> out;
    for (int n = first; n <= last; ++n)
        out.push_back(n);
    return out;
}

// Fills every member place with 1..kGroupMaxMembers in order; the cases below call this a group of
// 50 members, a full group.
CGroupDialEntry FullGroup(int number)
{
    CGroupDialEntry group = Group(number, {});
    for (int m = 1; m <= kGroupMaxMembers; ++m)
        group.m_anMembers[m - 1] = m;
    return group;
}

}  // namespace

// Each free-number query scans from the low end of its range and returns the first unused value,
// or 0 when the range is exhausted.
TEST(DialListRules, NewTakesTheLowestFreeNumberOrSlot)
{
    struct Case {
        std::vector<int> registered;  // speed dials, destinations or slots in use
        int expectSpeedDial;
        int expectDest;
        int expectSlot;
    };
    const Case cases[] = {
        {{}, 1, 221, 1},
        {{1, 2, 4}, 3, 221, 3},
        {{2, 221, 222}, 1, 223, 1},
    };
    for (const Case& c : cases) {
        DialLists lists;
        int slot = 0;
        for (int n : c.registered) {
            // Numbers up to 220 become speed dials and higher ones server destinations, so the
            // case {2, 221, 222} leaves speed dial 1 free and makes 223 the lowest free
            // destination.
            if (n <= 220)
                lists.m_vecSpeedDial.push_back(SpeedDial(n));
            else
                lists.m_vecServerDest.push_back(Dest(n));
            // A number up to 20 also occupies favourite slot n; the favourite's own number (201,
            // 202, ...) is never checked by these queries, only the slot.
            if (n <= 20)
                lists.m_vecFavorite.push_back({n, kFavoriteKindSpeedDial, 200 + ++slot});
        }
        DialListRules rules(lists);
        EXPECT_EQ(rules.LowestFreeSpeedDial(), c.expectSpeedDial);
        EXPECT_EQ(rules.LowestFreeServerDest(), c.expectDest);
        EXPECT_EQ(rules.LowestFreeSlot(), c.expectSlot);
    }
    // With every speed dial, destination and slot taken, each query must report 0 rather than a
    // value past the end of its range.
    DialLists full;
    AddSpeedDials(full, kSpeedDialCount);
    for (int n = kServerDestFirstNumber; n <= kServerDestLastNumber; ++n)
        full.m_vecServerDest.push_back(Dest(n));
    for (int s = 1; s <= kFavoriteSlotCount; ++s)
        full.m_vecFavorite.push_back({s, kFavoriteKindSpeedDial, s});
    DialListRules rules(full);
    EXPECT_EQ(rules.LowestFreeSpeedDial(), 0);
    EXPECT_EQ(rules.LowestFreeServerDest(), 0);
    EXPECT_EQ(rules.LowestFreeSlot(), 0);
}

TEST(DialListRules, StoringInsertsSortedOrReplacesInPlace)
{
    DialLists lists;
    DialListRules rules(lists);
    // Storing 9, then 3, then 9 again as e-mail must leave two entries, 3 before 9, with the
    // second one replaced in place rather than added twice.
    rules.StoreSpeedDial(SpeedDial(9));
    rules.StoreSpeedDial(SpeedDial(3));
    CSpeedDialEntry replaced = SpeedDial(9, kSpeedDialKindEmail);
    rules.StoreSpeedDial(replaced);
    ASSERT_EQ(lists.m_vecSpeedDial.size(), 2u);
    EXPECT_EQ(lists.m_vecSpeedDial[0].m_nNumber, 3);
    EXPECT_EQ(lists.m_vecSpeedDial[1].m_nKind, kSpeedDialKindEmail);
    // Destinations follow the same sorted insertion: 225 ends up in front of 240.
    rules.StoreServerDest(Dest(240));
    rules.StoreServerDest(Dest(225));
    EXPECT_EQ(lists.m_vecServerDest.front().m_nNumber, 225);
}

TEST(DialListRules, ErasingAFavoriteMovesTheHigherSlotsDown)
{
    struct Case {
        int eraseSlot;
        // For example, erasing slot 2 of 1-4 drops 2502 and renumbers slots 3 and 4 to 2 and 3,
        // keeping the speed dials they name: 1501, 2503, 3504.
        std::vector<int> expect;  // slot * 1000 + kind * 500 + number
    };
    const Case cases[] = {
        {2, {1501, 2503, 3504}},
        {1, {1502, 2503, 3504}},
        {4, {1501, 2502, 3503}},
        {9, {1501, 2502, 3503, 4504}},  // no such slot: nothing changes
    };
    for (const Case& c : cases) {
        DialLists lists;
        AddSpeedDials(lists, 4);
        for (int s = 1; s <= 4; ++s)
            lists.m_vecFavorite.push_back({s, kFavoriteKindSpeedDial, s});
        DialListRules rules(lists);
        // The erase reports true only when the slot existed, which here means slots 1-4.
        EXPECT_EQ(rules.EraseFavoriteSlot(c.eraseSlot), c.eraseSlot <= 4);
        EXPECT_EQ(Slots(lists), c.expect) << "erase " << c.eraseSlot;
    }
}

TEST(DialListRules, DeletingASpeedDialLeavesEveryGroupAndSlot)
{
    // Speed dial 5 is the only member of group 3, which slot 1 names; slot 2 names 5 itself,
    // slot 3 names speed dial 7, slot 4 group 4 (which keeps its other member).
    DialLists lists;
    AddSpeedDials(lists, 7);
    // Group 4 lists 5 before 6, so removing 5 must move 6 down into the first member place.
    lists.m_vecGroupDial = {Group(3, {5}), Group(4, {5, 6})};
    lists.m_vecFavorite = {{1, kFavoriteKindGroup, 3}, {2, kFavoriteKindSpeedDial, 5}, {3, kFavoriteKindSpeedDial, 7},
                           {4, kFavoriteKindGroup, 4}};
    DialListRules rules(lists);
    ASSERT_TRUE(rules.DeleteSpeedDial(5));
    EXPECT_EQ(rules.FindSpeedDial(5), nullptr);
    EXPECT_EQ(Numbers(lists.m_vecGroupDial), (std::vector<int>{4}));
    EXPECT_EQ(GroupMembers(lists.m_vecGroupDial[0]), (std::vector<int>{6}));
    // The member place freed when 6 moved down must be cleared to 0, not left holding a copy of 6.
    EXPECT_EQ(lists.m_vecGroupDial[0].m_anMembers[1], 0);
    // Slots 1 and 2 went with group 3 and speed dial 5; slot 3 (speed dial 7) and slot 4 (group 4)
    // moved down to 1 and 2.
    EXPECT_EQ(Slots(lists), (std::vector<int>{1507, 2004}));
    EXPECT_FALSE(rules.DeleteSpeedDial(5));  // not registered any more

    lists.m_vecServerDest = {Dest(221), Dest(230)};
    // A destination is named by a slot of the speed-dial kind, as in the other tables here; this
    // favourite is appended as slot 3.
    lists.m_vecFavorite.push_back({3, kFavoriteKindSpeedDial, 230});
    ASSERT_TRUE(rules.DeleteServerDest(230));
    EXPECT_EQ(lists.m_vecServerDest.size(), 1u);
    // Deleting destination 230 takes only its own slot 3, so the first two slots are unchanged.
    EXPECT_EQ(Slots(lists), (std::vector<int>{1507, 2004}));
}

TEST(DialListRules, MembershipKeepsGroupsAscendingBoundedAndNonEmpty)
{
    struct Case {
        const char* what;
        std::vector<CGroupDialEntry> groups;
        int group;
        int number;
        bool member;
        QnkResult expectCode;
        std::vector<int> expectMembers;  // of the group afterwards; empty: the group is gone
    };
    const Case cases[] = {
        {"added in order", {Group(7, {2, 9})}, 7, 3, true, QNK_OK, {2, 3, 9}},
        {"already in", {Group(7, {2, 9})}, 7, 9, true, QNK_OK, {2, 9}},
        {"new group", {}, 7, 12, true, QNK_OK, {12}},
        {"removed", {Group(7, {2, 9})}, 7, 2, false, QNK_OK, {9}},
        {"last member takes the group", {Group(4, {4})}, 4, 4, false, QNK_OK, {}},
        {"removing an absent number", {Group(7, {2})}, 7, 5, false, QNK_OK, {2}},
        {"51st member, another group has room", {FullGroup(7), Group(8, {1})}, 7, 60, true, E_GROUP_OVER_50,
         Range(1, kGroupMaxMembers)},
        {"not a fax or e-mail number", {Group(7, {2})}, 7, 221, true, E_GROUP_NOT_ADD, {2}},
        {"no such group number", {}, 21, 5, true, E_GROUP_NOT_ADD, {}},
    };
    for (const Case& c : cases) {
        DialLists lists;
        // Sixty registered speed dials, so number 60 exists and only the group's size can refuse
        // it.
        AddSpeedDials(lists, 60);
        lists.m_vecGroupDial = c.groups;
        // Slot 1 names the case's group and slot 2 speed dial 1; when the group disappears its
        // slot goes and slot 2 moves down, which reads 1501.
        lists.m_vecFavorite = {{1, kFavoriteKindGroup, c.group}, {2, kFavoriteKindSpeedDial, 1}};
        DialListRules rules(lists);
        EXPECT_EQ(rules.SetMembership(c.group, c.number, c.member, kSpeedDialKindFax, QStringLiteral("Group 7"),
                                      PackDate(2026, 12, 15)),
                  c.expectCode)
            << c.what;
        const CGroupDialEntry* group = rules.FindGroup(c.group);
        // An empty expectation means the group must not exist afterwards, whether it was erased
        // or, as for group 21, never created.
        if (c.expectMembers.empty()) {
            EXPECT_EQ(group, nullptr) << c.what;
            // Only a case that started with groups checks the slots; group 21 is refused before
            // anything in the lists changes.
            if (!c.groups.empty()) {
                EXPECT_EQ(Slots(lists), (std::vector<int>{1501})) << c.what << ": the slot naming the group went";
            }
            continue;
        }
        ASSERT_NE(group, nullptr) << c.what;
        EXPECT_EQ(GroupMembers(*group), c.expectMembers) << c.what;
        // When the group survives, both slots stay, so no membership change may drop a favourite
        // naming a still-populated group.
        EXPECT_EQ(lists.m_vecFavorite.size(), 2u) << c.what;
    }
}

TEST(DialListRules, ANewGroupTakesItsKindNameAndDateAndStaysSorted)
{
    DialLists lists;
    AddSpeedDials(lists, 5, kSpeedDialKindEmail);
    lists.m_vecGroupDial = {Group(2, {1}), Group(9, {1})};
    DialListRules rules(lists);
    GroupChecks checks{};
    // Checks are indexed from 0, so index 6 stands for group 7.
    checks[6] = true;  // group 7
    std::array<QString, kGroupDialCount> names;
    names[6] = QStringLiteral("Group 7");
    EXPECT_EQ(rules.ApplyGroupChecks(checks, 5, names, PackDate(2026, 12, 15)), QNK_OK);
    EXPECT_EQ(Numbers(lists.m_vecGroupDial), (std::vector<int>{2, 7, 9}));
    // Group 7 is inserted between 2 and 9, so the new entry sits at index 1.
    const CGroupDialEntry& added = lists.m_vecGroupDial[1];
    // The new group is expected to be e-mail, the kind of every speed dial here, since
    // ApplyGroupChecks takes no kind argument.
    EXPECT_EQ(added.m_nKind, kSpeedDialKindEmail);
    EXPECT_EQ(added.m_wDate, PackDate(2026, 12, 15));
    EXPECT_EQ(DialFieldText(added.m_szName, kDialNameSize), QStringLiteral("Group 7"));
    // Reading the memberships of 5 back must give exactly the checks just applied: only group 7
    // holds 5.
    EXPECT_EQ(rules.GroupsOfNumber(5), checks);
    // Unchecking every row for speed dial 1 takes groups 2 and 9 (its only member).
    EXPECT_EQ(rules.ApplyGroupChecks(GroupChecks{}, 1, names, 0), QNK_OK);
    // Groups 2 and 9 lost their only member and are erased; group 7 holds 5, not 1, and stays.
    EXPECT_EQ(Numbers(lists.m_vecGroupDial), (std::vector<int>{7}));
}

// Group 3 arrived from the device registered but without members, and slot 1 names it; speed
// dial 5 is the only member of group 4, which slot 2 names. Applying the checks for 5 changes
// only the groups whose membership of 5 changes.
TEST(DialListRules, AppliedChecksEraseOnlyAGroupTheyEmptied)
{
    struct Case {
        const char* what;
        std::vector<int> checkedGroups;
        std::vector<int> expectGroups;
        std::vector<int> expectSlots;  // slot * 1000 + kind * 500 + number
        std::vector<int> expectGroup3Members;
    };
    const Case cases[] = {
        {"nothing changed", {4}, {3, 4}, {1003, 2004}, {}},
        {"the last member taken out", {}, {3}, {1003}, {}},
        {"into the memberless group", {3, 4}, {3, 4}, {1003, 2004}, {5}},
        {"moved from the one group to the other", {3}, {3}, {1003}, {5}},
    };
    for (const Case& c : cases) {
        DialLists lists;
        AddSpeedDials(lists, 5);
        lists.m_vecGroupDial = {Group(3, {}), Group(4, {5})};
        // The name shows that group 3 is the same stored entry after each case, not one erased and
        // recreated.
        SetDialFieldText(lists.m_vecGroupDial[0].m_szName, kDialNameSize, QStringLiteral("Night"));
        lists.m_vecFavorite = {{1, kFavoriteKindGroup, 3}, {2, kFavoriteKindGroup, 4}};
        DialListRules rules(lists);
        GroupChecks checks{};
        for (int g : c.checkedGroups)
            checks[static_cast<std::size_t>(g - 1)] = true;
        // No names and a zero date: nothing in these cases creates a group, so neither is used.
        EXPECT_EQ(rules.ApplyGroupChecks(checks, 5, {}, 0), QNK_OK) << c.what;
        EXPECT_EQ(Numbers(lists.m_vecGroupDial), c.expectGroups) << c.what;
        EXPECT_EQ(Slots(lists), c.expectSlots) << c.what;
        const CGroupDialEntry* group3 = rules.FindGroup(3);
        ASSERT_NE(group3, nullptr) << c.what;
        EXPECT_EQ(GroupMembers(*group3), c.expectGroup3Members) << c.what;
        EXPECT_EQ(DialFieldText(group3->m_szName, kDialNameSize), QStringLiteral("Night")) << c.what;
    }
}

TEST(DialListRules, GroupKindConflictsFollowTheGroupsStoredKind)
{
    struct Case {
        const char* what;
        CGroupDialEntry group;
        int number;
        QnkResult expect;
    };
    // Speed dials 1-10 are fax, 11-20 e-mail; 30 is not registered.
    const Case cases[] = {
        {"fax into fax", Group(1, {2}), 3, QNK_OK},
        {"fax into e-mail", Group(1, {12}, kSpeedDialKindEmail), 3, E_GROUP_FAX_REGIST},
        {"e-mail into fax", Group(1, {2}), 13, E_GROUP_EMAIL_REGIST},
        // A downloaded group whose first member is not registered: its stored kind decides.
        {"first member unregistered, e-mail group, e-mail number", Group(1, {30, 12}, kSpeedDialKindEmail), 13, QNK_OK},
        {"first member unregistered, e-mail group, fax number", Group(1, {30}, kSpeedDialKindEmail), 3,
         E_GROUP_FAX_REGIST},
        {"unregistered number", Group(1, {2}), 30, QNK_OK},
        {"destination number", Group(1, {2}), 225, QNK_OK},
        {"group without members", Group(1, {}, kSpeedDialKindEmail), 3, QNK_OK},
        {"other group", Group(2, {12}, kSpeedDialKindEmail), 3, QNK_OK},
    };
    for (const Case& c : cases) {
        DialLists lists;
        AddSpeedDials(lists, 10);
        // Speed dials 11-20 are e-mail, matching the case comment above the table.
        for (int n = 11; n <= 20; ++n)
            lists.m_vecSpeedDial.push_back(SpeedDial(n, kSpeedDialKindEmail));
        lists.m_vecGroupDial = {c.group};
        DialListRules rules(lists);
        EXPECT_EQ(rules.CheckGroupKindConflict(1, c.number), c.expect) << c.what;
        // Both checks must agree case by case, so a caller using either one reaches the same
        // refusal.
        EXPECT_EQ(rules.CheckGroupAdd(1, c.number), c.expect) << c.what;
    }
}

TEST(DialListRules, FullGroupsAndRoom)
{
    struct Case {
        const char* what;
        int fullGroups;    // groups 1..n with 50 members
        int partialGroups; // then groups with one member
        bool expectFull1;
        bool expectRoom;
        QnkResult expectAdd;  // number 60 into group 1
    };
    const Case cases[] = {
        {"no groups", 0, 0, false, true, QNK_OK},
        {"one full group", 1, 0, true, true, E_GROUP_OVER_50},
        {"19 full groups", 19, 0, true, true, E_GROUP_OVER_50},
        {"19 full and one with room", 19, 1, true, true, E_GROUP_OVER_50},
        {"20 full groups", 20, 0, true, false, E_GROUP_NOT_ADD},
    };
    for (const Case& c : cases) {
        DialLists lists;
        AddSpeedDials(lists, 60);
        // Full groups take numbers 1..fullGroups and the one-member groups follow, so in "19 full
        // and one with room" group 20 is the one with room.
        for (int g = 1; g <= c.fullGroups; ++g)
            lists.m_vecGroupDial.push_back(FullGroup(g));
        for (int g = c.fullGroups + 1; g <= c.fullGroups + c.partialGroups; ++g)
            lists.m_vecGroupDial.push_back(Group(g, {1}));
        DialListRules rules(lists);
        // Room is false only in the case where all 20 groups exist and are full; that is when
        // adding 60 to full group 1 turns from E_GROUP_OVER_50 into E_GROUP_NOT_ADD.
        EXPECT_EQ(IsGroupFull(lists.m_vecGroupDial, 1), c.expectFull1) << c.what;
        EXPECT_EQ(HasGroupRoom(lists.m_vecGroupDial), c.expectRoom) << c.what;
        EXPECT_EQ(rules.CheckGroupAdd(1, 60), c.expectAdd) << c.what;
        // The refusal holds in the rules themselves, not only in the callers' checks.
        EXPECT_EQ(rules.SetMembership(1, 60, true, kSpeedDialKindFax, QString(), 0), c.expectAdd) << c.what;
        const CGroupDialEntry* group1 = rules.FindGroup(1);
        // Whatever the refusal, group 1 must never hold more than kGroupMaxMembers.
        EXPECT_LE(group1 ? group1->MemberCount() : 0, kGroupMaxMembers) << c.what;
    }
}

TEST(DialListRules, FavoritesNameOnlyWhatExistsOnce)
{
    DialLists lists;
    AddSpeedDials(lists, 5);
    lists.m_vecServerDest = {Dest(221)};
    lists.m_vecGroupDial = {Group(3, {1}), Group(8, {})};
    lists.m_vecFavorite = {{1, kFavoriteKindSpeedDial, 5}};
    DialListRules rules(lists);
    struct Case {
        int slot;
        int kind;
        int number;
        bool expect;
    };
    const Case cases[] = {
        {0, kFavoriteKindSpeedDial, 1, false},   // no slot 0
        {21, kFavoriteKindSpeedDial, 1, false},  // no slot 21
        {1, kFavoriteKindSpeedDial, 2, false},   // slot in use
        {2, kFavoriteKindSpeedDial, 5, false},   // 5 is named already
        {2, kFavoriteKindSpeedDial, 9, false},   // not registered
        {2, kFavoriteKindGroup, 4, false},       // no such group
        {2, kFavoriteKindGroup, 8, false},       // a group without members is not offered
        {7, kFavoriteKindGroup, 3, true},        // appended, whatever its slot
        {2, kFavoriteKindSpeedDial, 221, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules.AddFavorite(c.slot, c.kind, c.number), c.expect) << c.slot << " " << c.number;
    // Accepted favourites are appended in call order: slot 1 (speed dial 5), then slot 7 (group
    // 3), then slot 2 (destination 221).
    EXPECT_EQ(Slots(lists), (std::vector<int>{1505, 7003, 2721}));
    // A favourite whose target went is pruned, renumbering the later ones.
    lists.m_vecServerDest.clear();
    // Slot 1 still names a registered speed dial, so it is kept.
    EXPECT_FALSE(rules.PruneDanglingFavorite(1));
    EXPECT_TRUE(rules.PruneDanglingFavorite(2));
    // Slot 2 named the cleared destination 221 and goes; slot 7 is above it and becomes 6.
    EXPECT_EQ(Slots(lists), (std::vector<int>{1505, 6003}));
}

// A slot names a speed dial, a destination or a group; it goes with what it names, whichever of
// the three that is, and the slots behind it move down.
TEST(DialListRules, ASlotGoesWithWhatItNames)
{
    struct Case {
        const char* what;
        CFavoriteEntry slot2;
        std::function<void(DialListRules&)> change;
        std::vector<int> expect;  // slot * 1000 + kind * 500 + number
    };
    const Case cases[] = {
        {"speed dial deleted", {2, kFavoriteKindSpeedDial, 5}, [](DialListRules& r) { r.DeleteSpeedDial(5); },
         {1501, 2507}},
        {"destination deleted", {2, kFavoriteKindSpeedDial, 222}, [](DialListRules& r) { r.DeleteServerDest(222); },
         {1501, 2507}},
        {"group's last member removed", {2, kFavoriteKindGroup, 3},
         [](DialListRules& r) { r.RemoveMemberFromGroup(3, 5); }, {1501, 2507}},
        {"group keeps a member", {2, kFavoriteKindGroup, 4}, [](DialListRules& r) { r.RemoveMemberFromGroup(4, 5); },
         {1501, 2004, 3507}},
        {"another destination deleted", {2, kFavoriteKindSpeedDial, 222},
         [](DialListRules& r) { r.DeleteServerDest(221); }, {1501, 2722, 3507}},
        {"a speed dial of the group slot's number deleted", {2, kFavoriteKindGroup, 4},
         [](DialListRules& r) { r.DeleteSpeedDial(4); }, {1501, 2004, 3507}},
    };
    for (const Case& c : cases) {
        DialLists lists;
        AddSpeedDials(lists, 7);
        lists.m_vecServerDest = {Dest(221), Dest(222)};
        lists.m_vecGroupDial = {Group(3, {5}), Group(4, {5, 6})};
        // Slot 2 varies by case; slots 1 and 3 always name speed dials 1 and 7.
        lists.m_vecFavorite = {{1, kFavoriteKindSpeedDial, 1}, c.slot2, {3, kFavoriteKindSpeedDial, 7}};
        DialListRules rules(lists);
        // Slot 3 moves down to 2 (2507) only when the case's change removed what slot 2 names;
        // otherwise it stays 3507.
        c.change(rules);
        EXPECT_EQ(Slots(lists), c.expect) << c.what;
    }
}

TEST(DialListRules, WhetherWhatASlotNamesExists)
{
    struct Case {
        const char* what;
        CFavoriteEntry favorite;
        bool expect;
    };
    const Case cases[] = {
        {"registered speed dial", {1, kFavoriteKindSpeedDial, 5}, true},
        {"unregistered speed dial", {1, kFavoriteKindSpeedDial, 9}, false},
        {"registered destination", {1, kFavoriteKindSpeedDial, 222}, true},
        {"unregistered destination", {1, kFavoriteKindSpeedDial, 230}, false},
        {"group with members", {1, kFavoriteKindGroup, 4}, true},
        {"group without members (as the device may send it)", {1, kFavoriteKindGroup, 6}, true},
        {"no such group", {1, kFavoriteKindGroup, 9}, false},
    };
    DialLists lists;
    AddSpeedDials(lists, 7);
    lists.m_vecServerDest = {Dest(221), Dest(222)};
    // Group 6 has no members yet must count as existing here, although AddFavorite refuses to
    // offer a memberless group.
    lists.m_vecGroupDial = {Group(4, {5}), Group(6, {})};
    // A read-only rules object is enough, since every call below only queries.
    const DialListRules rules = DialListRules::ReadOnly(lists);
    for (const Case& c : cases)
        EXPECT_EQ(rules.FavoriteTargetExists(c.favorite), c.expect) << c.what;
}

TEST(DialListRules, RenamingTouchesOnlyAnExistingGroup)
{
    DialLists lists;
    lists.m_vecGroupDial = {Group(3, {1})};
    DialListRules rules(lists);
    // A 20-character name must be stored and read back whole.
    EXPECT_TRUE(rules.RenameGroup(3, QStringLiteral("12345678901234567890")));
    EXPECT_EQ(DialFieldText(lists.m_vecGroupDial[0].m_szName, kDialNameSize), QStringLiteral("12345678901234567890"));
    EXPECT_FALSE(rules.RenameGroup(4, QStringLiteral("x")));
    // Renaming a missing group returns false and must not create it.
    EXPECT_EQ(lists.m_vecGroupDial.size(), 1u);  // no memberless group is made
    // Group 3 holds speed dial 1, so its kind becomes e-mail.
    rules.SetKindOfGroupsHolding(1, kSpeedDialKindEmail);
    EXPECT_EQ(lists.m_vecGroupDial[0].m_nKind, kSpeedDialKindEmail);
}
