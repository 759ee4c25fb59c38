// Full dial lists through the CSV file and back, in both layouts: the file written again from
// what was read is byte for byte the first, and the entries are those that were written
// (except what a layout does not hold).
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>

#include "dial/dial_csv_entries.h"
#include "dial/dial_csv_file.h"
#include "dial_csv_device_char_lists.h"
#include "dial_csv_full_lists.h"
#include "dial_csv_test_util.h"

using namespace qnk::test;

namespace {

// layout names the case; variantMask goes to every CDialCsvFile; named picks the named or generic
// full lists and what the comparison leaves out.
struct RoundTripCase {
    const char* layout;
    std::uint32_t variantMask;
    bool named;
};

// Every test fixes the date the reader stamps, and resets it to 0 afterwards.
class DialCsvRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {
protected:
    void SetUp() override { SetPackedDateForTest(kCsvTestDate); }
    void TearDown() override { SetPackedDateForTest(0); }
};

TEST_P(DialCsvRoundTripTest, FullListsExportImportAndExportAgainByteForByte)
{
    const RoundTripCase& c = GetParam();
    // Full lists: 220 speed dials, 30 destinations, 20 groups and 20 favourites, as the counts
    // below check.
    DialLists original = FullDialLists(c.named);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lists.csv"));

    // Execute writes the file at path; QTemporaryDir removes it when the test ends.
    CDialCsvFile exporter(original, c.variantMask);
    ASSERT_EQ(exporter.Execute(path, DIAL_CSV_EXPORT), QNK_OK);
    const QByteArray first = ReadWholeFile(path);
    ASSERT_FALSE(first.isEmpty());

    DialLists imported;
    CDialCsvFile importer(imported, c.variantMask);
    ASSERT_EQ(importer.Execute(path, DIAL_CSV_IMPORT), QNK_OK);
    // No entry may be dropped on the way: the counts must match the full lists exactly.
    ASSERT_EQ(imported.m_vecSpeedDial.size(), 220u);
    ASSERT_EQ(imported.m_vecServerDest.size(), 30u);
    ASSERT_EQ(imported.m_vecGroupDial.size(), 20u);
    ASSERT_EQ(imported.m_vecFavorite.size(), 20u);
    // Compares field by field, leaving out what the chosen layout does not hold.
    ExpectSameLists(original, imported, c.named ? NotHeldByNamedLayout() : NotHeldByGenericLayout());

    const QString again = dir.filePath(QStringLiteral("again.csv"));
    // The second export starts from the imported lists, so anything the reader changed would show
    // as a byte difference.
    CDialCsvFile reexporter(imported, c.variantMask);
    ASSERT_EQ(reexporter.Execute(again, DIAL_CSV_EXPORT), QNK_OK);
    // Byte for byte, including line ends and the quoting of every field.
    EXPECT_EQ(ReadWholeFile(again), first);
}

// 0x1800 is a second named mask; it writes E-mail rather than Mail, which the named reader also
// accepts.
INSTANTIATE_TEST_SUITE_P(Layouts, DialCsvRoundTripTest,
                         ::testing::Values(RoundTripCase{"named0x800", 0x800, true},
                                           RoundTripCase{"named0x1800", 0x1800, true},
                                           RoundTripCase{"generic", 0x01, false}),
                         [](const auto& info) { return std::string(info.param.layout); });

TEST(DialCsvRoundTrip, EveryImportedEntryCarriesTodaysDate)
{
    DialLists lists = FullDialLists(true);
    QByteArray bytes;
    // The export runs under whatever date the fixture-less test finds; only the import's date is
    // checked.
    ASSERT_EQ(CDialCsvFile(lists, 0x800).FileBytes(bytes), QNK_OK);
    // A fixed packed date, different from kCsvTestDate, so the stamp can only come from this
    // import.
    const std::uint16_t today = PackDate(2027, 3, 4);
    SetPackedDateForTest(today);
    DialLists imported;
    ASSERT_EQ(CDialCsvFile(imported, 0x800).ReadBytes(bytes), QNK_OK);
    // Reset before the checks, so a failed expectation cannot leave the fixed date for later
    // tests.
    SetPackedDateForTest(0);
    for (const CSpeedDialEntry& e : imported.m_vecSpeedDial)
        EXPECT_EQ(e.m_wDate, today);
    for (const CServerDestEntry& e : imported.m_vecServerDest)
        EXPECT_EQ(e.m_nDate, today);
    for (const CGroupDialEntry& e : imported.m_vecGroupDial)
        EXPECT_EQ(e.m_wDate, today);
}

// Today is asked once per command, not once per entry: each asking reads the time zone again.
TEST(DialCsvRoundTrip, AnExportAndAnImportEachAskTheDateOnce)
{
    // Mask 0x01 gets the generic full lists, any other the named ones.
    for (const std::uint32_t mask : {0x800u, 0x01u}) {
        SCOPED_TRACE(testing::Message() << "mask " << mask);
        DialLists lists = FullDialLists(mask != 0x01u);
        QByteArray bytes;
        // The counter is compared as a difference, so reads in earlier tests do not matter.
        unsigned before = PackedDateReadsForTest();
        ASSERT_EQ(CDialCsvFile(lists, mask).FileBytes(bytes), QNK_OK);
        // Exactly one read across the whole export, which also reads its file back.
        EXPECT_EQ(PackedDateReadsForTest() - before, 1u) << "the export, which reads its file back";
        DialLists imported;
        before = PackedDateReadsForTest();
        ASSERT_EQ(CDialCsvFile(imported, mask).ReadBytes(bytes), QNK_OK);
        // Exactly one read across the whole import, whatever the number of entries.
        EXPECT_EQ(PackedDateReadsForTest() - before, 1u) << "the import";
        // A check that the import really read the whole file, so a count of one is not from an
        // early failure.
        ASSERT_EQ(imported.m_vecSpeedDial.size(), 220u);
    }
}

// ---- every device character, many generated lists --------------------------------------------

class DialCsvDeviceCharacterRoundTrip : public DialCsvRoundTripTest {};

TEST_P(DialCsvDeviceCharacterRoundTrip, GeneratedListsReadBackToTheSameListsAndTheSameFile)
{
    const RoundTripCase& c = GetParam();
    // Twelve seeds give twelve different generated lists for each layout.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        DeviceCharLists generated = DeviceCharListMaker(c.named, seed).Make();
        // The lists hold what they claim to: every pool whole in its kind of field.
        const auto held = HeldCharacters(generated.lists);
        // Every pool must be found whole in its kind of field first; otherwise a character the
        // maker left out would never be tested.
        for (const auto& [kind, pool] : generated.pools) {
            for (const char16_t ch : pool)
                ASSERT_TRUE(held.count(kind) && held.at(kind).count(ch))
                    << "kind " << static_cast<int>(kind) << " lacks U+" << std::hex << int(ch);
        }

        CDialCsvFile exporter(generated.lists, c.variantMask);
        QByteArray bytes;
        ASSERT_EQ(exporter.FileBytes(bytes), QNK_OK);
        // Each generated entry must be holdable: the export names none as not kept.
        EXPECT_TRUE(exporter.NotKeptEntries().empty());
        DialLists imported;
        ASSERT_EQ(CDialCsvFile(imported, c.variantMask).ReadBytes(bytes), QNK_OK);
        ExpectSameLists(generated.lists, imported, c.named ? NotHeldByNamedLayout() : NotHeldByGenericLayout());
        QByteArray again;
        // A fresh CDialCsvFile over the imported lists, so nothing from the first export carries
        // over.
        ASSERT_EQ(CDialCsvFile(imported, c.variantMask).FileBytes(again), QNK_OK);
        // The re-export must equal the first file exactly.
        EXPECT_EQ(again, bytes);
    }
}

