// The generic layout: the lines its writers make, its reader as their inverse, and the files
// its key check refuses.
#include <gtest/gtest.h>

#include <QStringList>

#include "dial/dial_csv_file.h"
#include "dial_csv_full_lists.h"
#include "dial_csv_test_util.h"

using namespace qnk::test;

namespace {

constexpr std::uint32_t kGenericMask = 0x01;

QList<QByteArray> WrittenLines(DialLists lists)
{
    QByteArray bytes;
    EXPECT_EQ(CDialCsvFile(lists, kGenericMask).FileBytes(bytes), QNK_OK);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith(",\r")) << line.constData();
        line.chop(1);
    }
    return lines;
}

// Index of a key's line in a generic file.
int Line(const char* prefix, int number)
{
    if (prefix[0] == 'O')
        return number - 1;
    if (prefix[0] == 'S')
        return 20 + number - 1;
    return 270 + number - 1;
}

CSpeedDialEntry Entry(int number, int kind, const char* name, const char* address)
{
    CSpeedDialEntry e;
    e.m_nNumber = number;
    e.m_nKind = kind;
    SetDialFieldText(e.m_szName, kDialNameSize, QString::fromUtf8(name));
    SetDialFieldText(e.m_szAddress, kDialAddressSize, QString::fromUtf8(address));
    return e;
}

CServerDestEntry Dest(int number, int protocol)
{
    CServerDestEntry e;
    e.m_nNumber = number;
    e.m_nProtocol = protocol;
    e.m_nPort = 21;
    e.m_nResolution = 1;
    e.m_nMode = 2;
    e.m_nFormat = 1;
    e.m_nScanArea = 4;
    return e;
}

TEST(DialCsvGenericWriter, EmptyListsGiveEveryKeyWithNA)
{
    const QList<QByteArray> lines = WrittenLines(DialLists());
    ASSERT_EQ(lines.size(), 290);
    EXPECT_EQ(lines[0], "OTD01,NA,");
    EXPECT_EQ(lines[20], "SPD001,NA,");
    EXPECT_EQ(lines[269], "SPD250,NA,");
    EXPECT_EQ(lines[289], "DHD20,NA,");
}

