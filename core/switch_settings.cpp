/*
 * Turns the device's switch block into 24 setting values, most of them one bit or field each, and
 * repairs out-of-range fields in place. DeriveSwitchSettings calls the field readers in a fixed
 * row order. Several readers share one byte, so each correction keeps the other bits of that byte.
 * ApplySwitchSettings stores the rows and then passes the corrected block on for the dial mode.
 */
#include "core/switch_settings.h"

#include <QString>

#include "model/setting_store.h"

namespace {

int Bit(std::uint8_t byte, std::uint8_t mask)
{
    // The result is 1 when any bit of mask is set, not only when all of them are.
    return (byte & mask) ? 1 : 0;
}

void SetLowNibble(std::uint8_t& byte, int value)
{
    // The high four bits are kept and only the low four bits of value are used, so 10 becomes 0x0A
    // in the low nibble.
    byte = static_cast<std::uint8_t>((byte & 0xF0) | (value & 0x0F));
}

int RedialCount(std::uint8_t (&b)[SWITCH_BLOCK_SIZE])
{
    // The maximum comes from b[30]. A zero or a value over 10 is repaired to 10 and written back.
    int max = b[30] & 0x0F;
    if (max == 0 || max > 10) {
        max = 10;
        SetLowNibble(b[30], 10);
    }
    const int n = b[17] & 0x0F;
    if (n == 0)
        return 1;
    // The count itself is clipped but never written back. For example, b[30] = 0x05 and b[17] =
    // 0x08 give 5.
    return n > max ? max : n;
}

int RedialInterval(std::uint8_t (&b)[SWITCH_BLOCK_SIZE])
{
    // Bits 4 to 6 of b[30] give the lower bound. This runs after RedialCount, and the repair keeps
    // the low nibble that RedialCount may have just written.
    const int cls = b[30] & 0x70;
    int lower = 2;
    if (cls >= 0x10 && cls <= 0x50)
        lower = cls >> 4;
    else
        b[30] = static_cast<std::uint8_t>((b[30] & 0x0F) | 0x20);
    const int value = b[23] & 0x7F;
    if (value > 99)
        return 99;
    // The result is kept within lower to 99 and is not written back. For example, a class of 0x30
    // with b[23] = 0x01 gives 3.
    return value < lower ? lower : value;
}

int CallTransferCount(std::uint8_t (&b)[SWITCH_BLOCK_SIZE])
{
    const int count = b[44] & 0x0F;
    if (count <= 9)
        return count;
    // Values from 10 to 15 become 9 in the block. Bit 0x10, which row 8 has already read, is kept.
    SetLowNibble(b[44], 9);
    return 9;
}

// A two-bit report field: 0, 1, 2 and the unused pattern read as 0 and cleared.
int ReportSetting(std::uint8_t& byte, std::uint8_t mask, std::uint8_t one, std::uint8_t two)
{
    const int field = byte & mask;
    if (field == one)
        return 1;
    if (field == two)
        return 2;
    if (field == mask)
        byte = static_cast<std::uint8_t>(byte & ~mask);
    return 0;
}

int RingCount(std::uint8_t (&b)[SWITCH_BLOCK_SIZE])
{
    const int rings = b[48] & 0x0F;
    const int limit = b[60] & 0x0F;
    int value = rings;
    // A count of 0 becomes 1, and a count above the limit in b[60] becomes the limit. For example,
    // rings 9 with limit 5 gives 5. b[60] itself is never corrected.
    if (rings == 0)
        value = 1;
    else if (rings > limit)
        value = limit;
    if (value != rings)
        SetLowNibble(b[48], value);
    return value;
}

int DateFormat(std::uint8_t (&b)[SWITCH_BLOCK_SIZE])
{
    switch (b[53] & 0x60) {
    case 0x00: return 0;
    case 0x20: return 1;
    case 0x40: return 2;
    default:
        // The unused pattern 0x60 is repaired to 0x20 and read as 1. The other bits of b[53] are
        // kept.
        b[53] = static_cast<std::uint8_t>((b[53] & ~0x60) | 0x20);
        return 1;
    }
}

int TimeZone(std::uint8_t (&b)[SWITCH_BLOCK_SIZE])
{
    const int z = b[58] & 0x3F;
    // Only 0 to 24 and 33 to 56 are accepted. Any other value in the low six bits is cleared to 0
    // and the top two bits stay.
    if (z <= 24 || (z >= 33 && z <= 56))
        return z;
    b[58] = static_cast<std::uint8_t>(b[58] & ~0x3F);
    return 0;
}

}  // namespace

