// The e-mail page's rules without widgets: the foot rows that give their height back, the SMTP
// time-out slider's mapping, the shape of the device's address, and which controls the switches
// enable in each variant.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "pages/network/email_set_layout.h"
#include "pages/network/email_set_tables.h"

using namespace qnk::net;

namespace {

// The SMTP-authentication frame and its rows as the template places them: frame 1398 from y 456
// to 578 inside the page frame 1360, the realm line (1404 label, 1405 edit) at the foot.
std::vector<TailRow> FootRows(bool realmHidden, bool serverTwinHidden = true)
{
    return {
        {1360, QRect(8, 4, 504, 584), false},
        {1371, QRect(176, 132, 324, 22), false},
        {1372, QRect(176, 132, 324, 22), serverTwinHidden},
        {1398, QRect(16, 456, 488, 122), false},
        {1399, QRect(28, 466, 460, 20), false},
        {1401, QRect(28, 492, 144, 22), false},
        {1400, QRect(176, 492, 200, 22), false},
        {1402, QRect(28, 520, 144, 22), false},
        {1403, QRect(176, 520, 140, 22), false},
        {1404, QRect(28, 548, 144, 22), realmHidden},
        {1405, QRect(176, 548, 316, 22), realmHidden},
    };
}

TEST(EmailPageLayout, HiddenFootRowsGiveTheirHeightBack)
{
    struct Case {
        const char* name;
        std::vector<TailRow> rows;
        int amount;
    };
    std::vector<TailRow> userHidden = FootRows(false);
    userHidden[6].hidden = true;  // 1400 alone: it shares its line with the label before it
    std::vector<TailRow> aboveBefore = FootRows(false);
    aboveBefore[10] = {1405, QRect(176, 400, 316, 22), true};  // a hidden row placed higher
    const Case cases[] = {
        {"realm hidden: the bottom of 1403 to the bottom of 1405", FootRows(true), 570 - 542},
        {"nothing hidden", FootRows(false, false), 0},
        {"a hidden twin above the frame takes no room", FootRows(false, true), 0},
        {"a hidden row level with the one before it", userHidden, 0},
        {"never taller", aboveBefore, 0},
    };
    for (const Case& c : cases) {
        const TailShrink shrink = ShrinkHiddenTail(c.rows, 1398, {1360, 1398}, QSize(520, 596));
        EXPECT_EQ(shrink.amount, c.amount) << c.name;
        ASSERT_EQ(shrink.frames.size(), 2u) << c.name;
        EXPECT_EQ(shrink.frames[0], QRect(8, 4, 504, 584 - c.amount)) << c.name;
        EXPECT_EQ(shrink.frames[1], QRect(16, 456, 488, 122 - c.amount)) << c.name;
        EXPECT_EQ(shrink.page, QSize(520, 596 - c.amount)) << c.name;
    }
}

TEST(EmailPageLayout, RowsBeforeTheFrameOrAMissingFrameShrinkNothing)
{
    std::vector<TailRow> rows = FootRows(true);
    // Without the frame row nothing counts as its foot.
    EXPECT_EQ(ShrinkHiddenTail(rows, 9999, {1360}, QSize(520, 596)).amount, 0);
    // A frame the rows do not hold comes back empty, the others still shrink.
    const TailShrink shrink = ShrinkHiddenTail(rows, 1398, {1380, 1398}, QSize(520, 596));
    EXPECT_EQ(shrink.frames[0], QRect());
    EXPECT_EQ(shrink.frames[1].height(), 122 - 28);
    EXPECT_EQ(ShrinkHiddenTail({}, 1398, {}, QSize(10, 10)).page, QSize(10, 10));
}

TEST(EmailPageSliders, SmtpTimeoutStandsForWholeStepsOfThirtySeconds)
{
    struct Case {
        int stored;
        int position;
        int saved;
    };
    const Case cases[] = {
        {45, 1, 30},    {0, 1, 30},     {30, 1, 30},    {59, 1, 30},         {60, 2, 60},
        {299, 9, 270},  {300, 10, 300}, {301, 10, 300}, {-45, 1, 30},        {INT_MAX, 10, 300},
        {INT_MIN, 1, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SmtpTimeoutPosition(c.stored), c.position) << c.stored;
        EXPECT_EQ(SmtpTimeoutSeconds(SmtpTimeoutPosition(c.stored)), c.saved) << c.stored;
    }
    // A position the slider could not hold is pulled into its range as well.
    EXPECT_EQ(SmtpTimeoutSeconds(0), 30);
    EXPECT_EQ(SmtpTimeoutSeconds(11), 300);
}

TEST(EmailPageRules, DeviceAddressNeedsAnInnerAt)
{
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"", true},          {"office@example.org", true}, {"a@b", true},  {"a@@b", true},
        {"@", false},        {"@example.org", false},      {"office@", false},
        {"office", false},   {"a@b@", false},               {"@a@b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDeviceEmailAddressShape(QString::fromLatin1(c.text)), c.accepted) << c.text;
}

const EmailEnableRow& RowOf(int ctrlId)
{
    for (const EmailEnableRow& row : g_EmailEnableList) {
        if (row.ctrlId == ctrlId)
            return row;
    }
    static const EmailEnableRow none{0, 0, kEsNoGroup};
    ADD_FAILURE() << ctrlId << " is not in the enable list";
    return none;
}

TEST(EmailPageRules, SwitchesEnableTheirGroups)
{
    constexpr std::uint32_t generic = 0x01, named = 0x400;
    const std::optional<bool> on = true, off = false, untouched = std::nullopt;
    struct Case {
        const char* name;
        std::uint32_t mask;
        EmailSwitches switches;
        int ctrlId;
        std::optional<bool> expected;
    };
    const EmailSwitches all{true, true, true}, noPop{true, false, true}, noAuth{true, true, false};
    const EmailSwitches disabled{false, true, true};
    const Case cases[] = {
        {"sender name", generic, all, IDC_ES_SENDER_NAME, on},
        {"sender name, e-mail disabled", generic, disabled, IDC_ES_SENDER_NAME, off},
        {"POP switch itself, POP off", generic, noPop, IDC_ES_POP_BEFORE_SMTP, on},
        {"POP switch, e-mail disabled", named, disabled, IDC_ES_POP_BEFORE_SMTP, off},
        {"POP account, POP off", generic, noPop, IDC_ES_POP3_ACCOUNT, off},
        {"POP account, POP on", named, all, IDC_ES_POP3_ACCOUNT, on},
        {"POP wait label, POP off", named, noPop, IDC_ES_POP_WAIT_VALUE, off},
        {"POP account, authentication off", generic, noAuth, IDC_ES_POP3_ACCOUNT, on},
        {"SMTP user, authentication off", generic, noAuth, IDC_ES_SMTP_USER, off},
        {"SMTP user, POP off", generic, noPop, IDC_ES_SMTP_USER, on},
        {"authentication switch, authentication off", generic, noAuth, IDC_ES_SMTP_AUTH, on},
        {"generic SMTP server", generic, all, IDC_ES_SMTP_SERVER, on},
        {"generic SMTP server in a named variant", named, all, IDC_ES_SMTP_SERVER, untouched},
        {"named address control", named, all, IDC_ES_SMTP_SERVER_ADDRESS, off},
        {"named POP address control", named, all, IDC_ES_POP3_SERVER_ADDRESS, off},
        {"named address control in a generic variant", generic, all, IDC_ES_POP3_SERVER_ADDRESS, untouched},
        // Both bits: the address controls show, so the edits under them stay disabled.
        {"SMTP server edit with both bits", generic | named, all, IDC_ES_SMTP_SERVER, off},
        {"POP3 server edit with both bits", generic | named, all, IDC_ES_POP3_SERVER, off},
        {"SMTP address control with both bits", generic | named, all, IDC_ES_SMTP_SERVER_ADDRESS, off},
        {"realm", generic, all, IDC_ES_REALM, untouched},
        {"realm label", named, all, 1404, untouched},
        {"scan sending", generic, all, IDC_ES_SCAN_SENDING, off},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnableListState(RowOf(c.ctrlId), c.mask, c.switches), c.expected) << c.name;
    // The radios and frames are never in the list, so Disable never disables the way back.
    for (int id : {IDC_ES_ENABLE, IDC_ES_DISABLE, IDC_ES_FRAME, IDC_ES_POP_FRAME, IDC_ES_AUTH_FRAME}) {
        for (const EmailEnableRow& row : g_EmailEnableList)
            EXPECT_NE(row.ctrlId, id);
    }
    // With e-mail disabled nothing of the list is enabled, in either variant.
    for (std::uint32_t mask : {generic, named}) {
        for (const EmailEnableRow& row : g_EmailEnableList)
            EXPECT_NE(EnableListState(row, mask, disabled), on) << row.ctrlId;
    }
}

}  // namespace
