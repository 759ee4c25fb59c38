/*
 * Fills and reads the text fields of the global machine-information table. FillMachineInfoTexts
 * writes texts taken from the settings into rows it finds by control id or by info code: device
 * name and place, network addresses, the tray list, each tray's paper size and type, and the host
 * name. MachineInfoValueTexts reads a label's row back as one or two display strings and joins the
 * storage rows into a total/used/free line. The table is shared state, so a fill changes what
 * every later read returns.
 */
#include "pages/machine/machine_conf_values.h"

#include "core/text_table.h"
#include "model/machine_info_tables.h"
#include "model/mic_tray_tables.h"
#include "model/setting_store.h"

namespace {

QString Text(const char* key)
{
    return StringByKey(QString::fromLatin1(key));
}

QString Setting(const char* section, const char* item)
{
    return GetSettingString(QString::fromLatin1(section), QString::fromLatin1(item));
}

int SettingInt(const char* section, const QString& item)
{
    return GetSettingInt(QString::fromLatin1(section), item);
}

// An address of four octet items ("<prefix>1" to "<prefix>4"), each read as one byte.
QString Address(const char* prefix)
{
    QStringList octets;
    for (int i = 1; i <= 4; ++i) {
        const int value = SettingInt("TCP_IP_SET_DLG", QString::fromLatin1(prefix) + QString::number(i));
        octets << QString::number(value & 0xFF);
    }
    return octets.join(QLatin1Char('.'));
}

void SetFirstText(int ctrlId, const QString& text)
{
    // A control with no table row is skipped without notice.
    if (MachineInfoItem* row = qnk::info::MachineInfoRowOfControl(ctrlId))
        row->firstText = text;
}

}  // namespace


namespace qnk::info {

QString TrayPaperText(const ComboValueItem* table, std::uint32_t variantMask, int tray, int value)
{
    // Only trays 1-3 have a bit; any other tray number gives an empty text, as does a value that
    // no applicable row lists.
    if (tray < 1 || tray > 3)
        return {};
    // Tray 2 gives bit 0x2 and tray 3 gives 0x4; a row's extra field holds the trays it applies
    // to.
    const int trayBit = 1 << (tray - 1);
    // A null table ends the loop at once, and otherwise the end marker stops it. The first
    // matching row wins.
    for (const ComboValueItem* row = table; row && !IsComboTableEnd(*row); ++row) {
        if (ComboRowApplies(*row, variantMask) && (row->extra & trayBit) && row->value == value)
            return StringByKey(QString::fromLatin1(row->key));
    }
    return {};
}

QString StorageValueText(const QString& total, const QString& used, const QString& free, const QString& megabytes)
{
    QStringList parts;
    for (const QString* value : {&total, &used, &free}) {
        // Both empty and "0" show as "-": total "512", used "" and free "0" with megabytes M give
        // "512 M/- M/- M".
        const bool none = value->isEmpty() || *value == QLatin1String("0");
        parts << (none ? QStringLiteral("-") : *value) + QLatin1Char(' ') + megabytes;
    }
    return parts.join(QLatin1Char('/'));
}

MachineInfoItem* MachineInfoRowOfControl(int ctrlId)
{
    for (std::size_t i = 0; i < g_MachineInfoCount; ++i) {
        if (g_MachineInfoTable[i].ctrlId == ctrlId)
            return &g_MachineInfoTable[i];
    }
    return nullptr;
}

MachineInfoItem* MachineInfoRowOfCode(std::uint32_t infoCode)
{
    for (std::size_t i = 0; i < g_MachineInfoCount; ++i) {
        if (g_MachineInfoTable[i].infoCode == infoCode)
            return &g_MachineInfoTable[i];
    }
    return nullptr;
}

void FillMachineInfoTexts(std::uint32_t variantMask, bool hasTray3)
{
    // Trays 1 and 2 are always listed, and tray 3 is added only when the device has it.
    if (MachineInfoItem* trays = MachineInfoRowOfCode(0x20909)) {
        QString list = Text("STR_MITC_TXT_TRAY_1") + QLatin1Char(',') + Text("STR_MITC_TXT_TRAY_2");
        if (hasTray3)
            list += QLatin1Char(',') + Text("STR_MITC_TXT_TRAY_3");
        trays->firstText = list;
    }
    // The memory line gets the fixed 128 text only while it is still empty, so an existing value
    // is kept.
    if (MachineInfoItem* memory = MachineInfoRowOfControl(2507); memory && memory->firstText.isEmpty())
        memory->firstText = QStringLiteral("128 ") + Text("STR_MIC_TXT_MB");
    // Name and place are copied as stored, so an empty setting empties the line.
    SetFirstText(2501, Setting("MACHINE_SET_DLG", "MACHINE_DEVICE_NAME_EDT"));
    SetFirstText(2503, Setting("MACHINE_SET_DLG", "MACHINE_DEVICE_PLACE_EDT"));
    SetFirstText(2511, Text("STR_MIC_TXT_NETWORK_ETHERNET"));
    SetFirstText(2527, Address("NETWORK_IP_ADD_"));
    SetFirstText(2531, Address("NETWORK_GATEWAY_"));
    SetFirstText(2529, Address("NETWORK_SUB_MASK_"));
    // Tray n uses entry n-1 for its label and reads settings such as PAPER_TRAY2_PAPER_SIZE and
    // PAPER_TRAY2_MEDIA_TYPE.
    const int trayLabels[] = {2541, 2544, IDC_MIC_TRAY3};
    for (int tray = 1; tray <= 3; ++tray) {
        MachineInfoItem* row = MachineInfoRowOfControl(trayLabels[tray - 1]);
        if (!row)
            continue;
        const QString prefix = QStringLiteral("PAPER_TRAY%1_").arg(tray);
        const int size = SettingInt("PAPER_SET_DLG", prefix + QStringLiteral("PAPER_SIZE"));
        const int type = SettingInt("PAPER_SET_DLG", prefix + QStringLiteral("MEDIA_TYPE"));
        // Size goes to the first text and type to the second, which match the line's two value
        // controls.
        row->firstText = TrayPaperText(g_MicPaperSizeTable, variantMask, tray, size);
        row->secondText = TrayPaperText(g_MicPaperTypeTable, variantMask, tray, type);
    }
    SetFirstText(2535, Setting("DNS_CONF_DLG", "DNS_HOST_NAME"));
}

QStringList MachineInfoValueTexts(int labelId, int valueCount)
{
    QStringList texts;
    const MachineInfoItem* row = MachineInfoRowOfControl(labelId);
    // An unknown label, or a count of zero or less, returns no texts.
    if (!row || valueCount <= 0)
        return texts;
    // A count of two or more always returns exactly the first and second texts.
    if (valueCount >= 2)
        return {row->firstText, row->secondText};
    if (labelId == IDC_MIC_HARD_DISK || labelId == IDC_MIC_MEMORY_CARD) {
        // The row and the two after it hold total, used and free.
        const MachineInfoItem* end = g_MachineInfoTable + g_MachineInfoCount;
        const QString a = row->firstText;
        // Rows past the end of the table read as empty, which StorageValueText shows as "-".
        const QString b = row + 1 < end ? row[1].firstText : QString();
        const QString c = row + 2 < end ? row[2].firstText : QString();
        return {StorageValueText(a, b, c, Text("STR_MIC_TXT_MB"))};
    }
    // Every other single-value label shows only its first text.
    return {row->firstText};
}

}  // namespace qnk::info
