// The fax receive page's rules without a widget: which reception-window texts the entry rules
// refuse, the memory-reception checks one failure at a time with the control that fails, the
// forwarding destination's checks and the rings slider's scale by fax country.
#include <gtest/gtest.h>

#include "core/result_codes.h"
#include "model/fax_rx_texts.h"
#include "pages/machine/fax_rx_rules.h"

namespace {

struct TimeCase {
    TimeField field;
    const char* text;
    bool refused;
};

TEST(FaxRxRules, TimeTextsRefusedByTheEntryRules)
{
    const TimeCase cases[] = {
        {TimeField::Hour, "", false},
        {TimeField::Hour, "9", false},  // one digit: the second is still to come
        {TimeField::Hour, "00", false},
        {TimeField::Hour, "19", false},
        {TimeField::Hour, "23", false},
        {TimeField::Hour, "24", true},
        {TimeField::Hour, "29", true},
        {TimeField::Hour, "30", true},
        {TimeField::Hour, "90", true},
        {TimeField::Hour, "203", false},  // the last digit counts, not the second
        {TimeField::Hour, "214", true},
        {TimeField::Minute, "5", false},
        {TimeField::Minute, "00", false},
        {TimeField::Minute, "59", false},
        {TimeField::Minute, "60", true},
        {TimeField::Minute, "99", true},
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(RefusesTimeText(c.field, QString::fromLatin1(c.text)), c.refused)
            << (c.field == TimeField::Hour ? "hour " : "minute ") << c.text;
}

struct MemoryRxCase {
    const char* name;
    MemoryRxTexts texts;
    QnkResult code;
    int failCtrl;
};

TEST(FaxRxRules, MemoryRxChecksStopAtTheFirstFailure)
{
    const auto t = [](const char* p, const char* a, const char* b, const char* c, const char* d) {
        return MemoryRxTexts{QString::fromLatin1(p), QString::fromLatin1(a), QString::fromLatin1(b),
                             QString::fromLatin1(c), QString::fromLatin1(d)};
    };
    const MemoryRxCase cases[] = {
        {"all empty", t("", "", "", "", ""), QNK_OK, -1},
        {"four digits and a window", t("0042", "08", "30", "17", "05"), QNK_OK, -1},
        {"a longer password passes", t("12345", "", "", "", ""), QNK_OK, -1},
        {"password not digits", t("12a4", "08", "30", "17", "05"), E_INVALID_RANGE_VALUE, IDC_FRO_PASSWORD},
        {"password of one digit", t("7", "", "", "", ""), E_MEMORY_RX_PASSWORD, IDC_FRO_PASSWORD},
        {"password of three digits", t("123", "08", "30", "17", "05"), E_MEMORY_RX_PASSWORD, IDC_FRO_PASSWORD},
        {"password before the times", t("12", "x8", "", "", ""), E_MEMORY_RX_PASSWORD, IDC_FRO_PASSWORD},
        {"on-hour not digits", t("", "-1", "00", "00", "00"), E_INVALID_RANGE_VALUE, IDC_FRO_ON_HOUR},
        {"off-minute not digits", t("", "08", "00", "09", "5 "), E_INVALID_RANGE_VALUE, IDC_FRO_OFF_MINUTE},
        {"characters before completeness", t("", "08", "", "", "x"), E_INVALID_RANGE_VALUE, IDC_FRO_OFF_MINUTE},
        {"off-time missing", t("", "08", "30", "", ""), E_MEMORY_RX_TIME, IDC_FRO_OFF_HOUR},
        {"on-hour missing", t("", "", "30", "17", "05"), E_MEMORY_RX_TIME, IDC_FRO_ON_HOUR},
        {"only the last", t("", "", "", "", "05"), E_MEMORY_RX_TIME, IDC_FRO_ON_HOUR},
        {"off-minute missing", t("1234", "08", "30", "17", ""), E_MEMORY_RX_TIME, IDC_FRO_OFF_MINUTE},
    };
    for (const MemoryRxCase& c : cases) {
        int failCtrl = 0;
        EXPECT_EQ(CheckMemoryRxTexts(c.texts, failCtrl), c.code) << c.name;
        EXPECT_EQ(failCtrl, c.failCtrl) << c.name;
    }
}

struct DestinationCase {
    bool fax;
    const char* text;
    QnkResult code;
};

TEST(FaxRxRules, ForwardDestinationChecks)
{
    const DestinationCase cases[] = {
        {true, "0123456789", QNK_OK},
        {true, "12P34#*-", QNK_OK},  // a pause inside the number is fine
        {true, "", E_FORWARD_PHONE_INVALID},
        {true, "P123", E_FORWARD_PHONE_INVALID},
        {true, "12a4", E_INVALID_RANGE_VALUE},
        {true, "p123", E_INVALID_RANGE_VALUE},  // only the capital P is a pause
        {false, "fax@example.org", QNK_OK},
        {false, "", E_MACHINE_EMAIL_ADDRESS},
        {false, "nobody.example.org", E_MACHINE_EMAIL_ADDRESS},
        {false, "@example.org", E_MACHINE_EMAIL_ADDRESS},
        {false, "fax@", E_MACHINE_EMAIL_ADDRESS},
        {false, "fax<x>@example.org", E_INVALID_RANGE_VALUE},
        {false, "f\xc3\xa4x@example.org", E_INVALID_RANGE_VALUE},
    };
    for (const DestinationCase& c : cases)
        EXPECT_EQ(CheckForwardDestination(c.fax, QString::fromUtf8(c.text)), c.code) << (c.fax ? "fax " : "e-mail ") << c.text;
}

struct RingsCase {
    int country;
    std::uint8_t switchByte;
    RingsScale scale;
    int stored;
    int position;
    int storedBack;
};

TEST(FaxRxRules, RingsSliderScaleByCountry)
{
    const RingsCase cases[] = {
        // Elsewhere the slider counts from 1: a stored 2 is position 3 and goes back as 2.
        {10, 0x05, {1, 6, 1}, 2, 3, 2},
        {10, 0x05, {1, 6, 1}, 0, 1, 0},
        {10, 0x05, {1, 6, 1}, 9, 6, 5},   // above the device's largest: its largest
        {10, 0x05, {1, 6, 1}, -3, 1, 0},  // below: the smallest
        {10, 0xF5, {1, 6, 1}, 5, 6, 5},   // only the low four bits give the largest
        {10, 0x00, {1, 1, 1}, 4, 1, 0},
        {10, 0x05, {1, 6, 1}, 2147483647, 6, 5},  // no overflow with the offset
        // Japan counts from 0 and stores the position itself.
        {19, 0x05, {0, 5, 0}, 2, 2, 2},
        {19, 0x05, {0, 5, 0}, 7, 5, 5},
        {19, 0x0F, {0, 15, 0}, 15, 15, 15},
    };
    for (const RingsCase& c : cases) {
        const RingsScale scale = RingsScaleFor(c.country, c.switchByte);
        EXPECT_EQ(scale.minimum, c.scale.minimum) << c.country << " " << int(c.switchByte);
        EXPECT_EQ(scale.maximum, c.scale.maximum) << c.country << " " << int(c.switchByte);
        const int position = RingsToPosition(scale, c.stored);
        EXPECT_EQ(position, c.position) << c.country << " stored " << c.stored;
        EXPECT_EQ(PositionToRings(scale, position), c.storedBack) << c.country << " stored " << c.stored;
    }
}

}  // namespace