TEST(DialCsvGenericWriter, LinesOfEachKind)
{
    DialLists lists;
    CSpeedDialEntry desk = Entry(1, 0, "Harbour Desk", "0451234567");
    desk.m_nSpeed = 3;
    CSpeedDialEntry night = Entry(2, 0, "Night Line", "0459876543");
    night.m_nSpeed = 1;
    night.m_nBatchHour = 23;
    night.m_nBatchMinute = 5;
    lists.m_vecSpeedDial = {desk, night, Entry(3, 1, "Accounts", "acc@example.com"), Entry(5, 0, "A,B", "1"),
                            Entry(6, 0, "A\"B", "2")};
    CServerDestEntry smb = Dest(221, 1);
    SetDialFieldText(smb.m_szName, kDialNameSize, QStringLiteral("Scan Share"));
    smb.m_strAddress = QStringLiteral("SERVER01");
    smb.m_strDirectory = QStringLiteral("SCANS");
    smb.m_nColor = 1;
    CServerDestEntry ftp = Dest(222, 0);
    SetDialFieldText(ftp.m_szName, kDialNameSize, QStringLiteral("Upload Host"));
    ftp.m_strAddress = QStringLiteral("SERVER02");
    ftp.m_strDirectory = QStringLiteral("IN");
    ftp.m_bProxy = 1;
    ftp.m_nPort = 2121;
    ftp.m_bPassive = 1;  // not in this layout
    CServerDestEntry named = Dest(223, 0);
    named.m_strAddress = QStringLiteral("h");
    named.m_nAccount = 1;
    named.m_strUser = QStringLiteral("u,1");
    named.m_strPassword = QStringLiteral("Ab1");
    lists.m_vecServerDest = {smb, ftp, named};
    CGroupDialEntry group;
    group.m_nNumber = 1;
    SetDialFieldText(group.m_szName, kDialNameSize, QStringLiteral("Branches"));
    group.m_anMembers[0] = 1;
    group.m_anMembers[1] = 2;
    CGroupDialEntry empty;
    empty.m_nNumber = 2;
    lists.m_vecGroupDial = {group, empty};
    lists.m_vecFavorite = {{1, 1, 1}, {2, 0, 1}, {4, 1, 4}, {7, 1, 222}, {8, 0, 2}};

    const QList<QByteArray> lines = WrittenLines(lists);
    EXPECT_EQ(lines[Line("O", 1)], "OTD01,Group,Branches,\a001-SP,002-SP\a,");
    EXPECT_EQ(lines[Line("O", 2)], "OTD02,NA,");
    EXPECT_EQ(lines[Line("S", 1)], "SPD001,Fax,Harbour Desk,0451234567,33.6K,,,");
    EXPECT_EQ(lines[Line("S", 2)], "SPD002,Fax,Night Line,0459876543,9.6K,23,5,");
    EXPECT_EQ(lines[Line("S", 3)], "SPD003,E-mail,Accounts,acc@example.com,");
    EXPECT_EQ(lines[Line("S", 5)], "SPD005,Fax,\aA,B\a,1,,,,");
    EXPECT_EQ(lines[Line("S", 6)], "SPD006,Fax,A\"B,2,,,,");
    EXPECT_EQ(lines[Line("S", 221)], "SPD221,SMB,Scan Share,SERVER01,SCANS,0,1,1,2,1,0,4,off,,,,,,,,,,,0,,,");
    EXPECT_EQ(lines[Line("S", 222)], "SPD222,FTP,Upload Host,SERVER02,IN,on,2121,0,0,1,2,1,0,4,off,,,,,,,,,,,0,,,");
    // A named user's password: each byte raised by the offset, raw.
    EXPECT_EQ(lines[Line("S", 223)],
              QByteArray("SPD223,FTP,,h,,off,21,0,0,1,2,1,0,4,off,,,,,,,,,,,1,\au,1\a,") + "\xc1\xe2\xb1" + ",");
    EXPECT_EQ(lines[Line("D", 1)], "DHD01,SPEED,1,");
    EXPECT_EQ(lines[Line("D", 2)], "DHD02,GROUP,1,");
    EXPECT_EQ(lines[Line("D", 3)], "DHD03,NA,");
    EXPECT_EQ(lines[Line("D", 4)], "DHD04,NA,");  // no speed dial 4
    EXPECT_EQ(lines[Line("D", 7)], "DHD07,SPEED,222,");
    EXPECT_EQ(lines[Line("D", 8)], "DHD08,NA,");  // a group without members
}

TEST(DialCsvGenericReader, ReadsBackWhatTheLayoutHolds)
{
    SetPackedDateForTest(kCsvTestDate);
    DialLists original = FullDialLists(false);
    QByteArray bytes;
    ASSERT_EQ(CDialCsvFile(original, kGenericMask).FileBytes(bytes), QNK_OK);
    DialLists imported;
    ASSERT_EQ(CDialCsvFile(imported, kGenericMask).ReadBytes(bytes), QNK_OK);
    ExpectSameLists(original, imported, NotHeldByGenericLayout());
    // Not in the file: the passive mode of an FTP destination.
    bool anyPassive = false;
    for (const CServerDestEntry& e : original.m_vecServerDest)
        anyPassive = anyPassive || e.m_bPassive != 0;
    EXPECT_TRUE(anyPassive);
    for (const CServerDestEntry& e : imported.m_vecServerDest)
        EXPECT_EQ(e.m_bPassive, 0) << e.m_nNumber;
    // The group kind comes from the members.
    EXPECT_EQ(imported.m_vecGroupDial.front().m_nKind, 0);
    EXPECT_EQ(imported.m_vecGroupDial.back().m_nKind, 1);
    SetPackedDateForTest(0);
}

