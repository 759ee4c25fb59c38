// Machine-information texts, as the configuration page shows them.
#include "device/info_records.h"

#include "core/text_table.h"
#include "device/ansi_text.h"
#include "device/record_bytes.h"

#include <QStringList>

namespace {

QString WithoutSpaces(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

}  // namespace

bool IsCounterRecord(std::uint32_t id)
{
    return (id >= 0x20500 && id <= 0x206FF) || id == 0x20713 || id == 0x20714;
}

bool IsMachineInfoRecord(std::uint32_t id)
{
    return id == MAC_ADDRESS_RECORD || (id >= 0x20700 && id <= 0x209FF && id != 0x20713 && id != 0x20714);
}

bool IsMachineInfoReadable(std::uint32_t id, std::span<const std::uint8_t> data)
{
    const bool numeric = id == 0x20907 || (id >= 0x20916 && id <= 0x2091B);
    return !numeric || data.size() <= 4;
}

bool RecordNumber(std::span<const std::uint8_t> data, std::uint32_t& value)
{
    if (data.size() > 4)
        return false;
    value = 0;
    for (std::size_t i = 0; i < data.size(); ++i)
        value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    return true;
}

bool MachineInfoText(std::uint32_t id, std::span<const std::uint8_t> data, QString& text)
{
    text.clear();
    if (!IsMachineInfoReadable(id, data))
        return false;
    std::uint32_t number = 0;
    if (id == MAC_ADDRESS_RECORD) {
        QStringList parts;
        for (const std::uint8_t byte : RecordTextBytes(data))
            parts.append(QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')));
        text = parts.join(QLatin1Char(':'));
        return true;
    }
    if (id == 0x20907) {
        RecordNumber(data, number);
        text = QString::number(number) + QLatin1Char(' ') + StringByKey(QStringLiteral("STR_MIC_TXT_MB"));
        return true;
    }
    if (id == 0x20909) {
        const int tray = data.empty() ? 0 : data[0];
        if (tray >= 0 && tray <= 2)
            text = StringByKey(QStringLiteral("STR_MITC_TXT_TRAY_%1").arg(tray + 1));
        return true;  // another tray code shows nothing
    }
    if (id >= 0x20916 && id <= 0x2091B) {
        RecordNumber(data, number);
        text = QString::number(number);
        return true;
    }
    if (data.size() == 1) {
        if (id == 0x20710) {
            const char* key = data[0] == 1   ? "STR_MIC_TXT_WASTE_TONER_BOTTLE_NEAR_FULL"
                              : data[0] == 2 ? "STR_MIC_TXT_WASTE_TONER_BOTTLE_FULL"
                                             : "STR_MIC_TXT_WASTE_TONER_BOTTLE_READY";
            text = StringByKey(QString::fromLatin1(key));
        } else {
            // A remaining life in percent, the byte signed.
            text = QString::number(static_cast<std::int8_t>(data[0])) + QStringLiteral(" %");
        }
        return true;
    }
    const std::span<const std::uint8_t> bytes = RecordTextBytes(data);
    text = AnsiToString(bytes.data(), bytes.size());
    if (id == 0x20905) {
        text = WithoutSpaces(text);
    } else if (id == 0x20915) {
        text = WithoutSpaces(text);
        const qsizetype v = text.indexOf(QLatin1Char('V'));
        if (v >= 0)
            text.insert(v, QLatin1Char(' '));
    }
    return true;
}
