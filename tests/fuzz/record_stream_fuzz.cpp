// The record stream parser over arbitrary bytes: it must return a code for every input, never
// read past it, and change nothing of the program's by itself (the download runs it on a worker);
// only a stream it read whole is committed.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/app.h"
#include "device/dial_entries.h"
#include "device/record_stream.h"
#include "model/setting_store.h"
#include "platform/widgets/message_box.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // No UI text table is loaded: the look-ups of the information texts are recorded, not shown.
    static qnk::MessageBoxScript boxes;
    boxes.clear();
    ResetSettingTablesToDefaults();
    theApp.ResetForTest();
    ResetRecordStreamStateForTest();

    DialLists lists;
    CSpeedDialEntry marker;
    marker.m_nNumber = 200;
    lists.m_vecSpeedDial.push_back(marker);
    std::uint8_t switchBefore[SWITCH_BLOCK_SIZE];
    std::memcpy(switchBefore, theApp.m_abySwitch, sizeof switchBefore);
    const int contrastBefore = GetSettingInt(QStringLiteral("LCD_CONSTRAST_SET_DLG"), QStringLiteral("LCD_CONTRAST_VALUE"));

    // A copy of exactly size bytes on the heap, so that any read past the input is caught.
    const std::vector<std::uint8_t> copy(data, data + size);
    StagedRecords staged;
    const QnkResult result = ParseSettingRecords(copy.data(), copy.size(), staged);

    if (result != QNK_OK && result != LINK_E_TRANSFER)
        __builtin_trap();
    if (lists.m_vecSpeedDial.size() != 1 || lists.m_vecSpeedDial[0].m_nNumber != 200)
        __builtin_trap();
    if (std::memcmp(switchBefore, theApp.m_abySwitch, sizeof switchBefore) != 0)
        __builtin_trap();
    if (GetSettingInt(QStringLiteral("LCD_CONSTRAST_SET_DLG"), QStringLiteral("LCD_CONTRAST_VALUE")) != contrastBefore)
        __builtin_trap();
    if (result == QNK_OK) {
        DeviceReport report = CommitSettingRecords(staged, lists, DIAL_LIST_ALL);
        ApplyDeviceReport(report);
        const auto& dials = lists.m_vecSpeedDial;
        for (std::size_t i = 1; i < dials.size(); ++i) {
            if (dials[i].m_nNumber < dials[i - 1].m_nNumber)
                __builtin_trap();
        }
        for (const CSpeedDialEntry& entry : dials) {
            if (entry.m_szName[kDialNameSize - 1] != 0 || entry.m_szAddress[kDialAddressSize - 1] != 0)
                __builtin_trap();
        }
    }
    return 0;
}
