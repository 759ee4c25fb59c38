// Full dial lists through the CSV file and back, in both layouts: the file written again from
// what was read is byte for byte the first, and the entries are those that were written
// (except what a layout does not hold).
#include <gtest/gtest.h>

#include <QFile>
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

struct RoundTripCase {
    const char* layout;
    std::uint32_t variantMask;
    bool named;
};

class DialCsvRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {
protected:
    void SetUp() override { SetPackedDateForTest(kCsvTestDate); }
    void TearDown() override { SetPackedDateForTest(0); }
};

TEST_P(DialCsvRoundTripTest, FullListsExportImportAndExportAgainByteForByte)
{
    const RoundTripCase& c = GetParam();
    DialLists original = FullDialLists(c.named);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lists.csv"));

    CDialCsvFile exporter(original, c.variantMask);
    ASSERT_EQ(exporter.Execute(path, DIAL_CSV_EXPORT), QNK_OK);
    const QByteArray first = ReadWholeFile(path);
    ASSERT_FALSE(first.isEmpty());

    DialLists imported;
    CDialCsvFile importer(imported, c.variantMask);
    ASSERT_EQ(importer.Execute(path, DIAL_CSV_IMPORT), QNK_OK);
    ASSERT_EQ(imported.m_vecSpeedDial.size(), 220u);
    ASSERT_EQ(imported.m_vecServerDest.size(), 30u);
    ASSERT_EQ(imported.m_vecGroupDial.size(), 20u);
    ASSERT_EQ(imported.m_vecFavorite.size(), 20u);
    ExpectSameLists(original, imported, c.named ? NotHeldByNamedLayout() : NotHeldByGenericLayout());

    const QString again = dir.filePath(QStringLiteral("again.csv"));
    CDialCsvFile reexporter(imported, c.variantMask);
    ASSERT_EQ(reexporter.Execute(again, DIAL_CSV_EXPORT), QNK_OK);
    EXPECT_EQ(ReadWholeFile(again), first);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DialCsvRoundTripTest,
                         ::testing::Values(RoundTripCase{"named0x800", 0x800, true},
                                           RoundTripCase{"named0x1800", 0x1800, true},
                                           RoundTripCase{"generic", 0x01, false}),
                         [](const auto& info) { return std::string(info.param.layout); });

TEST(DialCsvRoundTrip, EveryImportedEntryCarriesTodaysDate)
{
    DialLists lists = FullDialLists(true);
    QByteArray bytes;
    ASSERT_EQ(CDialCsvFile(lists, 0x800).FileBytes(bytes), QNK_OK);
    const std::uint16_t today = PackDate(2027, 3, 4);
    SetPackedDateForTest(today);
    DialLists imported;
    ASSERT_EQ(CDialCsvFile(imported, 0x800).ReadBytes(bytes), QNK_OK);
    SetPackedDateForTest(0);
    for (const CSpeedDialEntry& e : imported.m_vecSpeedDial)
        EXPECT_EQ(e.m_wDate, today);
    for (const CServerDestEntry& e : imported.m_vecServerDest)
        EXPECT_EQ(e.m_nDate, today);
    for (const CGroupDialEntry& e : imported.m_vecGroupDial)
        EXPECT_EQ(e.m_wDate, today);
}

// ---- every device character, many generated lists --------------------------------------------

class DialCsvDeviceCharacterRoundTrip : public DialCsvRoundTripTest {};

