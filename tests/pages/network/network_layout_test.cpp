// The network dialogs' layout rules and tables without widgets: the IPP and SNMP stacking, the WSD
// line compaction, the address filter placement, the job-size digits, the reserved ports, and the
// item keys the dialogs' hooks store (checked against the setting tables, as the binding rows are).
// The closing up of hidden lines is the shared band layout's (tests/pages/binding).
#include <gtest/gtest.h>

#include <set>

#include "model/setting_store.h"
#include "pages/network/address_filter_tables.h"
#include "pages/network/dns_bonjour_tables.h"
#include "pages/network/ipp_tables.h"
#include "pages/network/network_layout.h"
#include "pages/network/raw_smb_tables.h"
#include "pages/network/snmp_tables.h"
#include "pages/network/tcp_ip_tables.h"

using namespace qnk::net;

namespace {

// Builds a layout item 100 wide whose bottom is top plus height, with the six values in brace
// order. For example, Entry(2, 200, 100, 22, kControlKind) gives 200, 100, 300, 122 and the
// control kind.
CtrlLayoutItem Entry(int id, int left, int top, int height, int kind)
{
    return {id, left, top, left + 100, top + height, kind};
}

// Returns the new top of the first move for id. If the stacker gave the control no move,
// ADD_FAILURE fails the test and -1 comes back, so the calling expectation fails too while the
// test runs on.
int TopOf(const StackResult& result, int id)
{
    for (const LayoutMove& move : result.moves) {
        if (move.ctrlId == id)
            return move.topLeft.y();
    }
    ADD_FAILURE() << "no move for " << id;
    return -1;
}

// Unlike TopOf, it reports nothing itself: a missing move yields -1, and only the caller's
// comparison fails.
int LeftOf(const StackResult& result, int id)
{
    for (const LayoutMove& move : result.moves) {
        if (move.ctrlId == id)
            return move.topLeft.x();
    }
    return -1;
}

// These ids lie outside the 1 to 7 that the rows use, so the buttons' moves never mix with a
// row's.
constexpr int kOk = 90;
constexpr int kCancel = 91;

}  // namespace

TEST(NetworkLayoutTest, IppRowsStackUnderEachOtherWithLabelsLevelWithTheirControls)
{
    // Name label + edit, place label + edit, three check boxes, OK and Cancel - spread out in the
    // template with holes where hidden rows were.
    const std::vector<CtrlLayoutItem> entries{
        Entry(1, 10, 100, 22, kLabelKind), Entry(2, 200, 100, 22, kControlKind),
        Entry(3, 10, 190, 22, kLabelKind), Entry(4, 200, 190, 22, kControlKind),
        Entry(5, 200, 300, 20, kControlKind), Entry(6, 200, 340, 20, kControlKind),
        Entry(kOk, 250, 700, 26, kControlKind), Entry(kCancel, 340, 700, 26, kControlKind)};
    // Stacking from top 12 ignores the template tops. Controls 1 and 2 land at 12, 3 and 4 at 12 +
    // 22 + 8 = 42, 5 at 72 and 6 at 72 + 20 + 8 = 100. OK and Cancel land at 100 + 20 + 32 = 152,
    // and the client height is 152 + 26 + 16 = 194.
    const StackResult result = StackIppRows(entries, 12, kOk, kCancel);
    EXPECT_EQ(TopOf(result, 1), 12);
    EXPECT_EQ(TopOf(result, 2), TopOf(result, 1)) << "a label stays level with its control";
    EXPECT_EQ(TopOf(result, 3), TopOf(result, 2) + 22 + 8);
    EXPECT_EQ(TopOf(result, 4), TopOf(result, 3));
    EXPECT_EQ(TopOf(result, 5), TopOf(result, 4) + 22 + 8);
    EXPECT_EQ(TopOf(result, 6), TopOf(result, 5) + 20 + 8);
    EXPECT_EQ(TopOf(result, kOk), TopOf(result, 6) + 20 + 32) << "a wider gap before the buttons";
    EXPECT_EQ(TopOf(result, kCancel), TopOf(result, kOk)) << "OK and Cancel share their line";
    EXPECT_EQ(LeftOf(result, 3), 10) << "controls keep their own left";
    EXPECT_EQ(result.clientHeight, TopOf(result, kCancel) + 26 + 16);
}