TEST(DialCsvGenericReader, GroupsKeepTheMembersOfTheirFirstMembersKind)
{
    DialLists lists;
    lists.m_vecSpeedDial = {Entry(1, 1, "m", "m@x"), Entry(2, 0, "f", "2"), Entry(3, 1, "n", "n@x")};
    CGroupDialEntry group;
    group.m_nNumber = 1;
    group.m_nKind = 1;
    group.m_anMembers[0] = 1;
    group.m_anMembers[1] = 3;
    lists.m_vecGroupDial = {group};
    QByteArray bytes;
    ASSERT_EQ(CDialCsvFile(lists, kGenericMask).FileBytes(bytes), QNK_OK);
    // A file edited by hand: a fax entry among the e-mail members.
    ASSERT_TRUE(bytes.contains("\a001-SP,003-SP\a"));
    bytes.replace("\a001-SP,003-SP\a", "\a001-SP,002-SP,003-SP\a");
    DialLists imported;
    ASSERT_EQ(CDialCsvFile(imported, kGenericMask).ReadBytes(bytes), QNK_OK);
    ASSERT_EQ(imported.m_vecGroupDial.size(), 1u);
    EXPECT_EQ(imported.m_vecGroupDial[0].m_nKind, 1);
    EXPECT_EQ(imported.m_vecGroupDial[0].MemberCount(), 2);
    EXPECT_EQ(imported.m_vecGroupDial[0].m_anMembers[1], 3);
}

QByteArray EmptyGenericFile()
{
    DialLists none;
    QByteArray bytes;
    CDialCsvFile(none, kGenericMask).FileBytes(bytes);
    return bytes;
}

TEST(DialCsvGenericReader, AnAllEmptyFileGivesEmptyListsAndLinesAfterDhd20AreNotRead)
{
    DialLists lists = FullDialLists(false);
    ASSERT_EQ(CDialCsvFile(lists, kGenericMask).ReadBytes(EmptyGenericFile() + "no comma\r\n"), QNK_OK);
    EXPECT_TRUE(lists.m_vecSpeedDial.empty());
    EXPECT_TRUE(lists.m_vecFavorite.empty());
}

struct RefusedGenericCase {
    const char* what;
    QByteArray (*bytes)();
};

class DialCsvGenericRefusedFile : public ::testing::TestWithParam<RefusedGenericCase> {};

TEST_P(DialCsvGenericRefusedFile, IsRefusedAndTheListsStayAsTheyWere)
{
    SetPackedDateForTest(kCsvTestDate);
    DialLists lists = FullDialLists(false);
    const DialLists before = lists;
    EXPECT_EQ(CDialCsvFile(lists, kGenericMask).ReadBytes(GetParam().bytes()), E_READ_FILE);
    ExpectSameLists(before, lists, {});
    SetPackedDateForTest(0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DialCsvGenericRefusedFile,
    ::testing::Values(
        RefusedGenericCase{"empty", [] { return QByteArray(); }},
        RefusedGenericCase{"withoutDhd20", [] { return EmptyGenericFile().chopped(sizeof("DHD20,NA,\r\n") - 1); }},
        RefusedGenericCase{"headerFirst", [] { return "No,Name,Type,Address,Speed\r\n" + EmptyGenericFile(); }},
        RefusedGenericCase{"lineWithoutComma",
                           [] { return EmptyGenericFile().replace("SPD100,NA,\r\n", "SPD100\r\n"); }},
        RefusedGenericCase{"keyRepeated", [] { return EmptyGenericFile().replace("SPD101,", "SPD100,"); }},
        RefusedGenericCase{"namedLayout",
                           [] {
                               DialLists lists = FullDialLists(true);
                               QByteArray bytes;
                               CDialCsvFile(lists, 0x800).FileBytes(bytes);
                               return bytes;
                           }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