TEST_P(DialCsvDeviceCharacterRoundTrip, GeneratedListsReadBackToTheSameListsAndTheSameFile)
{
    const RoundTripCase& c = GetParam();
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        DeviceCharLists generated = DeviceCharListMaker(c.named, seed).Make();
        // The lists hold what they claim to: every pool whole in its kind of field.
        const auto held = HeldCharacters(generated.lists);
        for (const auto& [kind, pool] : generated.pools) {
            for (const char16_t ch : pool)
                ASSERT_TRUE(held.count(kind) && held.at(kind).count(ch))
                    << "kind " << static_cast<int>(kind) << " lacks U+" << std::hex << int(ch);
        }

        CDialCsvFile exporter(generated.lists, c.variantMask);
        QByteArray bytes;
        ASSERT_EQ(exporter.FileBytes(bytes), QNK_OK) << exporter.RefusedEntry().toStdString();
        DialLists imported;
        ASSERT_EQ(CDialCsvFile(imported, c.variantMask).ReadBytes(bytes), QNK_OK);
        ExpectSameLists(generated.lists, imported, c.named ? NotHeldByNamedLayout() : NotHeldByGenericLayout());
        QByteArray again;
        ASSERT_EQ(CDialCsvFile(imported, c.variantMask).FileBytes(again), QNK_OK);
        EXPECT_EQ(again, bytes);
    }
}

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
    const char name[] = {'B', '\xaf', '\x01', '\xd3', '\xff', 0};  // bytes without a row
    std::memcpy(mail.m_szName, name, sizeof name);
    const char address[] = {'m', '\xfc', 'l', 'l', 'e', 'r', '@', 'x', '\xb8', '.', 'd', 'e', 0};
    std::memcpy(mail.m_szAddress, address, sizeof address);
    downloaded.m_vecSpeedDial.push_back(mail);
    CGroupDialEntry group;  // its only member is the address
    group.m_nNumber = 3;
    group.m_nKind = 1;
    group.m_anMembers[0] = 4;
    SetDialFieldText(group.m_szName, kDialNameSize, QStringLiteral("G"));
    downloaded.m_vecGroupDial.push_back(group);
    downloaded.m_vecFavorite = {CFavoriteEntry{1, 1, 4}, CFavoriteEntry{2, 0, 3}};

    for (const std::uint32_t mask : {0x800u, 0x01u}) {
        SCOPED_TRACE(testing::Message() << "mask " << mask);
        QByteArray bytes;
        ASSERT_EQ(CDialCsvFile(downloaded, mask).FileBytes(bytes), QNK_OK);
        DialLists imported;
        ASSERT_EQ(CDialCsvFile(imported, mask).ReadBytes(bytes), QNK_OK);
        ASSERT_EQ(imported.m_vecSpeedDial.size(), 1u);
        EXPECT_STREQ(imported.m_vecSpeedDial[0].m_szName, name);
        EXPECT_STREQ(imported.m_vecSpeedDial[0].m_szAddress, address);
        ASSERT_EQ(imported.m_vecGroupDial.size(), 1u);
        EXPECT_EQ(imported.m_vecGroupDial[0].m_anMembers[0], 4);
        ASSERT_EQ(imported.m_vecFavorite.size(), 2u);
        EXPECT_EQ(imported.m_vecFavorite[0].m_nNumber, 4);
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
    lists.m_vecFavorite = {CFavoriteEntry{1, 1, 221}, CFavoriteEntry{2, 1, 250}, CFavoriteEntry{4, 1, 7},
                           CFavoriteEntry{5, 0, 2}, CFavoriteEntry{6, 1, 235}};
    for (const std::uint32_t mask : {0x800u, 0x01u}) {
        SCOPED_TRACE(testing::Message() << "mask " << mask);
        DialLists source = mask == 0x01u ? FullDialLists(false) : lists;
        source.m_vecFavorite = lists.m_vecFavorite;
        QByteArray bytes;
        ASSERT_EQ(CDialCsvFile(source, mask).FileBytes(bytes), QNK_OK);
        DialLists imported;
        ASSERT_EQ(CDialCsvFile(imported, mask).ReadBytes(bytes), QNK_OK);
        ASSERT_EQ(imported.m_vecFavorite.size(), 5u);
        const int namedSlots[] = {1, 2, 3, 4, 5};  // the named layout closes the gap
        const int genericSlots[] = {1, 2, 4, 5, 6};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(imported.m_vecFavorite[i].m_nSlot, mask == 0x01u ? genericSlots[i] : namedSlots[i]) << i;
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
        smb->m_strDirectory = QStringLiteral("FINANCE\\SCANS\\2024");
        QByteArray bytes;
        ASSERT_EQ(CDialCsvFile(source, mask).FileBytes(bytes), QNK_OK);
        DialLists imported;
        ASSERT_EQ(CDialCsvFile(imported, mask).ReadBytes(bytes), QNK_OK);
        const CServerDestEntry* back = FindEntryByNumber(imported.m_vecServerDest, smb->m_nNumber);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_strDirectory, QStringLiteral("FINANCE\\SCANS\\2024"));
    }
    SetPackedDateForTest(0);
}

