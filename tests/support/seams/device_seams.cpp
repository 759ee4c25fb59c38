// The device code's test seams (device/dial_entries.h, device/record_stream.h,
// device/usb_link.h); only tests link this.
#include <atomic>
#include <cstring>

#include "core/device_report.h"
#include "device/device_item_table.h"
#include "device/dial_entries.h"
#include "device/record_stream.h"
#include "device/usb_link.h"
#include "model/machine_info_tables.h"
#include "platform/manual_reset_event.h"

void SetPackedDateForTest(std::uint16_t date) { g_fixedPackedDate = date; }
unsigned PackedDateReadsForTest() { return g_packedDateReads.load(); }

// Empties the device item table, machine info and counters, and zeroes the device info bytes, so
// one test's device data does not reach the next.
void ResetRecordStreamStateForTest()
{
    ResetDeviceItemTable();
    ResetMachineInfoAndCounters();
    std::memset(g_abyDeviceInfo, 0, sizeof g_abyDeviceInfo);
}

void CUsbLink::SetSenseThreadStartFailsForTest(bool fails)
{
    m_senseThreadStartFailsForTest = fails;
}

int CUsbLink::TransferWaitersForTest()
{
    // Counts waiters under m_csIdleEvent; with no idle event there are no waiters, so the result
    // is 0.
    std::lock_guard lock(m_csIdleEvent);
    return m_hIdleEvent ? m_hIdleEvent->Waiters() : 0;
}
