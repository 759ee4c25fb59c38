#pragma once
// The rows that tie the device's machine-information and counter records to the lines of the
// configuration and counter pages, with the values the last download stored in them.
#include <QLatin1String>
#include <QString>
#include <cstddef>
#include <cstdint>

struct MachineInfoItem {
    int variantMask;
    int ctrlId;         // the label; its value control is ctrlId + 1 (a tray line also + 2); -1 in the end row
    int sectionCtrlId;  // the heading it belongs to; 0 for a heading row itself
    QLatin1String textKey;  // key of the label's text; empty for the second and third value rows
    std::uint32_t infoCode;  // the record that carries the value; 0 none
    QString firstText;   // the downloaded value
    QString secondText;
};

struct CounterItem {
    int variantMask;
    int ctrlId;         // the label; its value control is ctrlId + 1
    int sectionCtrlId;  // the section's first line; 0 for a heading row
    QLatin1String textKey;
    std::uint32_t recordId;  // 0 for a heading row
    // The count in decimal, as many digits as the device's number has; empty (shown as 0) until
    // a download fills it.
    QString countText;
};

inline constexpr std::size_t g_MachineInfoCount = 47;  // rows before the end row
inline constexpr std::size_t kCounterRowCount = 85;

extern MachineInfoItem g_MachineInfoTable[g_MachineInfoCount + 1];
extern CounterItem g_CounterTable[kCounterRowCount];

// Every downloaded text and counter value back to empty and 0 (as before any download; tests).
void ResetMachineInfoAndCounters();
