// Structure records. A time travels as hour << 11 | minute << 5.
#include "device/setting_structures.h"

#include "device/packed_digits.h"
#include "model/setting_store.h"
#include "device/ansi_text.h"

#include <algorithm>
#include <cstring>

namespace {

// Setting sections of the integer and text settings these records read and write.
const QLatin1String kUserSection("USER_SET_DLG");
const QLatin1String kFaxRxSection("FAX_RX_SET_DLG");
const QLatin1String kForwardSection("FORWARD_LOCATION_DLG");

const QLatin1String kMemoryRxMode("FAX_RX_OPE_MEMORY_RX_MODE");
const QLatin1String kMemoryRxPass("FAX_RX_OPE_MEMORY_RX_MODD_PASS");
const QLatin1String kMemoryRxOnHour("FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME");
const QLatin1String kMemoryRxOnMinute("FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME");
const QLatin1String kMemoryRxOffHour("FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME");
const QLatin1String kMemoryRxOffMinute("FAX_RX_OPE_MEMORY_RX_MODD_OFF_M_TIME");

const QLatin1String kForwardMode("FAX_RX_OPE_FAX_EMAIL_MODE");
const QLatin1String kForwardFax("FAX_RX_OPE_FAX_NUMBER");
const QLatin1String kForwardEmail("FAX_RX_OPE_EMAIL_ADDRESS");

// Forwarding layout: byte 0 is the form (2 for packed digits, 1 for text) and byte 1 is the count.
// Digits are packed two per byte from offset 5, so (72 − 5) × 2 = 134; text starts at offset 6, so
// 72 − 6 = 66.
constexpr std::size_t kForwardDigitsOffset = 5;
constexpr std::size_t kForwardTextOffset = 6;
constexpr std::size_t kForwardMaxDigits = (FORWARD_RECORD_SIZE - kForwardDigitsOffset) * 2;  // 134
constexpr std::size_t kForwardMaxText = FORWARD_RECORD_SIZE - kForwardTextOffset;            // 66

int Setting(QLatin1String section, QLatin1String key) { return GetSettingInt(QString(section), QString(key)); }

// Hour keeps 5 bits and minute 6, and the low 5 bits stay zero: 13:45 gives 13 × 2048 + 45 × 32 =
// 26624 + 1440 = 28064.
std::uint32_t PackTime(int hour, int minute)
{
    return static_cast<std::uint32_t>((hour & 0x1f) << 11 | (minute & 0x3f) << 5);
}

// True when every character is ASCII and a dial character; an empty text qualifies, so it is sent
// as zero packed digits.
bool IsDialText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x80 && IsDialChar(static_cast<char>(c.unicode()));
    });
}

}  // namespace

// The year setting is stored as an offset from 2000: 24 travels as 2024 in bytes 0–1. The last
// byte of the record stays zero.
std::array<std::uint8_t, DATE_TIME_RECORD_SIZE> EncodeDateTimeRecord()
{
    std::array<std::uint8_t, DATE_TIME_RECORD_SIZE> data{};
    PutU16(&data[0], static_cast<std::uint32_t>(Setting(kUserSection, QLatin1String("USER_TIME_YEAR")) + 2000));
    data[2] = static_cast<std::uint8_t>(Setting(kUserSection, QLatin1String("USER_TIME_MOUTH")));
    data[3] = static_cast<std::uint8_t>(Setting(kUserSection, QLatin1String("USER_TIME_DAY")));
    data[4] = static_cast<std::uint8_t>(Setting(kUserSection, QLatin1String("USER_TIME_HOUR")));
    data[5] = static_cast<std::uint8_t>(Setting(kUserSection, QLatin1String("USER_TIME_MINUTES")));
    return data;
}

// The year is the u16 at offset 0 minus 2000, so a device year below 2000 stages a negative
// setting.
void DecodeDateTimeRecord(const RecordView& data, StagedSettings& settings)
{
    settings.SetInt(kUserSection, QLatin1String("USER_TIME_YEAR"), data.u16(0) - 2000);
    settings.SetInt(kUserSection, QLatin1String("USER_TIME_MOUTH"), data.u8(2));
    settings.SetInt(kUserSection, QLatin1String("USER_TIME_DAY"), data.u8(3));
    settings.SetInt(kUserSection, QLatin1String("USER_TIME_HOUR"), data.u8(4));
    settings.SetInt(kUserSection, QLatin1String("USER_TIME_MINUTES"), data.u8(5));
}

// Both times are written only when the mode is 1 and the start hour is not −1, with 0xC0 marking
// them in byte 10. Otherwise the bytes stay zero, which the decoder reads as no times and stages
// an hour of −1.
std::array<std::uint8_t, MEMORY_RX_RECORD_SIZE> EncodeMemoryRxRecord()
{
    std::array<std::uint8_t, MEMORY_RX_RECORD_SIZE> data{};
    const int onHour = Setting(kFaxRxSection, kMemoryRxOnHour);
    if (Setting(kFaxRxSection, kMemoryRxMode) == 1 && onHour != -1) {
        PutU16(&data[2], PackTime(onHour, Setting(kFaxRxSection, kMemoryRxOnMinute)));
        PutU16(&data[8], PackTime(Setting(kFaxRxSection, kMemoryRxOffHour), Setting(kFaxRxSection, kMemoryRxOffMinute)));
        data[10] = 0xC0;
    }
    const int password = Setting(kFaxRxSection, kMemoryRxPass);
    if (password != -1) {
        // Four digits always: a value outside 0-9999 keeps its last four, never overruns the field.
        unsigned rest = static_cast<unsigned>(password < 0 ? -static_cast<long long>(password) : password) % 10000;
        for (int i = 7; i >= 4; --i) {
            data[i] = static_cast<std::uint8_t>('0' + rest % 10);
            rest /= 10;
        }
        data[11] = 4;
    }
    return data;
}

