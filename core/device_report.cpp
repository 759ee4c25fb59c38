/*
 * Applies a parsed device report to the application object and the global tables on the caller's
 * thread; each optional part overwrites its own state only when it is present.
 */
#include "core/device_report.h"

#include <cstring>

#include "model/machine_info_tables.h"

std::uint8_t g_abyDeviceInfo[DEVICE_INFO_SIZE] = {};

void ApplyDeviceReport(DeviceReport& report)
{
    if (report.switchBlock) {
        theApp.m_nDialMode = DialModeFromSwitch(report.switchBlock->data());
        std::memcpy(theApp.m_abySwitch, report.switchBlock->data(), SWITCH_BLOCK_SIZE);
    }
    if (report.deviceInfo) {
        const std::array<std::uint8_t, DEVICE_INFO_SIZE>& info = *report.deviceInfo;
        std::memcpy(g_abyDeviceInfo, info.data(), DEVICE_INFO_SIZE);
        // info[1] = 2 gives tray 2 only, 3 gives trays 2 and 3, and any other value gives neither.
        theApp.m_bHasTray2 = info[1] == 2 || info[1] == 3 ? 1 : 0;
        theApp.m_bHasTray3 = info[1] == 3 ? 1 : 0;
        theApp.m_bDevInfoByte4 = info[4] == 1 ? 1 : 0;
        // Little-endian: bytes 0x34 then 0x12 give 0x1234.
        theApp.m_wDevInfoWord5 = static_cast<std::uint16_t>(info[5] | info[6] << 8);
    }
    if (report.energySave)
        theApp.m_nEnergySaveFlag = *report.energySave;
    // Each counter updates every row with its record id; ids that match no row are ignored.
    for (const auto& [id, value] : report.counters) {
        for (CounterItem& row : g_CounterTable) {
            if (row.recordId == id)
                row.countText = value;
        }
    }
    for (auto& [row, text] : report.infoTexts) {
        // Rows past the table are skipped, and texts are moved out of the report.
        if (row < g_MachineInfoCount)
            g_MachineInfoTable[row].firstText = std::move(text);
    }
}