// Only one named mask here; 0x1800 differs only in the mail word.
INSTANTIATE_TEST_SUITE_P(Layouts, DialCsvDeviceCharacterRoundTrip,
                         ::testing::Values(RoundTripCase{"named0x800", 0x800, true},
                                           RoundTripCase{"generic", 0x01, false}),
                         [](const auto& info) { return std::string(info.param.layout); });

// Lists as a download leaves them: raw device bytes, bytes without a character row among them.
TEST(DialCsvRoundTrip, DownloadedBytesOutsideAsciiSurviveInBothLayouts)
{
    SetPackedDateForTest(kCsvTestDate);
    DialLists downloaded;
    CSpeedDialEntry mail;
    mail.m_nNumber = 4;
    mail.m_nKind = 1;
    // Copied with memcpy, not SetDialFieldText, so the field holds these bytes as they are.
    const char name[] = {'B', '\xaf', '\x01', '\xd3', '\xff', 0};  // bytes without a row
    std::memcpy(mail.m_szName, name, sizeof name);
    const char address[] = {'m', '\xfc', 'l', 'l', 'e', 'r', '@', 'x', '\xb8', '.', 'd', 'e', 0};
    std::memcpy(mail.m_szAddress, address, sizeof address);
    downloaded.m_vecSpeedDial.push_back(mail);
    // Kind 1 matches the mail entry's kind, so the group keeps its single member in both layouts.
    CGroupDialEntry group;  // its only member is the address
    group.m_nNumber = 3;
    group.m_nKind = 1;
    group.m_anMembers[0] = 4;
    SetDialFieldText(group.m_szName, kDialNameSize, QStringLiteral("G"));
    downloaded.m_vecGroupDial.push_back(group);
    // Slot 1 names speed dial 4 (kind 1), slot 2 names group 3 (kind 0).
    downloaded.m_vecFavorite = {CFavoriteEntry{1, 1, 4}, CFavoriteEntry{2, 0, 3}};

    for (const std::uint32_t mask : {0x800u, 0x01u}) {
        SCOPED_TRACE(testing::Message() << "mask " << mask);
        QByteArray bytes;
        ASSERT_EQ(CDialCsvFile(downloaded, mask).FileBytes(bytes), QNK_OK);
        DialLists imported;
        ASSERT_EQ(CDialCsvFile(imported, mask).ReadBytes(bytes), QNK_OK);
        ASSERT_EQ(imported.m_vecSpeedDial.size(), 1u);
        // STREQ compares bytes, so each byte outside ASCII must come back unchanged.
        EXPECT_STREQ(imported.m_vecSpeedDial[0].m_szName, name);
        EXPECT_STREQ(imported.m_vecSpeedDial[0].m_szAddress, address);
        ASSERT_EQ(imported.m_vecGroupDial.size(), 1u);
        EXPECT_EQ(imported.m_vecGroupDial[0].m_anMembers[0], 4);
        ASSERT_EQ(imported.m_vecFavorite.size(), 2u);
        EXPECT_EQ(imported.m_vecFavorite[0].m_nNumber, 4);
        // The second favourite still points at a group, not a speed dial.
        EXPECT_EQ(imported.m_vecFavorite[1].m_nKind, 0);
    }
    SetPackedDateForTest(0);
}

