#pragma once
// Hand-written record bytes for the record tests: records are spelled out byte by byte here,
// never produced by the program's own encoder.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/app.h"
#include "core/device_report.h"
#include "core/text_table.h"
#include "device/dial_entries.h"
#include "device/record_stream.h"
#include "model/machine_info_tables.h"
#include "model/setting_store.h"
#include "platform/widgets/message_box.h"
#include "support/scratch_text_table.h"
#include "support/sim_device_fixture.h"

namespace rectest {

using Bytes = std::vector<std::uint8_t>;

// Reads a stream as the program's readers do: a stream parsed whole is taken over by the lists and
// rows, and what it told about the device is applied right after.
inline QnkResult ParseAndApply(const std::uint8_t* stream, DialLists& lists, std::size_t length,
                               unsigned clearOnSuccess = DIAL_LIST_NONE)
{
    DeviceReport report;
    const QnkResult result = LoadSettingRecords(stream, lists, length, clearOnSuccess, report);
    if (result == QNK_OK)
        ApplyDeviceReport(report);
    return result;
}

// A record data block of size bytes, zero except the bytes given as {offset, value}.
inline Bytes Data(std::size_t size, std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes)
{
    Bytes data(size, 0);
    for (const auto& [offset, value] : bytes)
        data.at(offset) = value;
    return data;
}

// Writes text bytes at offset.
inline void Put(Bytes& data, std::size_t offset, const char* text)
{
    for (std::size_t i = 0; text[i] != 0; ++i)
        data.at(offset + i) = static_cast<std::uint8_t>(text[i]);
}

// {id, length} little-endian, then the data.
inline Bytes Record(std::uint32_t id, const Bytes& data)
{
    Bytes out = qnk::test::LeWords({id, static_cast<std::uint32_t>(data.size())});
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

inline Bytes Stream(std::initializer_list<Bytes> records)
{
    Bytes out;
    for (const Bytes& record : records)
        out.insert(out.end(), record.begin(), record.end());
    return out;
}

using SplitRecord = qnk::usb::SimRecord;

// The tests' own reader: framing only.
inline std::vector<SplitRecord> Split(const Bytes& stream)
{
    std::vector<SplitRecord> records;
    EXPECT_TRUE(qnk::test::SplitRecordStream(stream, &records))
        << "a record runs past the stream, or the stream does not end on a record boundary";
    return records;
}

inline const SplitRecord* FindRecord(const std::vector<SplitRecord>& records, std::uint32_t id)
{
    for (const SplitRecord& record : records) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

// The texts the downloaded information uses.
inline constexpr char kInformationTexts[] =
    "STR_MIC_TXT_MB=MB\n"
    "STR_MITC_TXT_TRAY_1=Tray 1\nSTR_MITC_TXT_TRAY_2=Tray 2\nSTR_MITC_TXT_TRAY_3=Tray 3\n"
    "STR_MIC_TXT_WASTE_TONER_BOTTLE_NEAR_FULL=Near full\n"
    "STR_MIC_TXT_WASTE_TONER_BOTTLE_FULL=Full\n"
    "STR_MIC_TXT_WASTE_TONER_BOTTLE_READY=Ready\n";

inline constexpr std::uint16_t kFixedToday = (24 << 9) | (5 << 5) | 17;  // 2024-05-17

// Fresh setting tables, application object and record state; "today" fixed; a small text table
// for the information texts; message boxes scripted.
class RecordFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettingTablesToDefaults();
        theApp.ResetForTest();
        ResetRecordStreamStateForTest();
        SetPackedDateForTest(kFixedToday);
        ASSERT_EQ(qnk::test::LoadScratchTextTable(m_dir, kInformationTexts), 0);
    }
    void TearDown() override
    {
        SetPackedDateForTest(0);
        ClearStringTableForTest();
        ResetRecordStreamStateForTest();
        ResetSettingTablesToDefaults();
        theApp.ResetForTest();
    }

    qnk::MessageBoxScript m_boxes;
    QTemporaryDir m_dir;
};

}  // namespace rectest