TEST(NetworkLayoutTest, SnmpRowsPutHeadingsOnTheirOwnLineAndTheRangeBesideThePort)
{
    // The rows are a heading, the port line with its range text beside it, a second heading and
    // one label/edit line, then OK and Cancel at their own ids.
    constexpr int kHeading = 1, kPortLabel = 2, kPort = 3, kRange = 4, kHeading2 = 5, kLabel = 6, kEdit = 7;
    const std::vector<CtrlLayoutItem> entries{
        Entry(kHeading, 10, 20, 18, kLabelKind), Entry(kPortLabel, 20, 60, 22, kLabelKind),
        Entry(kPort, 200, 60, 22, kControlKind), Entry(kRange, 280, 60, 22, kControlKind),
        Entry(kHeading2, 10, 120, 18, kLabelKind), Entry(kLabel, 20, 160, 22, kLabelKind),
        Entry(kEdit, 200, 160, 22, kControlKind), Entry(kOk, 200, 400, 26, kControlKind),
        Entry(kCancel, 290, 400, 26, kControlKind)};
    struct Case {
        bool knownModel;
        int gap;
        int gapBeforeOk;
        int bottom;
    };
    // The known model packs tighter. With gaps 2, 6 and 6 the heading sits at 20, the port line at
    // 40, the second heading at 64, the edit line at 84, OK at 112, and the client ends at 144.
    // The other model's 8, 32 and 16 give 20, 46, 76, 102, 156 and 198.
    for (const Case c : {Case{true, 2, 6, 6}, Case{false, 8, 32, 16}}) {
        SCOPED_TRACE(c.knownModel ? "known model" : "other model");
        // The third field names the control that shares the port's line instead of taking a line
        // of its own.
        const StackResult r = StackSnmpRows(entries, 20, {kOk, kCancel, kRange, c.knownModel});
        EXPECT_EQ(TopOf(r, kHeading), 20);
        EXPECT_EQ(TopOf(r, kPortLabel), 20 + 18 + c.gap) << "a heading takes a line of its own";
        EXPECT_EQ(TopOf(r, kPort), TopOf(r, kPortLabel));
        EXPECT_EQ(TopOf(r, kRange), TopOf(r, kPort)) << "the range text sits beside the port";
        EXPECT_EQ(TopOf(r, kHeading2), TopOf(r, kPort) + 22 + c.gap) << "the range text takes no line";
        EXPECT_EQ(TopOf(r, kLabel), TopOf(r, kHeading2) + 18 + c.gap);
        EXPECT_EQ(TopOf(r, kEdit), TopOf(r, kLabel));
        EXPECT_EQ(TopOf(r, kOk), TopOf(r, kEdit) + 22 + c.gapBeforeOk);
        EXPECT_EQ(TopOf(r, kCancel), TopOf(r, kOk));
        EXPECT_EQ(r.clientHeight, TopOf(r, kOk) + 26 + c.bottom);
    }
}

TEST(NetworkLayoutTest, HiddenLinesGiveTheirPlaceToTheLinesBelow)
{
    struct Case {
        const char* name;
        std::vector<LineRow> rows;
        std::vector<int> tops;
        int shrink;
    };
    // Rows with one top form a line. A hidden line's place goes to the next shown line, every line
    // below moves up by the same amount, and that amount is the shrink. In the first case the
    // hidden line at 12 gives its 28 to the line at 40, so 70 becomes 42 and 108 becomes 80.
    const Case cases[] = {
        // Secure mode hidden: the name pair moves into its line, everything below follows.
        {"first line hidden",
         {{12, 1, false}, {40, 2, true}, {40, 1, true}, {70, 2, true}, {70, 1, true}, {108, 2, true}, {108, 1, true}},
         {12, 12, 12, 42, 42, 80, 80},
         28},
        {"nothing hidden",
         {{12, 1, true}, {40, 2, true}, {40, 1, true}, {108, 2, true}, {108, 1, true}},
         {12, 40, 40, 108, 108},
         0},
        {"two lines hidden in a row",
         {{10, 1, false}, {30, 1, false}, {50, 2, true}, {50, 1, true}, {80, 1, true}},
         {10, 30, 10, 10, 40},
         40},
        {"a hidden line in the middle",
         {{10, 1, true}, {30, 1, false}, {50, 1, true}},
         {10, 30, 30},
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LineResult result = CompactLines(c.rows);
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            // Only shown rows are compared, so the tops listed for hidden rows are never checked.
            if (c.rows[i].shown) {
                EXPECT_EQ(result.tops[i], c.tops[i]) << "row " << i;
            }
        }
        EXPECT_EQ(result.shrink, c.shrink);
    }
    // No rows give no tops.
    EXPECT_TRUE(CompactLines({}).tops.empty());
}