// Slots naming scan-to-server destinations, the first and the last, beside a speed dial and a
// group, with a gap the generic layout keeps.
TEST(DialCsvRoundTrip, SlotsNamingDestinationsComeBackInBothLayouts)
{
    SetPackedDateForTest(kCsvTestDate);
    DialLists lists = FullDialLists(true);
    // 221 and 250 are the first and last destinations; slot 3 is left empty to see how each layout
    // treats the gap.
    lists.m_vecFavorite = {CFavoriteEntry{1, 1, 221}, CFavoriteEntry{2, 1, 250}, CFavoriteEntry{4, 1, 7},
                           CFavoriteEntry{5, 0, 2}, CFavoriteEntry{6, 1, 235}};
    for (const std::uint32_t mask : {0x800u, 0x01u}) {
        SCOPED_TRACE(testing::Message() << "mask " << mask);
        // The generic layout gets its own full lists, but both use the same favourites.
        DialLists source = mask == 0x01u ? FullDialLists(false) : lists;
        source.m_vecFavorite = lists.m_vecFavorite;
        QByteArray bytes;
        ASSERT_EQ(CDialCsvFile(source, mask).FileBytes(bytes), QNK_OK);
        DialLists imported;
        ASSERT_EQ(CDialCsvFile(imported, mask).ReadBytes(bytes), QNK_OK);
        ASSERT_EQ(imported.m_vecFavorite.size(), 5u);
        // Named AB lines are numbered without gaps, so slots 4, 5 and 6 read back as 3, 4 and 5.
        const int namedSlots[] = {1, 2, 3, 4, 5};  // the named layout closes the gap
        const int genericSlots[] = {1, 2, 4, 5, 6};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(imported.m_vecFavorite[i].m_nSlot, mask == 0x01u ? genericSlots[i] : namedSlots[i]) << i;
            // Kind and number come back in source order whatever happens to the slot numbers.
            EXPECT_EQ(imported.m_vecFavorite[i].m_nKind, source.m_vecFavorite[i].m_nKind) << i;
            EXPECT_EQ(imported.m_vecFavorite[i].m_nNumber, source.m_vecFavorite[i].m_nNumber) << i;
        }
    }
    SetPackedDateForTest(0);
}