std::array<SwitchSetting, kSwitchSettingCount> DeriveSwitchSettings(std::uint8_t (&b)[SWITCH_BLOCK_SIZE])
{
    // Each row reads its field after the rows above it have corrected theirs.
    std::array<SwitchSetting, kSwitchSettingCount> rows{};
    // The 24 add calls below fill exactly kSwitchSettingCount rows, so i never passes the array's
    // end.
    std::size_t i = 0;
    auto add = [&](const char* section, const char* item, int value) { rows[i++] = {section, item, value}; };

    // This row is inverted: the bit set gives 0 and the bit clear gives 1.
    add("SCAN_SET_DLG", "SCANNER_START_KEY", (b[0] & 0x04) ? 0 : 1);
    add("AUTO_REDIAL_DLG", "AUTO_REDIAL_CONF_FAX_NUM", Bit(b[1], 0x10));
    add("COMMUNICATE_SET_DLG", "COMM_SET_PULSE", Bit(b[4], 0x04));
    add("AUTO_REDIAL_DLG", "AUTO_REDIAL_DETECT_DIAL_TONE", Bit(b[6], 0x80));
    add("COMMUNICATE_SET_DLG", "COMM_SET_PSTN_PBX", Bit(b[6], 0x40));
    add("AUTO_REDIAL_DLG", "AUTO_REDIAL_NUMBER_OF_TIME", RedialCount(b));
    add("AUTO_REDIAL_DLG", "AUTO_REDIAL_WAIT_TIME", RedialInterval(b));
    add("FAX_RX_SET_DLG", "FAX_RX_OPE_CALL_TRANSFER", Bit(b[44], 0x10));
    add("FAX_RX_SET_DLG", "FAX_RX_OPE_CALL_TRANSFER_NUM", CallTransferCount(b));
    add("FAX_RX_SET_DLG", "FAX_RX_OPE_RX_PRINT", Bit(b[45], 0x08));
    add("FAX_TX_SET_DLG", "FAX_TX_OPE_DEFAULT_TX", Bit(b[45], 0x04));
    add("FAX_TX_SET_DLG", "FAX_TX_OPE_HEADER", Bit(b[45], 0x02));
    add("USER_SET_DLG", "USER_DAYLIGHT_SAVING", Bit(b[45], 0x40));
    add("FAX_RX_SET_DLG", "FAX_RX_OPE_RX_MODE", (b[46] & 0x20) ? 1322 : 1321);
    add("FAX_RX_SET_DLG", "FAX_RX_OPE_FOOTER", Bit(b[46], 0x10));
    // Bit 7 and the two report fields all live in b[47]. The report repairs clear only their own
    // two bits, so this bit stays as it was read.
    add("REPORT_SET_DLG", "REPORTING_ACTIVITY_REPORT", Bit(b[47], 0x80));
    add("REPORT_SET_DLG", "REPORTING_TX_RESULT_REPORT", ReportSetting(b[47], 0x60, 0x20, 0x40));
    add("REPORT_SET_DLG", "REPORTING_RX_RESULT_REPORT", ReportSetting(b[47], 0x18, 0x08, 0x10));
    add("FAX_RX_SET_DLG", "FAX_RX_OPE_NUM_OF_RINGS", RingCount(b));
    add("USER_SET_DLG", "USER_DATE_FORMAT_SET", DateFormat(b));
    add("USER_SET_DLG", "USER_TIME_ZOON", TimeZone(b));
    add("COMMUNICATE_SET_DLG", "COMM_SET_TEL_FAXMODE", Bit(b[63], 0x80));
    add("COMMUNICATE_SET_DLG", "COMM_SET_ANSWER_MACHINE", Bit(b[63], 0x40));
    // This is the raw low nibble of b[63], with no range check or repair.
    add("COMMUNICATE_SET_DLG", "COMM_SET_RBT_SIGNAL_TIME", b[63] & 0x0F);
    return rows;
}

int ApplySwitchSettings(std::uint8_t (&block)[SWITCH_BLOCK_SIZE])
{
    // Rows are stored in derivation order, and each section and item key is read as Latin-1.
    for (const SwitchSetting& row : DeriveSwitchSettings(block))
        SetSettingInt(QString::fromLatin1(row.sectionKey), QString::fromLatin1(row.itemKey), row.value);
    // The dial mode is taken from the block after every correction above has been made.
    return DialModeFromSwitch(block);
}