TEST(NetworkLayoutTest, AddressFilterSwitchesStackAndTheButtonsSpreadEvenly)
{
    // The two switches are 200 apart and the buttons sit far below them, so the layout must close
    // up the space.
    const QRect permission(16, 10, 220, 20);
    const QRect refusal(16, 210, 220, 20);
    const QRect ok(170, 412, 80, 26);
    const QRect cancel(258, 412, 80, 26);
    const FilterLayout layout = LayOutAddressFilter(permission, refusal, ok, cancel);
    EXPECT_EQ(layout.permission, QPoint(32, 20));
    EXPECT_EQ(layout.refusal.x(), layout.permission.x());
    // The gap between the switches comes out as one switch height, 20 here.
    EXPECT_EQ(layout.refusal.y() - (layout.permission.y() + permission.height()), permission.height())
        << "one switch height between the switches";
    EXPECT_GT(layout.ok.y(), layout.refusal.y() + refusal.height());
    EXPECT_EQ(layout.cancel.y(), layout.ok.y());
    // The client starts at x 0, so OK's left is the gap before it.
    const int leftGap = layout.ok.x();
    const int middleGap = layout.cancel.x() - (layout.ok.x() + ok.width());
    const int rightGap = layout.client.width() - (layout.cancel.x() + cancel.width());
    EXPECT_EQ(leftGap, middleGap);
    EXPECT_LE(std::abs(rightGap - leftGap), 2) << "the rest of the division goes to the right";
    // Below the buttons the client keeps one switch height, 20 here.
    EXPECT_EQ(layout.client.height(), layout.ok.y() + ok.height() + permission.height());
}

TEST(NetworkLayoutTest, JobSizeIsWrittenInGroupsOfThreeDigits)
{
    // The cases cover zero and the 999/1000 boundary. They include a zero group inside a number
    // ("1,000,003") and negatives whose sign stays outside the groups. Both 32-bit limits are
    // passed as long long.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},         {999, "999"},         {1000, "1,000"},           {1000003, "1,000,003"},
        {12345, "12,345"}, {-1234, "-1,234"}, {2147483647LL, "2,147,483,647"}, {-2147483648LL, "-2,147,483,648"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(GroupedDigits(value).toStdString(), text) << value;
}

TEST(NetworkLayoutTest, ServicePortsDependOnTheModel)
{
    struct Case {
        int port;
        bool knownModel;
        bool raw;   // refused as the RAW port
        bool snmp;  // refused as the SNMP port
    };
    // Under the known model, 161 is refused only as the RAW port, 443 and 631 by both checks, and
    // 80, 515 and 9100 by neither. Other models refuse 80, 427, 515, 631 and 4567 in both checks
    // and neither 161 nor 443. So the flag alone changes the answer for the same port.
    const Case cases[] = {
        {161, true, true, false}, {443, true, true, true},   {631, true, true, true},   {80, true, false, false},
        {515, true, false, false}, {9100, true, false, false}, {80, false, true, true},  {427, false, true, true},
        {515, false, true, true},  {631, false, true, true},   {4567, false, true, true}, {161, false, false, false},
        {443, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsReservedRawPort(c.port, c.knownModel), c.raw) << c.port << " known " << c.knownModel;
        EXPECT_EQ(IsServicePort(c.port, c.knownModel), c.snmp) << c.port << " known " << c.knownModel;
    }
}

TEST(NetworkLayoutTest, AddressFilterItemTableNamesEveryOctetOnce)
{
    const auto& rows = AddressFilterItemTable();
    // The table has eighty named rows plus the closing row with ctrlId -1. They cover two lists of
    // five ranges, each range with a start and an end address of four octets. So range 1's end
    // starts at row 4, the refusal list at row 40, and its last range's end address at row 76.
    ASSERT_EQ(rows.size(), 81u);
    EXPECT_EQ(rows.back().ctrlId, -1);
    EXPECT_EQ(rows[0].item, QStringLiteral("ADD_FILTER_ACC_PERM_SET_1_S_1st"));
    EXPECT_EQ(rows[0].ctrlId, 1467);
    // The second octet row carries id 0, unlike the first octet's 1467.
    EXPECT_EQ(rows[1].ctrlId, 0);
    EXPECT_EQ(rows[4].ctrlId, 1469) << "the end address of range 1";
    EXPECT_EQ(rows[40].ctrlId, 1484) << "the refusal list's first start address";
    EXPECT_EQ(rows[79].item, QStringLiteral("ADD_FILTER_ACC_REFU_SET_5_E_4st"));
    EXPECT_EQ(rows[76].ctrlId, 1498);
    std::set<QString> names;
    // The closing row is left out. Each named row must have variant mask 0, and 80 distinct names
    // mean no name repeats.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_EQ(rows[i].variantMask, 0u);
        names.insert(rows[i].item);
    }
    EXPECT_EQ(names.size(), 80u);
}