// ---- entries a layout cannot hold: refused at export, the file left alone ----------------------

struct RefusedEntryCase {
    const char* what;
    std::uint32_t mask;
    void (*spoil)(DialLists&);
    const char* key;  // the entry the message names
};

class DialCsvRefusedEntry : public ::testing::TestWithParam<RefusedEntryCase> {};

TEST_P(DialCsvRefusedEntry, IsNamedAndNoFileIsWritten)
{
    const RefusedEntryCase& c = GetParam();
    DialLists lists = FullDialLists((c.mask & 0xff00) != 0);
    c.spoil(lists);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("old.csv"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old file\n");
    }
    CDialCsvFile job(lists, c.mask);
    EXPECT_EQ(job.Execute(path, DIAL_CSV_EXPORT), E_CSV_ENTRY_NOT_KEPT);
    EXPECT_EQ(job.RefusedEntry(), QString::fromLatin1(c.key));
    EXPECT_EQ(ReadWholeFile(path), QByteArray("old file\n"));
}

CSpeedDialEntry& SpeedDial(DialLists& lists, int number) { return lists.m_vecSpeedDial.at(static_cast<std::size_t>(number - 1)); }
CServerDestEntry& Destination(DialLists& lists, int number)
{
    return lists.m_vecServerDest.at(static_cast<std::size_t>(number - kServerDestFirstNumber));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DialCsvRefusedEntry,
    ::testing::Values(
        // Speed dial 3 is a fax entry, 4 an e-mail entry; 221 FTP, 222 SMB.
        RefusedEntryCase{"letterInFaxNumber", 0x800, [](DialLists& l) { SetDialFieldText(SpeedDial(l, 3).m_szAddress, kDialAddressSize, QStringLiteral("12a")); }, "SD003"},
        RefusedEntryCase{"telInFaxNumber", 0x800, [](DialLists& l) { std::strcpy(SpeedDial(l, 3).m_szAddress, "TEL"); }, "SD003"},
        RefusedEntryCase{"quoteInMailAddress", 0x01, [](DialLists& l) { std::strcpy(SpeedDial(l, 4).m_szAddress, "a\"b@c"); }, "SPD004"},
        RefusedEntryCase{"emptyAddress", 0x800, [](DialLists& l) { SpeedDial(l, 4).m_szAddress[0] = 0; }, "SD004"},
        RefusedEntryCase{"batchHourOutOfRange", 0x800, [](DialLists& l) { SpeedDial(l, 1).m_nBatchHour = 24; }, "SD001"},
        RefusedEntryCase{"lowerCaseSmbAddress", 0x800, [](DialLists& l) { Destination(l, 222).m_strAddress = QStringLiteral("server"); }, "SD222"},
        RefusedEntryCase{"portZero", 0x800, [](DialLists& l) { Destination(l, 221).m_nPort = 0; }, "SD221"},
        RefusedEntryCase{"fineResolutionWhereNotOffered", 0x800, [](DialLists& l) { Destination(l, 223).m_nResolution = 2; }, "SD223"},
        RefusedEntryCase{"lineFeedInDirectory", 0x800, [](DialLists& l) { Destination(l, 221).m_strDirectory = QStringLiteral("a\nb"); }, "SD221"},
        RefusedEntryCase{"quoteCharacterInGenericName", 0x01, [](DialLists& l) { SetDialFieldText(SpeedDial(l, 5).m_szName, kDialNameSize, QStringLiteral("a\u0007b")); }, "SPD005"},
        RefusedEntryCase{"quoteCharacterInGenericGroupName", 0x01, [](DialLists& l) { SetDialFieldText(l.m_vecGroupDial.at(1).m_szName, kDialNameSize, QStringLiteral("\u0007")); }, "OTD02"},
        RefusedEntryCase{"genericPasswordOutsideTheCodePage", 0x01, [](DialLists& l) { Destination(l, 223).m_strPassword = QStringLiteral("\u0416"); }, "SPD223"},
        RefusedEntryCase{"genericPasswordRaisedToAComma", 0x01, [](DialLists& l) { Destination(l, 223).m_strPassword = QStringLiteral("\u00ac"); }, "SPD223"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