// The device keeps an SMB directory with backslashes between its parts; it comes back whole.
TEST(DialCsvRoundTrip, SmbDirectoryWithBackslashesComesBackInBothLayouts)
{
    SetPackedDateForTest(kCsvTestDate);
    for (const std::uint32_t mask : {0x800u, 0x01u}) {
        SCOPED_TRACE(testing::Message() << "mask " << mask);
        DialLists source = FullDialLists(mask != 0x01u);
        const auto smb = std::find_if(source.m_vecServerDest.begin(), source.m_vecServerDest.end(),
                                      [](const CServerDestEntry& e) { return e.m_nProtocol == 1; });
        ASSERT_NE(smb, source.m_vecServerDest.end());
        // Already upper case, so the import's ASCII raising of SMB paths leaves it unchanged and
        // only the backslashes are tested.
        smb->m_strDirectory = QStringLiteral("FINANCE\\SCANS\\2024");
        QByteArray bytes;
        ASSERT_EQ(CDialCsvFile(source, mask).FileBytes(bytes), QNK_OK);
        DialLists imported;
        ASSERT_EQ(CDialCsvFile(imported, mask).ReadBytes(bytes), QNK_OK);
        // Looked up by number, not position, so nothing depends on where the entry lands.
        const CServerDestEntry* back = FindEntryByNumber(imported.m_vecServerDest, smb->m_nNumber);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_strDirectory, QStringLiteral("FINANCE\\SCANS\\2024"));
    }
    SetPackedDateForTest(0);
}

// ---- entries a layout cannot hold: written all the same and named -------------------------------

CSpeedDialEntry& SpeedDial(DialLists& lists, int number) { return lists.m_vecSpeedDial.at(static_cast<std::size_t>(number - 1)); }
// Index = number minus kServerDestFirstNumber, so the vector must hold destinations in number
// order with no gaps; .at throws std::out_of_range otherwise.
CServerDestEntry& Destination(DialLists& lists, int number)
{
    return lists.m_vecServerDest.at(static_cast<std::size_t>(number - kServerDestFirstNumber));
}
// Group n sits at index n - 1, as in the full lists.
CGroupDialEntry& Group(DialLists& lists, int number) { return lists.m_vecGroupDial.at(static_cast<std::size_t>(number - 1)); }
// Slot n sits at index n - 1; the spoil lambdas assign a whole {slot, kind, number} there.
CFavoriteEntry& Slot(DialLists& lists, int slot) { return lists.m_vecFavorite.at(static_cast<std::size_t>(slot - 1)); }
// Removes by number; every later speed dial then shifts down one place, so SpeedDial(l, n) for
// larger n points at the wrong entry afterwards.
void EraseSpeedDial(DialLists& lists, int number)
{
    std::erase_if(lists.m_vecSpeedDial, [number](const CSpeedDialEntry& e) { return e.m_nNumber == number; });
}

// The lists without the given entries, favourite slots cleared in the named layout, whose
// address-book lines have no slot numbers of their own. A named import has renumbered its
// favourites, so there a favourite the file lost is simply absent.
DialLists Without(DialLists lists, const std::vector<DialEntryRef>& entries, bool named, bool namedImport)
{
    // Refs to a speed dial also cover destinations, since both share one number range (dial221 is
    // a destination).
    for (const DialEntryRef& entry : entries) {
        const int number = entry.number;
        if (entry.list == DialEntryRef::List::SpeedDial) {
            std::erase_if(lists.m_vecSpeedDial, [number](const auto& e) { return e.m_nNumber == number; });
            std::erase_if(lists.m_vecServerDest, [number](const auto& e) { return e.m_nNumber == number; });
        } else if (entry.list == DialEntryRef::List::Group) {
            std::erase_if(lists.m_vecGroupDial, [number](const auto& e) { return e.m_nNumber == number; });
        } else if (!namedImport) {
            std::erase_if(lists.m_vecFavorite, [number](const auto& e) { return e.m_nSlot == number; });
        }
    }
    // Named AB lines carry no slot numbers of their own, so slots are zeroed and favourites
    // compared by kind and number in order.
    if (named) {
        for (CFavoriteEntry& favorite : lists.m_vecFavorite)
            favorite.m_nSlot = 0;
    }
    return lists;
}

// In the full lists, fax speed dials 211-219 (odd) and e-mail ones 210-220 (even) belong to no
// group and no favourite; destinations 221 (FTP), 222 and 224 (SMB) and 225 (FTP) to no
// favourite; groups 1, 2, 4 and 5 to no favourite. Speed dial 209 is the favourite of slot 19.
struct NotKeptCase {
    const char* what;
    std::uint32_t mask;
    void (*spoil)(DialLists&);
    // A comma-separated list read by EntryRefs, such as "dial215,slot04,slot08".
    const char* named;    // the entries the export names (EntryRefs); empty when all are kept
    const char* erased;   // entries the spoil removed from the lists
    // nullptr skips the check on the file's text.
    const char* written;  // a text the file holds: the entry as the layout writes it
};