TEST(NetworkLayoutTest, ItemsStoredByHooksExistInTheSettingTables)
{
    // Collects every section/item pair that the dialogs' hooks write, then looks each one up in
    // the setting tables.
    std::vector<qnk::BoundKey> keys;
    for (const OctetItems* octets : {&TcpIpAddressOctets(), &TcpIpSubnetOctets(), &TcpIpGatewayOctets(),
                                     &DnsServerOctets()[0], &DnsServerOctets()[1], &DnsServerOctets()[2]}) {
        for (const qnk::BoundKey& key : OctetKeys(*octets))
            keys.push_back(key);
    }
    for (const char* item : kDnsServerTextItems)
        keys.push_back({QString::fromLatin1(kDnsSection), QString::fromLatin1(item)});
    // The bound i + 1 skips the table's closing row.
    for (std::size_t i = 0; i + 1 < AddressFilterItemTable().size(); ++i)
        keys.push_back({QString::fromLatin1(kAddressFilterSection), AddressFilterItemTable()[i].item});
    keys.push_back({QStringLiteral("IPP_SET_DLG"), QString::fromLatin1(kIppJobSizeItem)});
    keys.push_back({QString::fromLatin1(kRawPortSection), QString::fromLatin1(kRawPortItem)});
    keys.push_back({QString::fromLatin1(kSnmpSection), QString::fromLatin1(kSnmpPortItem)});
    for (const qnk::BoundKey& key : keys) {
        // A section's items run from the returned pointer to the first row with an empty key. A
        // missing section stops the test, because the walk below would read through a null
        // pointer.
        const CSettingItem* item = FindSettingSection(key.section);
        ASSERT_NE(item, nullptr) << qPrintable(key.section);
        bool found = false;
        for (; !item->key.isEmpty(); ++item)
            found = found || item->key == key.item;
        EXPECT_TRUE(found) << qPrintable(key.section + QStringLiteral(" / ") + key.item);
    }
}

TEST(NetworkLayoutTest, ControlTableRowsAreThoseOfTheTextTable)
{
    // Every control the enable rules touch has a text row, so the two tables cannot drift apart.
    for (const TcpIpControlItem& row : g_TcpIpControlTable) {
        // The text table ends at the row IsDlgTextEnd accepts. Each control row must match the
        // ctrlId of some text row.
        bool found = false;
        for (const DlgTextItem* text = g_TcpIpSetText; !IsDlgTextEnd(*text); ++text)
            found = found || text->ctrlId == row.ctrlId;
        EXPECT_TRUE(found) << row.ctrlId;
    }
}
