// The named-variant layout: the lines its writer makes, how its reader reads each kind of line,
// and the files it refuses (with the lists left as they were).
#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "dial/dial_csv_file.h"
#include "dial_csv_full_lists.h"
#include "dial_csv_test_util.h"

using namespace qnk::test;

namespace {

// Mask that Read and WrittenLines pass when a test gives none; the writer tests below show it
// yields 250 SD lines, 20 GRP lines and AB lines after them.
constexpr std::uint32_t kNamedMask = 0x800;

// A file of every key with nothing behind it, the given lines in place of their keys' and the
// address-book lines after them.
QByteArray NamedFile(const std::map<QString, QString>& lines, const QStringList& addressBook = {})
{
    // The header goes first, as the writer makes it, although the reader also takes files without
    // one (see AcceptedShapesOfFile).
    QStringList out = {QStringLiteral("No,Name,Type,Address,Speed")};
    // Gives the caller's line for a key, or the bare key plus a comma (for example "SD004,"),
    // which is exactly what the writer emits for an empty number.
    const auto line = [&lines](const QString& key) {
        const auto it = lines.find(key);
        return it == lines.end() ? key + QLatin1Char(',') : it->second;
    };
    // Keys run in order, zero-padded to three digits (n = 7 gives "SD007"); the reader refuses a
    // key out of order, so this order is required.
    for (int n = 1; n <= 250; ++n)
        out << line(QStringLiteral("SD%1").arg(n, 3, 10, QLatin1Char('0')));
    // Group keys follow all 250 speed-dial keys, and the address book must come after them: a file
    // whose AB lines follow SD250 directly is refused.
    for (int n = 1; n <= 20; ++n)
        out << line(QStringLiteral("GRP%1").arg(n, 2, 10, QLatin1Char('0')));
    // Address-book lines are added as given, unchecked; callers supply AB keys in rising order
    // unless a test wants a refusal.
    out << addressBook;
    // Every line, including the last, ends with a line feed, so the file has the same shape as the
    // writer's output.
    return (out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Uses EXPECT rather than ASSERT, so a refused file is reported here and the caller then checks
// whatever the lists hold.
DialLists Read(const QByteArray& bytes, std::uint32_t mask = kNamedMask)
{
    // A fresh DialLists for each call, so the counts the tests check come from this file alone.
    DialLists lists;
    EXPECT_EQ(CDialCsvFile(lists, mask).ReadBytes(bytes), QNK_OK);
    return lists;
}

// Takes the lists by value, so the caller's lists stay as they were; splitting on LF leaves an
// empty last element because the file ends in a line feed.
QStringList WrittenLines(DialLists lists, std::uint32_t mask = kNamedMask)
{
    QByteArray bytes;
    // A failing FileBytes is reported but the split still runs, on whatever bytes were produced.
    EXPECT_EQ(CDialCsvFile(lists, mask).FileBytes(bytes), QNK_OK);
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'));
}

// An hour or minute of -1 means no batch time: LinesOfEachKind shows speed 3 written as 33.6K, 2
// as 14.4K, 1 as 9.6K and 0 as an empty field, with a batch time such as 23 and 5 written as
// "23:05".
CSpeedDialEntry Fax(int number, const char* name, const char* address, int speed, int hour = -1, int minute = -1)
{
    CSpeedDialEntry e;
    e.m_nNumber = number;
    e.m_nSpeed = speed;
    e.m_nBatchHour = hour;
    e.m_nBatchMinute = minute;
    // Name and address are stored as text in the entry's fixed-size char fields, limited by
    // kDialNameSize and kDialAddressSize.
    SetDialFieldText(e.m_szName, kDialNameSize, QString::fromUtf8(name));
    SetDialFieldText(e.m_szAddress, kDialAddressSize, QString::fromUtf8(address));
    return e;
}

// Kind 1 is what the writer calls Mail; speed 0 and the -1 batch time inherited from Fax give
// nothing after the address.
CSpeedDialEntry Mail(int number, const char* name, const char* address)
{
    CSpeedDialEntry e = Fax(number, name, address, 0);
    e.m_nKind = 1;
    return e;
}

CServerDestEntry Dest(int number, int protocol, const char* name, const char* address, const char* directory)
{
    CServerDestEntry e;
    e.m_nNumber = number;
    e.m_nProtocol = protocol;
    SetDialFieldText(e.m_szName, kDialNameSize, QString::fromUtf8(name));
    e.m_strAddress = QString::fromUtf8(address);
    e.m_strDirectory = QString::fromUtf8(directory);
    e.m_nPort = 21;
    e.m_nResolution = 1;
    e.m_nMode = 2;
    e.m_nFormat = 1;
    e.m_nScanArea = 4;
    return e;
}

// Members are copied in the order given; slots after them keep what the entry's constructor set,
// and MemberCount is what the reader tests check.
CGroupDialEntry Group(int number, int kind, const char* name, std::initializer_list<int> members)
{
    CGroupDialEntry e;
    e.m_nNumber = number;
    e.m_nKind = kind;
    SetDialFieldText(e.m_szName, kDialNameSize, QString::fromUtf8(name));
    int i = 0;
    for (int m : members)
        e.m_anMembers[i++] = m;
    return e;
}

// ---- writer ----------------------------------------------------------------------------------

TEST(DialCsvNamedWriter, EmptyListsGiveTheHeaderAndEveryKeyWithNothingBehindIt)
{
    // An empty DialLists still produces every key, because the layout has one line per number
    // whether or not an entry exists.
    const QStringList lines = WrittenLines(DialLists());
    // 1 header + 250 speed-dial keys + 20 group keys + the empty text after the final line feed =
    // 272.
    ASSERT_EQ(lines.size(), 1 + 250 + 20 + 1);  // the last "line" is what follows the final LF
    EXPECT_EQ(lines.front(), QStringLiteral("No,Name,Type,Address,Speed"));
    EXPECT_EQ(lines[1], QStringLiteral("SD001,"));
    EXPECT_EQ(lines[250], QStringLiteral("SD250,"));
    EXPECT_EQ(lines[251], QStringLiteral("GRP01,"));
    EXPECT_EQ(lines[270], QStringLiteral("GRP20,"));
    EXPECT_EQ(lines.back(), QString());
}

TEST(DialCsvNamedWriter, LinesOfEachKind)
{
    DialLists lists;
    // Entry 5's name holds a quote, written doubled inside the quotes; entry 7's empty name is
    // still written as a quoted empty field.
    lists.m_vecSpeedDial = {Fax(1, "Harbour Desk", "0451234567", 3), Fax(2, "Night Line", "0459876543", 1, 23, 5),
                            Mail(3, "Accounts", "acc@example.com"), Fax(5, "A\"B", "1", 0, 7, 5), Fax(7, "", "2", 2)};
    // Account 0 is anonymous: the user and password here are left out and written as empty quoted
    // fields.
    CServerDestEntry smb = Dest(221, 1, "Scan Share", "SERVER01", "SCANS");
    smb.m_nColor = 1;
    smb.m_nCoding = 0;
    smb.m_strUser = QStringLiteral("kept");  // account 0: not written
    smb.m_strPassword = QStringLiteral("kept");
    // Proxy 1, port 2121 and passive 1 appear as "1,2121,1,0" right after the directory field,
    // where the SMB line has "0,0,0,0".
    CServerDestEntry ftp = Dest(222, 0, "Upload Host", "SERVER02", "IN");
    ftp.m_bProxy = 1;
    ftp.m_nPort = 2121;
    ftp.m_bPassive = 1;
    ftp.m_nResolution = 1;
    ftp.m_nColor = 0;
    // Account 1 makes the writer emit user and password; the comma in the password stays inside
    // its quotes.
    CServerDestEntry named = Dest(223, 0, "N", "h", "");
    named.m_nAccount = 1;
    named.m_strUser = QStringLiteral("u1");
    named.m_strPassword = QStringLiteral("p,w");
    lists.m_vecServerDest = {smb, ftp, named};
    lists.m_vecGroupDial = {Group(1, 0, "Branches", {1, 2, 7}), Group(2, 0, "Empty", {})};
    // Slots 3 and 9 only; slot 5 names the group without members.
    lists.m_vecFavorite = {{3, 1, 1}, {5, 0, 2}, {9, 0, 1}, {9, 1, 3}};

    // Slot 5 names group 2, which has no members, and slot 9 appears twice, so only two AB lines
    // should follow the groups.
    const QStringList lines = WrittenLines(lists);
    // Without a batch time the fax line ends in two empty fields; with one (next line) it ends in
    // the time itself.
    EXPECT_EQ(lines[1], QStringLiteral("SD001,\"Harbour Desk\",Fax,\"TEL0451234567\",33.6K,,"));
    EXPECT_EQ(lines[2], QStringLiteral("SD002,\"Night Line\",Fax,\"TEL0459876543\",9.6K,23:05"));
    EXPECT_EQ(lines[3], QStringLiteral("SD003,\"Accounts\",Mail,\"acc@example.com\""));
    EXPECT_EQ(lines[4], QStringLiteral("SD004,"));
    // Speed 0 leaves the speed field empty while the batch time 7:05 is still written with
    // two-digit parts.
    EXPECT_EQ(lines[5], QStringLiteral("SD005,\"A\"\"B\",Fax,\"TEL1\",,07:05"));
    EXPECT_EQ(lines[7], QStringLiteral("SD007,\"\",Fax,\"TEL2\",14.4K,,"));
    // The last six numbers are colour, resolution, mode, format, coding and scan area as Dest and
    // the test set them: 1,1,2,1,0,4.
    EXPECT_EQ(lines[221],
              QStringLiteral("SD221,\"Scan Share\",SMB,\"SERVER01\",\"SCANS\",0,0,0,0,\"\",\"\",\"\",\"\",\"\","
                             "\"\",\"\",\"\",\"\",\"\",0,\"\",\"\",1,1,2,1,0,4"));
    EXPECT_EQ(lines[222], QStringLiteral("SD222,\"Upload Host\",FTP,\"SERVER02\",\"IN\",1,2121,1,0,\"\",\"\",\"\",\"\","
                                         "\"\",\"\",\"\",\"\",\"\",\"\",0,\"\",\"\",0,1,2,1,0,4"));
    // Only the account part is checked: account 1, then the quoted user and password.
    EXPECT_TRUE(lines[223].contains(QStringLiteral(",1,\"u1\",\"p,w\",")));
    EXPECT_EQ(lines[251], QStringLiteral("GRP01,\"Branches\",Fax,1,2,7"));
    // A group without members is written as its bare key, like an empty number.
    EXPECT_EQ(lines[252], QStringLiteral("GRP02,"));
    // Address-book keys are renumbered from AB01 with no gaps: slot 3 becomes AB01 and refers to
    // SD001.
    EXPECT_EQ(lines[271], QStringLiteral("AB01,SD001"));
    EXPECT_EQ(lines[272], QStringLiteral("AB02,GRP01"));  // slot 9: the first favourite holding it
    // Nothing follows: slot 5's memberless group and the second favourite of slot 9 are not
    // written.
    EXPECT_EQ(lines[273], QString());
}

// The word depends on the mask's exact value, not on its bits: 0x1800 contains 0x800 yet gets
// E-mail.
TEST(DialCsvNamedWriter, TheEmailWordFollowsTheExactMask)
{
    DialLists lists;
    lists.m_vecSpeedDial = {Mail(1, "m", "a@b")};
    for (const std::uint32_t mask : {0x200u, 0x400u, 0x800u})
        EXPECT_EQ(WrittenLines(lists, mask)[1], QStringLiteral("SD001,\"m\",Mail,\"a@b\"")) << mask;
    for (const std::uint32_t mask : {0x100u, 0x1800u, 0x8000u})
        EXPECT_EQ(WrittenLines(lists, mask)[1], QStringLiteral("SD001,\"m\",E-mail,\"a@b\"")) << mask;
}

// ---- reader: one line at a time ----------------------------------------------------------------

struct SpeedDialLineCase {
    // The complete line put at key SD007.
    const char* line;
    // Whether the reader should keep an entry; when false the other fields are not checked.
    bool added;
    int kind;
    const char* name;
    const char* address;
    // The stored speed code (33.6K reads back as 3, 14.4K as 2, 9.6K as 1, anything else as 0).
    int speed;
    // Hour and minute of -1 mean the reader kept no batch time.
    int hour;
    int minute;
};

class DialCsvNamedSpeedDialLine : public ::testing::TestWithParam<SpeedDialLineCase> {};

TEST_P(DialCsvNamedSpeedDialLine, ReadsAsTheEditorWouldHaveMadeIt)
{
    const SpeedDialLineCase& c = GetParam();
    // Every other key stays empty, so at most one speed dial can come from this file.
    const DialLists lists = Read(NamedFile({{QStringLiteral("SD007"), QString::fromUtf8(c.line)}}));
    ASSERT_EQ(lists.m_vecSpeedDial.size(), c.added ? 1u : 0u);
    if (!c.added)
        return;
    const CSpeedDialEntry& e = lists.m_vecSpeedDial.front();
    // The number comes from the key: SD007 gives 7.
    EXPECT_EQ(e.m_nNumber, 7);
    EXPECT_EQ(e.m_nKind, c.kind);
    EXPECT_EQ(Name(e.m_szName), QString::fromUtf8(c.name));
    // The stored fax address drops the TEL prefix: "TEL123" is stored as "123".
    EXPECT_STREQ(e.m_szAddress, c.address);
    EXPECT_EQ(e.m_nSpeed, c.speed);
    EXPECT_EQ(e.m_nBatchHour, c.hour);
    EXPECT_EQ(e.m_nBatchMinute, c.minute);
}

// Cases to trace: "8:5" reads as 8 and 5; "24:00", an hour too large for an integer and "1:-5"
// keep the entry but drop the time; a lone "7" reads as 0:00; an unknown speed word gives 0; "TEL"
// alone or a letter in the number drops the entry; "mail" in lower case is not a type; a
// 21-character name is emptied while the entry stays; a line cut inside a quoted field loses that
// field and everything after it, which drops the entry unless only the batch time was cut.
INSTANTIATE_TEST_SUITE_P(
    Lines, DialCsvNamedSpeedDialLine,
    ::testing::Values(
        SpeedDialLineCase{"SD007,\"Branch\",Fax,\"TEL123\",33.6K,,", true, 0, "Branch", "123", 3, -1, -1},
        SpeedDialLineCase{"SD007,\"Branch\",Fax,\"TEL123\",33.6K,8:5", true, 0, "Branch", "123", 3, 8, 5},
        SpeedDialLineCase{"SD007,\"Branch\",Fax,\"TEL123\",14.4K,24:00", true, 0, "Branch", "123", 2, -1, -1},
        SpeedDialLineCase{"SD007,\"Branch\",Fax,\"TEL123\",9.6K,7", true, 0, "Branch", "123", 1, 0, 0},
        SpeedDialLineCase{"SD007,\"B\",Fax,\"TEL1\",fast,99999999999999999999:5", true, 0, "B", "1", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"B\",Fax,\"TEL1\",,1:-5", true, 0, "B", "1", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"B\",Fax,\"TEL\",,", false, 0, "", "", 0, -1, -1},     // no number left
        SpeedDialLineCase{"SD007,\"B\",Fax,\"TEL12a\",,", false, 0, "", "", 0, -1, -1},  // a letter in the number
        SpeedDialLineCase{"SD007,\"B\",Fax", false, 0, "", "", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"M\",Mail,\"a@b.c\"", true, 1, "M", "a@b.c", 0, -1, -1},
        // Either word, whichever variant wrote the file.
        SpeedDialLineCase{"SD007,\"M\",E-mail,\"a@b.c\"", true, 1, "M", "a@b.c", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"M\",mail,\"a@b.c\"", false, 0, "", "", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"M\",Mail,\"a<b\"", false, 0, "", "", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"M\",Mail,\"\"", false, 0, "", "", 0, -1, -1},
        // Names: quotes only at a field's start; a name that fails its checks is emptied.
        SpeedDialLineCase{"SD007,\"A,B\",Mail,\"a@b\"", true, 1, "A,B", "a@b", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"x,\"\"\"\",y\",Mail,\"a@b\"", true, 1, "x,\"\",y", "a@b", 0, -1, -1},
        SpeedDialLineCase{"SD007,A\"B,Mail,\"a@b\"", true, 1, "A\"B", "a@b", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"Ärger €\",Mail,\"a@b\"", true, 1, "Ärger €", "a@b", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"twenty-one characters\",Mail,\"a@b\"", true, 1, "", "a@b", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"\xe4\xb8\x80\",Mail,\"a@b\"", true, 1, "", "a@b", 0, -1, -1},
        // A line cut inside a quoted field: that field is not whole.
        SpeedDialLineCase{"SD007,\"Fax desk\",Fax,\"TEL9P045-1", false, 0, "", "", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"M\",Mail,\"acc@exa", false, 0, "", "", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"Fax d", false, 0, "", "", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"Desk, n", false, 0, "", "", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"B\",Fax,\"TEL1\",9.6K,\"07:0", true, 0, "B", "1", 1, -1, -1},
        // Device characters outside ASCII, in names and addresses (bytes without a row too).
        SpeedDialLineCase{"SD007,\"B\u00af\x01\",Mail,\"m\u00fcller@x.de\"", true, 1, "B\u00af\x01", "m\xfcller@x.de", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"B\",Fax,\"TEL12\u00b8\",,", true, 0, "B", "12\xb8", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"A\"\"B\"", false, 0, "", "", 0, -1, -1},
        SpeedDialLineCase{"SD007,\"A\",Mail,\"x\"\"y\"", false, 0, "", "", 0, -1, -1}));

// SplitCsvLine on its own, showing where fields start and end.
TEST(DialCsvNamedReader, AQuotedFieldMayBeTheLastOfItsLine)
{
    // A doubled quote inside quotes is one quote, and the closing quote may end the line.
    EXPECT_EQ(SplitCsvLine(u"\"A\"\"B\""), QStringList{QStringLiteral("A\"B")});
    // A trailing comma adds no empty field: three commas' worth of text yields two fields.
    EXPECT_EQ(SplitCsvLine(u"\"A,B\",x,"), (QStringList{QStringLiteral("A,B"), QStringLiteral("x")}));
    // Two commas give two empty fields: the empty text after the final comma is not counted.
    EXPECT_EQ(SplitCsvLine(u",,"), (QStringList{QString(), QString()}));
    // Without its closing quote a field is not whole: it is left out, and so is the rest.
    EXPECT_EQ(SplitCsvLine(u"\"a\",Fax,\"TEL9P045-1"), (QStringList{QStringLiteral("a"), QStringLiteral("Fax")}));
    // The first field is never closed, so nothing at all is returned.
    EXPECT_EQ(SplitCsvLine(u"\"a,b,c"), QStringList{});
    // The doubled quote counts as an escaped quote, which leaves the field open and the result
    // empty.
    EXPECT_EQ(SplitCsvLine(u"\"a\"\""), QStringList{});
}

// SMB paths are raised letter by letter in ASCII only: no letter outside it changes or grows.
TEST(DialCsvNamedReader, SmbAddressAndDirectoryAreRaisedInAsciiOnly)
{
    struct Case {
        const char* address;
        const char* directory;
        const char* storedAddress;
        const char* storedDirectory;
    };
    // Sharp s, a umlaut, dotless i and y with diaeresis stay as they are, while each ASCII letter
    // beside them is raised.
    const Case cases[] = {
        {"\\\\stra\u00dfe", "scans/\u00e4\u00df", "\\\\STRA\u00dfE", "SCANS/\u00e4\u00df"},
        {"srv-\u0131", "d\u00ff", "SRV-\u0131", "D\u00ff"},  // dotless i, y with diaeresis
        {"MiXeD.9", "a/B/c", "MIXED.9", "A/B/C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The fields between the four numbers and the account are written unquoted and empty; the
        // reader takes them as empty text.
        const QString line = QStringLiteral("SD230,\"S\",SMB,\"%1\",\"%2\",0,0,0,0,,,,,,,,,,,0,\"\",\"\",0,1,2,1,0,4")
                                 .arg(QString::fromUtf8(c.address), QString::fromUtf8(c.directory));
        // The SMB line goes at SD230, a number in the destination range, so it becomes a server
        // destination, not a speed dial.
        const DialLists lists = Read(NamedFile({{QStringLiteral("SD230"), line}}));
        ASSERT_EQ(lists.m_vecServerDest.size(), 1u);
        EXPECT_EQ(lists.m_vecServerDest[0].m_strAddress, QString::fromUtf8(c.storedAddress));
        EXPECT_EQ(lists.m_vecServerDest[0].m_strDirectory, QString::fromUtf8(c.storedDirectory));
    }
}

// what names the case; fields is everything after "SD230,"; the rest is what the stored
// destination should hold when added is true.
struct ServerLineCase {
    const char* what;
    std::uint32_t mask;
    const char* fields;  // after the key
    bool added;
    int port;
    int resolution;
    int account;
    const char* user;
    const char* password;
    const char* address;
};

class DialCsvNamedServerLine : public ::testing::TestWithParam<ServerLineCase> {};

TEST_P(DialCsvNamedServerLine, Reads)
{
    const ServerLineCase& c = GetParam();
    // Only the key is added here; each case supplies the whole field list after it.
    const QString line = QStringLiteral("SD230,") + QString::fromUtf8(c.fields);
    // Each case passes its own mask, since resolution reads differently under 0x800 and 0x100.
    const DialLists lists = Read(NamedFile({{QStringLiteral("SD230"), line}}), c.mask);
    ASSERT_EQ(lists.m_vecServerDest.size(), c.added ? 1u : 0u);
    if (!c.added)
        return;
    const CServerDestEntry& e = lists.m_vecServerDest.front();
    EXPECT_EQ(e.m_nNumber, 230);
    EXPECT_EQ(e.m_nPort, c.port);
    EXPECT_EQ(e.m_nResolution, c.resolution);
    EXPECT_EQ(e.m_nAccount, c.account);
    EXPECT_EQ(e.m_strUser, QString::fromUtf8(c.user));
    EXPECT_EQ(e.m_strPassword, QString::fromUtf8(c.password));
    EXPECT_EQ(e.m_strAddress, QString::fromUtf8(c.address));
}

// Ten quoted empty fields and a trailing comma, filling the gap between the four numbers after the
// directory and the account field.
#define DEST_TAIL ",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
// Traces: account 0 stores "Anonymous" and "varno" whatever user and password the file gives;
// resolution 2 reads as 1 under 0x800 but stays 2 under 0x100; a port of 0 or one too large for 32
// bits becomes 21; an SMB address is raised and a resolution of 9 reads as 1; an underscore in an
// FTP address or an unknown protocol word drops the line.
INSTANTIATE_TEST_SUITE_P(
    Lines, DialCsvNamedServerLine,
    ::testing::Values(
        // The editor's texts for an anonymous account, whatever the file holds.
        ServerLineCase{"anonymous", 0x800, "\"S\",FTP,\"h\",\"d\",0,2121,1,0" DEST_TAIL "0,\"x\",\"y\",0,1,2,1,0,4",
                       true, 2121, 1, 0, "Anonymous", "varno", "h"},
        ServerLineCase{"named", 0x800, "\"S\",FTP,\"h\",\"d\",0,21,1,0" DEST_TAIL "1,\"u\",\"p\",0,1,2,1,0,4", true, 21,
                       1, 1, "u", "p", "h"},
        ServerLineCase{"fine0x800", 0x800, "\"S\",FTP,\"h\",\"d\",0,21,1,0" DEST_TAIL "0,\"\",\"\",0,2,2,1,0,4", true,
                       21, 1, 0, "Anonymous", "varno", "h"},
        ServerLineCase{"fine0x100", 0x100, "\"S\",FTP,\"h\",\"d\",0,21,1,0" DEST_TAIL "0,\"\",\"\",0,2,2,1,0,4", true,
                       21, 2, 0, "Anonymous", "varno", "h"},
        ServerLineCase{"portZero", 0x800, "\"S\",FTP,\"h\",\"d\",0,0,1,0" DEST_TAIL "0,\"\",\"\",0,1,2,1,0,4", true, 21,
                       1, 0, "Anonymous", "varno", "h"},
        ServerLineCase{"portHuge", 0x800, "\"S\",FTP,\"h\",\"d\",0,4294968317,1,0" DEST_TAIL "0,\"\",\"\",0,1,2,1,0,4",
                       true, 21, 1, 0, "Anonymous", "varno", "h"},
        ServerLineCase{"smbCapitals", 0x800, "\"S\",SMB,\"srv\",\"d\",0,0,0,0" DEST_TAIL "0,\"\",\"\",0,9,2,1,0,4",
                       true, 21, 1, 0, "Anonymous", "varno", "SRV"},
        ServerLineCase{"ftpBadAddress", 0x800, "\"S\",FTP,\"h_h\",\"d\",0,21,0,0" DEST_TAIL "0,\"\",\"\",0,1,2,1,0,4",
                       false, 0, 0, 0, "", "", ""},
        ServerLineCase{"protocol", 0x800, "\"S\",HTTP,\"h\",\"d\",0,21,0,0" DEST_TAIL "0,\"\",\"\",0,1,2,1,0,4", false,
                       0, 0, 0, "", "", ""}),
    [](const auto& info) { return std::string(info.param.what); });
#undef DEST_TAIL

// Members 5,5,221,-3,6,3 reduce to 3 and 5: the repeat, the destination number, the negative
// number and the mail entry go, and the rest end up in rising order.
TEST(DialCsvNamedReader, GroupMembersDropRepeatsAndNumbersOutsideTheSpeedDials)
{
    std::map<QString, QString> lines = {{QStringLiteral("SD003"), QStringLiteral("SD003,\"a\",Fax,\"TEL3\",,")},
                                        {QStringLiteral("SD005"), QStringLiteral("SD005,\"b\",Fax,\"TEL5\",,")},
                                        {QStringLiteral("SD006"), QStringLiteral("SD006,\"c\",Mail,\"c@d\"")},
                                        {QStringLiteral("GRP01"), QStringLiteral("GRP01,\"G\",Fax,5,5,221,-3,6,3")}};
    // No address-book lines, so only the group's own member checks decide what is kept.
    const DialLists lists = Read(NamedFile(lines));
    ASSERT_EQ(lists.m_vecGroupDial.size(), 1u);
    const CGroupDialEntry& g = lists.m_vecGroupDial.front();
    EXPECT_EQ(g.MemberCount(), 2);  // 6 is an e-mail entry in a fax group
    EXPECT_EQ(g.m_anMembers[0], 3);
    EXPECT_EQ(g.m_anMembers[1], 5);
}

// Sixty registered fax numbers and a group naming all sixty: the reader stops at the fiftieth.
TEST(DialCsvNamedReader, AtMostFiftyMembersAreRead)
{
    std::map<QString, QString> lines;
    QString members;
    for (int n = 1; n <= 60; ++n) {
        const QString key = QStringLiteral("SD%1").arg(n, 3, 10, QLatin1Char('0'));
        lines[key] = key + QStringLiteral(",\"\",Fax,\"TEL1\",,");
        // Builds ",1,2,...,60" to be appended after the group's Fax type word.
        members += QLatin1Char(',') + QString::number(n);
    }
    lines[QStringLiteral("GRP04")] = QStringLiteral("GRP04,\"G\",Fax") + members;
    const DialLists lists = Read(NamedFile(lines));
    ASSERT_EQ(lists.m_vecGroupDial.size(), 1u);
    EXPECT_EQ(lists.m_vecGroupDial.front().MemberCount(), 50);
    // The last member kept is the fiftieth in file order, so reading stops at the limit rather
    // than dropping at random.
    EXPECT_EQ(lists.m_vecGroupDial.front().m_anMembers[49], 50);
}

TEST(DialCsvNamedReader, AGroupWithAnUnusableNameKeepsItsMembersAndItsSlot)
{
    // The group name's bytes fail the name checks; the group still has a registered fax member.
    std::map<QString, QString> lines = {{QStringLiteral("SD001"), QStringLiteral("SD001,\"a\",Fax,\"TEL1\",,")},
                                        {QStringLiteral("GRP02"), QStringLiteral("GRP02,\"\xe4\xb8\x80\",Fax,1")}};
    // Slot AB01 names GRP02, so the test also shows the slot survives the emptied name.
    const DialLists lists = Read(NamedFile(lines, {QStringLiteral("AB01,GRP02")}));
    ASSERT_EQ(lists.m_vecGroupDial.size(), 1u);
    EXPECT_EQ(Name(lists.m_vecGroupDial.front().m_szName), QString());
    ASSERT_EQ(lists.m_vecFavorite.size(), 1u);
    // The favourite keeps its target group number 2, even though AB01 gave it slot 1.
    EXPECT_EQ(lists.m_vecFavorite.front().m_nNumber, 2);
}

TEST(DialCsvNamedReader, GroupsAndSlotsWithoutTargetsGoAndTheSlotsCloseUp)
{
    std::map<QString, QString> lines = {
        {QStringLiteral("SD001"), QStringLiteral("SD001,\"a\",Fax,\"TEL1\",,")},
        {QStringLiteral("SD002"), QStringLiteral("SD002,\"m\",Mail,\"m@x\"")},
        {QStringLiteral("SD230"), QStringLiteral("SD230,\"S\",SMB,\"H\",\"\",0,0,0,0,"
                                                 "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                                                 "\"\",\"\",0,\"\",\"\",0,1,2,1,0,4")},
        {QStringLiteral("GRP01"), QStringLiteral("GRP01,\"F\",Fax,2")},
        {QStringLiteral("GRP02"), QStringLiteral("GRP02,\"E\",Mail,2")}};
    // Trace: GRP01 (fax) names only mail entry 2, so it goes and so does AB01; AB02 becomes slot 1
    // for destination 230; AB03 names an unregistered number; AB04 becomes slot 2 for group 2;
    // AB05 and AB06 name nothing usable; AB07 becomes slot 3. None of these lines makes the file
    // refused.
    const DialLists lists =
        Read(NamedFile(lines, {QStringLiteral("AB01,GRP01"), QStringLiteral("AB02,SD230"), QStringLiteral("AB03,SD009"),
                               QStringLiteral("AB04,GRP02"), QStringLiteral("AB05,SD"), QStringLiteral("AB06,what"),
                               QStringLiteral("AB07,SD001")}));
    ASSERT_EQ(lists.m_vecGroupDial.size(), 1u);  // group 1 lost its only member, an e-mail entry
    EXPECT_EQ(lists.m_vecGroupDial.front().m_nNumber, 2);
    ASSERT_EQ(lists.m_vecFavorite.size(), 3u);
    // Each row is slot, kind, number; kind 1 points at a speed dial or destination, kind 0 at a
    // group.
    const int expected[][3] = {{1, 1, 230}, {2, 0, 2}, {3, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lists.m_vecFavorite[i].m_nSlot, expected[i][0]) << i;
        EXPECT_EQ(lists.m_vecFavorite[i].m_nKind, expected[i][1]) << i;
        EXPECT_EQ(lists.m_vecFavorite[i].m_nNumber, expected[i][2]) << i;
    }
}

// ---- reader: whole files ---------------------------------------------------------------------

TEST(DialCsvNamedReader, AcceptedShapesOfFile)
{
    // A fax line with speed and batch time empty, reused as the first line of the shapes below.
    const QByteArray fax = "SD001,\"a\",Fax,\"TEL1\",,\n";
    // Stops after SD010: what it holds.
    QByteArray shortFile = "No,Name,Type,Address,Speed\n" + fax;
    // Only SD001 to SD010: a file may stop early, and the numbers after it are read as empty.
    for (int n = 2; n <= 10; ++n)
        shortFile += QStringLiteral("SD%1,\"s\",Fax,\"TEL%1\",,\n").arg(n, 3, 10, QLatin1Char('0')).toUtf8();
    EXPECT_EQ(Read(shortFile).m_vecSpeedDial.size(), 10u);
    // No line feed after the last line, CR LF line ends, a header in the middle.
    EXPECT_EQ(Read("SD001,\"a\",Fax,\"TEL1\",,").m_vecSpeedDial.size(), 1u);
    // CR LF ends work like LF, and a second line starting "No," is passed over instead of being
    // read as an entry.
    const DialLists crlf = Read("SD001,\"a\",Fax,\"TEL1\",,\r\nNo,x\r\nSD002,\"m\",Mail,\"m@x\"\r\n");
    ASSERT_EQ(crlf.m_vecSpeedDial.size(), 2u);
    // The trailing CR is not part of the address: it reads back as the bare three characters.
    EXPECT_STREQ(crlf.m_vecSpeedDial[1].m_szAddress, "m@x");
    // A line longer than any buffer: one line.
    const QByteArray longName = "SD001,\"" + QByteArray(5000, 'n') + "\",Fax,\"TEL1\",,\nSD002,\"m\",Mail,\"m@x\"\n";
    const DialLists longLine = Read(longName);
    // The long line is still one entry and the line after it is read normally.
    ASSERT_EQ(longLine.m_vecSpeedDial.size(), 2u);
    // The name fails its checks and is emptied, as for the 21-character name above, while the
    // entry is kept.
    EXPECT_EQ(Name(longLine.m_vecSpeedDial[0].m_szName), QString());
}

struct RefusedFileCase {
    // Names the instantiated case in test output.
    const char* what;
    QByteArray (*bytes)();  // made when the case runs, not while tests are registered
};

class DialCsvNamedRefusedFile : public ::testing::TestWithParam<RefusedFileCase> {};

TEST_P(DialCsvNamedRefusedFile, IsRefusedAndTheListsStayAsTheyWere)
{
    // Fixes the date the reader stamps on entries, so any change to the lists would be seen.
    SetPackedDateForTest(kCsvTestDate);
    // Full named lists, so a partial import would show as a difference from before.
    DialLists lists = FullDialLists(true);
    const DialLists before = lists;
    // The comparison uses EXPECT, not ASSERT, so the date is still reset afterwards even when the
    // check fails.
    EXPECT_EQ(CDialCsvFile(lists, kNamedMask).ReadBytes(GetParam().bytes()), E_READ_FILE);
    // Fields the named layout does not hold are left out of the comparison.
    ExpectSameLists(before, lists, NotHeldByNamedLayout());
    SetPackedDateForTest(0);
}

// Twenty-one AB lines: one more than the reader accepts, so the whole file is refused.
QByteArray TwentyOneAddressBookLines()
{
    QStringList ab;
    for (int n = 1; n <= 21; ++n)
        ab << QStringLiteral("AB%1,SD001").arg(n, 2, 10, QLatin1Char('0'));
    return NamedFile({}, ab);
}

// The address book straight after SD250, the group lines missing.
QByteArray AddressBookWithoutGroups()
{
    // A file holding one fax entry, so the refusal comes from the missing group lines and nothing
    // else.
    QByteArray file = NamedFile({{QStringLiteral("SD001"), QStringLiteral("SD001,\"a\",Fax,\"TEL1\",,")}});
    // Everything before the first group key, then an address-book line; it now follows SD250.
    return file.left(file.indexOf("GRP01")) + "AB01,SD001\n";
}

// A file in the other layout: the same full lists written with mask 0x01, which the named reader
// must refuse.
QByteArray GenericFile()
{
    DialLists lists = qnk::test::FullDialLists(false);
    QByteArray bytes;
    // The result code is not checked here; the refusal is what the test checks.
    CDialCsvFile(lists, 0x01).FileBytes(bytes);
    return bytes;
}

// Among the refusals: an empty file, a header alone, bare line feeds, a byte order mark before the
// header, an empty line, a line without a comma anywhere (even after the last AB line), keys out
// of order or in lower case, an address book before the groups, out of order or over twenty lines,
// and the generic layout.
INSTANTIATE_TEST_SUITE_P(
    Files, DialCsvNamedRefusedFile,
    ::testing::Values(RefusedFileCase{"empty", [] { return QByteArray(""); }},
                      RefusedFileCase{"headerOnly", [] { return QByteArray("No,Name,Type,Address,Speed\n"); }},
                      RefusedFileCase{"onlyLineFeeds", [] { return QByteArray("\n\n"); }},
                      RefusedFileCase{"byteOrderMark",
                                      [] { return QByteArray("\xef\xbb\xbfNo,Name,Type,Address,Speed\nSD001,\n"); }},
                      RefusedFileCase{"emptyLine", [] { return QByteArray("SD001,\n\nSD002,\n"); }},
                      RefusedFileCase{"lineWithoutComma", [] { return QByteArray("SD001,\nSD002\n"); }},
                      RefusedFileCase{"commaLessLineAfterTheEnd",
                                      [] { return QByteArray(NamedFile({}, {"AB01,SD001"}) + "trailer\n"); }},
                      RefusedFileCase{"keyOutOfOrder", [] { return QByteArray("SD001,\nSD003,\n"); }},
                      RefusedFileCase{"lowerCaseKey", [] { return QByteArray("sd001,\n"); }},
                      RefusedFileCase{"addressBookFirst", [] { return QByteArray("AB01,SD001\n"); }},
                      RefusedFileCase{"addressBookWithoutGroups", [] { return AddressBookWithoutGroups(); }},
                      RefusedFileCase{"addressBookKeyOutOfOrder",
                                      [] { return QByteArray(NamedFile({}, {"AB01,SD001", "AB03,SD002"})); }},
                      RefusedFileCase{"twentyOneSlots", [] { return QByteArray(TwentyOneAddressBookLines()); }},
                      RefusedFileCase{"genericLayout", [] { return QByteArray(GenericFile()); }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
