// Full dial lists through the CSV file and back, in both layouts: the file written again from
// what was read is byte for byte the first, and the entries are those that were written
// (except what a layout does not hold).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "dial/dial_csv_file.h"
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

}  // namespace