class DialCsvNotKeptEntry : public ::testing::TestWithParam<NotKeptCase> {
protected:
    void SetUp() override { SetPackedDateForTest(kCsvTestDate); }
    void TearDown() override { SetPackedDateForTest(0); }
};

// One entry the file cannot hold unchanged, among full lists: the file is written, every other
// entry reads back from it as it was, and exactly that entry is named.
TEST_P(DialCsvNotKeptEntry, TheFileIsWrittenWithTheOthersAndNamesOnlyThatEntry)
{
    const NotKeptCase& c = GetParam();
    // Any bit in 0xff00 means the named layout: 0x800 is named, 0x01 generic.
    const bool named = (c.mask & 0xff00) != 0;
    const DialLists full = FullDialLists(named);
    DialLists lists = full;
    c.spoil(lists);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lists.csv"));
    {
        // An old file at the path: the export must replace it, and its comma-less line would make
        // a named read refuse the file if it stayed.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old file\n");
    }
    CDialCsvFile job(lists, c.mask);
    ASSERT_EQ(job.Execute(path, DIAL_CSV_EXPORT), QNK_OK);
    // Exactly the named entries, in the order EntryRefs gives, and no others.
    EXPECT_EQ(job.NotKeptEntries(), EntryRefs(c.named));
    const QByteArray bytes = ReadWholeFile(path);
    if (c.written != nullptr) {
        EXPECT_TRUE(bytes.contains(c.written)) << c.written;
    }

    DialLists imported;
    // The import must still succeed: entries the file cannot hold do not make it unreadable.
    ASSERT_EQ(CDialCsvFile(imported, c.mask).ReadBytes(bytes), QNK_OK);
    std::vector<DialEntryRef> changed = EntryRefs(c.named);
    const std::vector<DialEntryRef> erased = EntryRefs(c.erased);
    // Named and erased entries are both left out of the comparison, because the file cannot show
    // either as they were.
    changed.insert(changed.end(), erased.begin(), erased.end());
    // Both sides go through Without, so the only differences left are those the test fails on.
    ExpectSameLists(Without(full, changed, named, false), Without(imported, changed, named, named),
                    named ? NotHeldByNamedLayout() : NotHeldByGenericLayout());
}