void DecodeMemoryRxRecord(const RecordView& data, StagedSettings& settings)
{
    // Any nonzero byte 10 means the times are present; the hour is the top 5 bits and the minute
    // the next 6.
    if (data.u8(10) != 0) {
        const std::uint16_t start = data.u16(2);
        const std::uint16_t end = data.u16(8);
        settings.SetInt(kFaxRxSection, kMemoryRxOnHour, start >> 11);
        settings.SetInt(kFaxRxSection, kMemoryRxOnMinute, (start >> 5) & 0x3f);
        settings.SetInt(kFaxRxSection, kMemoryRxOffHour, end >> 11);
        settings.SetInt(kFaxRxSection, kMemoryRxOffMinute, (end >> 5) & 0x3f);
    } else {
        settings.SetInt(kFaxRxSection, kMemoryRxOnHour, -1);
        settings.SetInt(kFaxRxSection, kMemoryRxOnMinute, 0);
        settings.SetInt(kFaxRxSection, kMemoryRxOffHour, 0);
        settings.SetInt(kFaxRxSection, kMemoryRxOffMinute, 0);
    }
    if (data.u8(11) != 0) {
        int password = 0;
        // Digits are read until the first non-digit, so "12a4" stages 12 and a leading non-digit
        // stages 0.
        for (std::size_t i = 4; i < 8; ++i) {
            const std::uint8_t c = data.u8(i);
            if (c < '0' || c > '9')
                break;
            password = password * 10 + (c - '0');
        }
        settings.SetInt(kFaxRxSection, kMemoryRxPass, password);
    } else {
        settings.SetInt(kFaxRxSection, kMemoryRxPass, -1);
    }
}

// Mode 0 sends the fax number, any other mode sends the email address. A dial-character text goes
// packed, capped at 134 digits; anything else goes as ANSI text, capped at 66 bytes.
std::array<std::uint8_t, FORWARD_RECORD_SIZE> EncodeForwardRecord()
{
    std::array<std::uint8_t, FORWARD_RECORD_SIZE> data{};
    const bool faxMode = Setting(kForwardSection, kForwardMode) == 0;
    const QString text = GetSettingString(QString(kForwardSection), QString(faxMode ? kForwardFax : kForwardEmail));
    if (IsDialText(text)) {
        const QByteArray digits = text.toLatin1().left(static_cast<qsizetype>(kForwardMaxDigits));
        data[0] = 2;
        data[1] = static_cast<std::uint8_t>(digits.size());
        PackDialDigits(digits.constData(), static_cast<std::size_t>(digits.size()), &data[kForwardDigitsOffset]);
    } else {
        const QByteArray bytes = StringToAnsi(text).left(static_cast<qsizetype>(kForwardMaxText));
        data[0] = 1;
        data[1] = static_cast<std::uint8_t>(bytes.size());
        data[3] = 0x0C;
        data[4] = 1;
        std::memcpy(&data[kForwardTextOffset], bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return data;
}

bool DecodeForwardRecord(const RecordView& data, StagedSettings& settings)
{
    // Any form byte other than 2 is read as the text form.
    const bool faxForm = data.u8(0) == 2;
    if (faxForm) {
        const std::size_t count = std::min<std::size_t>(data.u8(1), kForwardMaxDigits);
        // Packed digits take (count + 1) / 2 bytes: 5 digits need 3.
        if (!data.Holds(kForwardDigitsOffset, (count + 1) / 2))
            return false;
        std::array<char, kForwardMaxDigits> digits{};
        UnpackDialDigits(data.at(kForwardDigitsOffset), count, digits.data());
        settings.SetInt(kForwardSection, kForwardMode, 0);
        settings.SetText(kForwardSection, kForwardFax, QString::fromLatin1(digits.data(), static_cast<qsizetype>(count)));
    } else {
        const std::size_t count = std::min<std::size_t>(data.u8(1), kForwardMaxText);
        if (!data.Holds(kForwardTextOffset, count))
            return false;
        // Each byte is the character of the same code; the text ends at its first 0.
        std::size_t length = 0;
        // The text ends at the first zero byte within count, so trailing zero padding is not kept.
        while (length < count && data.u8(kForwardTextOffset + length) != 0)
            ++length;
        settings.SetInt(kForwardSection, kForwardMode, 1);
        settings.SetText(kForwardSection, kForwardEmail,
                         QString::fromLatin1(reinterpret_cast<const char*>(data.at(kForwardTextOffset)),
                                             static_cast<qsizetype>(length)));
    }
    return true;
}
