// Machine-information texts, as the configuration page shows them.
#include "device/info_records.h"

#include "core/text_table.h"
#include "device/ansi_text.h"
#include "device/record_bytes.h"
#include "device/record_number.h"

#include <QStringList>

namespace {

// Spaces anywhere in the text are dropped, not only at its ends.
QString WithoutSpaces(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

}  // namespace

// 0x20713 and 0x20714 sit inside the machine-information range, but IsMachineInfoRecord leaves
// them out, so no id is both kinds.
bool IsCounterRecord(std::uint32_t id)
{
    return (id >= 0x20500 && id <= 0x206FF) || id == 0x20713 || id == 0x20714;
}

bool IsMachineInfoRecord(std::uint32_t id)
{
    return id == MAC_ADDRESS_RECORD || (id >= 0x20700 && id <= 0x209FF && id != 0x20713 && id != 0x20714);
}

QString MachineInfoText(std::uint32_t id, std::span<const std::uint8_t> data)
{
    // The id checks come before the one-byte rule, so these ids are never shown as a percent,
    // whatever their length.
    if (id == MAC_ADDRESS_RECORD) {
        QStringList parts;
        // Each byte becomes two lowercase hex digits joined by colons: bytes 00 1A 2B show as
        // "00:1a:2b".
        for (const std::uint8_t byte : RecordTextBytes(data))
            parts.append(QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')));
        return parts.join(QLatin1Char(':'));
    }
    if (id == 0x20907)
        return RecordNumberText(data) + QLatin1Char(' ') + StringByKey(QStringLiteral("STR_MIC_TXT_MB"));
    if (id == 0x20909) {
        // An empty record reads as tray code 0; codes 0, 1 and 2 pick TRAY_1, TRAY_2 and TRAY_3.
        const int tray = data.empty() ? 0 : data[0];
        if (tray >= 0 && tray <= 2)
            return StringByKey(QStringLiteral("STR_MITC_TXT_TRAY_%1").arg(tray + 1));
        return {};  // another tray code shows nothing
    }
    if (id >= 0x20916 && id <= 0x2091B)
        return RecordNumberText(data);
    // Other one-byte records are a waste-toner state or a signed percent: byte 0xFF shows as "-1
    // %".
    if (data.size() == 1) {
        if (id == 0x20710) {
            // Byte 1 is near full, 2 is full; any other value shows as ready.
            const char* key = data[0] == 1   ? "STR_MIC_TXT_WASTE_TONER_BOTTLE_NEAR_FULL"
                              : data[0] == 2 ? "STR_MIC_TXT_WASTE_TONER_BOTTLE_FULL"
                                             : "STR_MIC_TXT_WASTE_TONER_BOTTLE_READY";
            return StringByKey(QString::fromLatin1(key));
        }
        // A remaining life in percent, the byte signed.
        return QString::number(static_cast<std::int8_t>(data[0])) + QStringLiteral(" %");
    }
    const std::span<const std::uint8_t> bytes = RecordTextBytes(data);
    // The first RECORD_TEXT_LIMIT bytes are read through the ANSI code page.
    QString text = AnsiToString(bytes.data(), bytes.size());
    if (id == 0x20905) {
        text = WithoutSpaces(text);
    } else if (id == 0x20915) {
        text = WithoutSpaces(text);
        // Only the first 'V' gets a space before it: "AB C V1.2" becomes "ABC V1.2".
        const qsizetype v = text.indexOf(QLatin1Char('V'));
        if (v >= 0)
            text.insert(v, QLatin1Char(' '));
    }
    return text;
}