// Traces to know: destination 221 is FTP and 222 and 224 SMB; a lost speed dial takes its
// favourite with it; a slot whose target is gone is named by the slot the window shows, while the
// named file's AB lines close up behind it.
INSTANTIATE_TEST_SUITE_P(
    Entries, DialCsvNotKeptEntry,
    ::testing::Values(
        // What the import changes by a rule the program stores by as well: kept, nothing named.
        NotKeptCase{"lowerCaseSmbAddress", 0x800, [](DialLists& l) { Destination(l, 222).m_strAddress = QStringLiteral("server222"); }, "", "", "\"server222\""},
        NotKeptCase{"lowerCaseSmbDirectory", 0x800, [](DialLists& l) { Destination(l, 224).m_strDirectory = QStringLiteral("scans/3,a"); }, "", "", "\"scans/3,a\""},
        NotKeptCase{"proxyFlagOtherThanOne", 0x800, [](DialLists& l) { Destination(l, 221).m_bProxy = 7; }, "", "", nullptr},
        NotKeptCase{"notifyFlagOtherThanOne", 0x01, [](DialLists& l) { Destination(l, 221).m_bNotify = 2; }, "", "", nullptr},
        NotKeptCase{"groupMembersOutOfOrder", 0x800, [](DialLists& l) { std::reverse(Group(l, 4).m_anMembers, Group(l, 4).m_anMembers + Group(l, 4).MemberCount()); }, "", "", nullptr},
        NotKeptCase{"groupMembersOutOfOrderGeneric", 0x01, [](DialLists& l) { std::swap(Group(l, 2).m_anMembers[0], Group(l, 2).m_anMembers[1]); }, "", "", nullptr},

        // Speed dials the import leaves out or changes.
        NotKeptCase{"letterInFaxNumber", 0x800, [](DialLists& l) { SetDialFieldText(SpeedDial(l, 211).m_szAddress, kDialAddressSize, QStringLiteral("12a")); }, "dial211", "", "\"TEL12a\""},
        NotKeptCase{"letterInFaxNumberGeneric", 0x01, [](DialLists& l) { SetDialFieldText(SpeedDial(l, 211).m_szAddress, kDialAddressSize, QStringLiteral("12a")); }, "dial211", "", ",12a,"},
        NotKeptCase{"telInFaxNumber", 0x800, [](DialLists& l) { std::strcpy(SpeedDial(l, 213).m_szAddress, "1TEL2"); }, "dial213", "", "\"TEL1TEL2\""},
        NotKeptCase{"emptyFaxNumber", 0x800, [](DialLists& l) { SpeedDial(l, 215).m_szAddress[0] = 0; }, "dial215", "", nullptr},
        NotKeptCase{"faxNumberOverFifty", 0x800, [](DialLists& l) { SetDialFieldText(SpeedDial(l, 217).m_szAddress, kDialAddressSize, QString(51, QLatin1Char('7'))); }, "dial217", "", nullptr},
        NotKeptCase{"quoteInMailAddress", 0x01, [](DialLists& l) { std::strcpy(SpeedDial(l, 212).m_szAddress, "a\"b@c"); }, "dial212", "", "a\"b@c"},
        NotKeptCase{"emptyMailAddress", 0x800, [](DialLists& l) { SpeedDial(l, 214).m_szAddress[0] = 0; }, "dial214", "", nullptr},
        NotKeptCase{"quoteCharacterInGenericName", 0x01, [](DialLists& l) { SetDialFieldText(SpeedDial(l, 218).m_szName, kDialNameSize, QStringLiteral("a\u0007b")); }, "dial218", "", "SPD218,E-mail,,"},
        NotKeptCase{"batchHourOutOfRange", 0x800, [](DialLists& l) { SpeedDial(l, 211).m_nBatchHour = 24; }, "dial211", "", ",24:"},
        NotKeptCase{"batchMinuteOutOfRange", 0x01, [](DialLists& l) { SpeedDial(l, 211).m_nBatchMinute = 63; }, "dial211", "", ",63,"},
        NotKeptCase{"speedOutOfRange", 0x800, [](DialLists& l) { SpeedDial(l, 213).m_nSpeed = 5; }, "dial213", "", nullptr},
        // A favourite follows its speed dial out of the file.
        NotKeptCase{"favouriteOfALostSpeedDial", 0x800, [](DialLists& l) { SpeedDial(l, 209).m_szAddress[0] = 0; }, "dial209,slot19", "", nullptr},
        NotKeptCase{"favouriteOfALostSpeedDialGeneric", 0x01, [](DialLists& l) { SpeedDial(l, 209).m_szAddress[0] = 0; }, "dial209,slot19", "", nullptr},
        // Slots whose target the file does not hold, named by the slot the window shows (the named
        // layout's address-book lines close the gap, so slot 08 is its line AB07 there).
        NotKeptCase{"slotOfAnUnregisteredSpeedDial", 0x800, [](DialLists& l) { EraseSpeedDial(l, 212); Slot(l, 4) = {4, 1, 212}; }, "slot04", "dial212", nullptr},
        NotKeptCase{"slotOfAnUnregisteredSpeedDialGeneric", 0x01, [](DialLists& l) { EraseSpeedDial(l, 212); Slot(l, 4) = {4, 1, 212}; }, "slot04", "dial212", "DHD04,NA,"},
        NotKeptCase{"slotOfAnUnregisteredSpeedDialBeforeALostOne", 0x800,
                    [](DialLists& l) {
                        // An empty fax number makes speed dial 215 lost, as in emptyFaxNumber.
                        SpeedDial(l, 215).m_szAddress[0] = 0;
                        // Slot 8 names it, so slot08 is named too; the expected text shows it
                        // written as AB07 because slot 4's line is gone.
                        Slot(l, 8) = {8, 1, 215};
                        // Erased only after SpeedDial(l, 215) has run: removing 212 first would
                        // shift the index, and that call would reach entry 216.
                        EraseSpeedDial(l, 212);
                        // Slot 4 now names an unregistered number, so slot04 is named.
                        Slot(l, 4) = {4, 1, 212};
                    },
                    "dial215,slot04,slot08", "dial212", "\nAB07,SD215\nAB08,"},
        NotKeptCase{"slotOfAnUnregisteredSpeedDialBeforeALostOneGeneric", 0x01,
                    [](DialLists& l) {
                        // Same order as the named case: the index lookup for 215 must come before
                        // 212 is erased.
                        SpeedDial(l, 215).m_szAddress[0] = 0;
                        Slot(l, 8) = {8, 1, 215};
                        EraseSpeedDial(l, 212);
                        // The generic file still writes slot 8's line in full
                        // ("DHD08,SPEED,215,"), while slot 4's becomes "DHD04,NA,".
                        Slot(l, 4) = {4, 1, 212};
                    },
                    "dial215,slot04,slot08", "dial212", "DHD08,SPEED,215,"},
        NotKeptCase{"slotOfAnUnregisteredDestination", 0x800,
                    [](DialLists& l) {
                        // Destination 222 removed by number, then slot 5 is pointed at it.
                        std::erase_if(l.m_vecServerDest, [](const CServerDestEntry& e) { return e.m_nNumber == 222; });
                        Slot(l, 5) = {5, 1, 222};
                    },
                    "slot05", "dial222", nullptr},
        NotKeptCase{"slotOfAMissingGroup", 0x01,
                    [](DialLists& l) {
                        // Group 1 removed by number, so Group(l, n) lookups are not used after
                        // this.
                        std::erase_if(l.m_vecGroupDial, [](const CGroupDialEntry& e) { return e.m_nNumber == 1; });
                        // The generic file marks this slot "DHD06,NA,".
                        Slot(l, 6) = {6, 0, 1};
                    },
                    "slot06", "group01", "DHD06,NA,"},
        NotKeptCase{"lastSlotOfAMissingGroup", 0x800,
                    [](DialLists& l) {
                        std::erase_if(l.m_vecGroupDial, [](const CGroupDialEntry& e) { return e.m_nNumber == 1; });
                        // The last slot, so no AB line follows the one that is lost.
                        Slot(l, 20) = {20, 0, 1};
                    },
                    "slot20", "group01", nullptr},

        // Destinations the import leaves out or changes.
        NotKeptCase{"portZero", 0x800, [](DialLists& l) { Destination(l, 221).m_nPort = 0; }, "dial221", "", "\"scans/0,a\",1,0,"},
        NotKeptCase{"portZeroGeneric", 0x01, [](DialLists& l) { Destination(l, 221).m_nPort = 0; }, "dial221", "", "scans/0,a\u0007,on,0,"},
        NotKeptCase{"lineFeedInFtpAddress", 0x800, [](DialLists& l) { Destination(l, 225).m_strAddress = QStringLiteral("ftp\nhost"); }, "dial225", "", "FTP,\"\",\"scans/4,a\""},
        NotKeptCase{"spaceInFtpAddress", 0x800, [](DialLists& l) { Destination(l, 225).m_strAddress = QStringLiteral("ftp host"); }, "dial225", "", "\"ftp host\""},
        NotKeptCase{"emptySmbAddress", 0x800, [](DialLists& l) { Destination(l, 222).m_strAddress.clear(); }, "dial222", "", nullptr},
        NotKeptCase{"lineFeedInDirectory", 0x800, [](DialLists& l) { Destination(l, 221).m_strDirectory = QStringLiteral("a\nb"); }, "dial221", "", "\"ftp-221.example.com\",\"\","},
        NotKeptCase{"loneSurrogateInDirectory", 0x800, [](DialLists& l) { Destination(l, 224).m_strDirectory = QString(QChar(0xD800)); }, "dial224", "", nullptr},
        NotKeptCase{"quoteInDirectory", 0x800, [](DialLists& l) { Destination(l, 225).m_strDirectory = QStringLiteral("a\"b"); }, "dial225", "", "\"a\"\"b\""},
        NotKeptCase{"carriageReturnInNotifyAddress", 0x01, [](DialLists& l) { Destination(l, 222).m_astrNotify[1] = QStringLiteral("a\rb"); }, "dial222", "", nullptr},
        NotKeptCase{"semicolonInNotifyAddress", 0x800, [](DialLists& l) { Destination(l, 222).m_astrNotify[1] = QStringLiteral("a;b@c"); }, "dial222", "", "\"a;b@c\""},
        NotKeptCase{"userOfANamedAccountUnusable", 0x800, [](DialLists& l) { Destination(l, 221).m_strUser = QStringLiteral("a<b"); }, "dial221", "", "\"a<b\""},
        NotKeptCase{"lineFeedInPassword", 0x800, [](DialLists& l) { Destination(l, 221).m_strPassword = QStringLiteral("p\nw"); }, "dial221", "", nullptr},
        NotKeptCase{"genericPasswordOutsideTheCodePage", 0x01, [](DialLists& l) { Destination(l, 221).m_strPassword = QStringLiteral("\u0416"); }, "dial221", "", nullptr},
        NotKeptCase{"genericPasswordRaisedToAComma", 0x01, [](DialLists& l) { Destination(l, 221).m_strPassword = QStringLiteral("\u00ac"); }, "dial221", "", nullptr},
        NotKeptCase{"quoteCharacterInGenericDirectory", 0x01, [](DialLists& l) { Destination(l, 222).m_strDirectory = QStringLiteral("\u0007"); }, "dial222", "", nullptr},
        NotKeptCase{"fineResolutionWhereNotOffered", 0x800, [](DialLists& l) { Destination(l, 225).m_nResolution = 2; }, "dial225", "", nullptr},
        NotKeptCase{"colourOutOfRange", 0x800, [](DialLists& l) { Destination(l, 221).m_nColor = 2; }, "dial221", "", nullptr},
        NotKeptCase{"resolutionOutOfRange", 0x01, [](DialLists& l) { Destination(l, 222).m_nResolution = 3; }, "dial222", "", nullptr},
        NotKeptCase{"modeOutOfRange", 0x800, [](DialLists& l) { Destination(l, 224).m_nMode = 3; }, "dial224", "", nullptr},
        NotKeptCase{"formatOutOfRange", 0x800, [](DialLists& l) { Destination(l, 225).m_nFormat = 9; }, "dial225", "", nullptr},
        NotKeptCase{"codingOutOfRange", 0x01, [](DialLists& l) { Destination(l, 221).m_nCoding = 3; }, "dial221", "", nullptr},
        NotKeptCase{"scanAreaOutOfRange", 0x800, [](DialLists& l) { Destination(l, 222).m_nScanArea = 6; }, "dial222", "", nullptr},

        // Groups the import changes or leaves out.
        NotKeptCase{"memberNotRegistered", 0x800,
                    [](DialLists& l) {
                        // Erased first; member 49 then names a number the lists no longer hold.
                        std::erase_if(l.m_vecSpeedDial, [](const CSpeedDialEntry& e) { return e.m_nNumber == 219; });
                        // The fiftieth member slot; the expected text shows 97 written before 219.
                        Group(l, 1).m_anMembers[49] = 219;
                    },
                    "group01", "dial219", ",97,219\n"},
        NotKeptCase{"memberNotRegisteredGeneric", 0x01,
                    [](DialLists& l) {
                        std::erase_if(l.m_vecSpeedDial, [](const CSpeedDialEntry& e) { return e.m_nNumber == 219; });
                        // In the generic layout members are written with a -SP suffix.
                        Group(l, 1).m_anMembers[49] = 219;
                    },
                    "group01", "dial219", "097-SP,219-SP\u0007"},
        NotKeptCase{"memberOfTheOtherKind", 0x800, [](DialLists& l) { Group(l, 2).m_anMembers[49] = 210; }, "group02", "", ",210\n"},
        NotKeptCase{"memberTwice", 0x800, [](DialLists& l) { Group(l, 4).m_anMembers[49] = Group(l, 4).m_anMembers[0]; }, "group04", "", nullptr},
        NotKeptCase{"memberBeyondTheSpeedDials", 0x800, [](DialLists& l) { Group(l, 5).m_anMembers[49] = 230; }, "group05", "", ",230\n"},
        NotKeptCase{"noMemberRegistered", 0x800,
                    [](DialLists& l) {
                        // Erasing 219 before the group edits is harmless, since Group lookups do
                        // not use the speed-dial vector.
                        std::erase_if(l.m_vecSpeedDial, [](const CSpeedDialEntry& e) { return e.m_nNumber == 219; });
                        // Clears every member, so the single one set next is all the group has.
                        std::fill(Group(l, 5).m_anMembers, Group(l, 5).m_anMembers + kGroupMaxMembers, 0);
                        // The group's only member is unregistered, so the import drops the whole
                        // group; the file still holds it as "...,Fax,219".
                        Group(l, 5).m_anMembers[0] = 219;
                    },
                    "group05", "dial219", "GRP05,\",8\"\"\",Fax,219\n"},
        // A group the device sent without members: the window shows it by its name, the file
        // cannot hold it, and a slot naming it goes with it.
        NotKeptCase{"groupWithoutMembers", 0x800, [](DialLists& l) { std::fill_n(Group(l, 2).m_anMembers, kGroupMemberSlots, 0); }, "group02", "", "GRP02,\n"},
        NotKeptCase{"slotOfAGroupWithoutMembers", 0x800, [](DialLists& l) { std::fill_n(Group(l, 3).m_anMembers, kGroupMemberSlots, 0); }, "group03,slot03", "", nullptr},
        NotKeptCase{"slotOfAGroupWithoutMembersGeneric", 0x01, [](DialLists& l) { std::fill_n(Group(l, 3).m_anMembers, kGroupMemberSlots, 0); }, "group03,slot03", "", "DHD03,NA,"},
        NotKeptCase{"quoteCharacterInGenericGroupName", 0x01, [](DialLists& l) { SetDialFieldText(Group(l, 2).m_szName, kDialNameSize, QStringLiteral("\u0007")); }, "group02", "", "OTD02,Group,,"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
