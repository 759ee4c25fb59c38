// The device item rows and the information tables: a wrong key reads 0 without a word, so every
// section and item key the rows name must exist in the setting tables.
#include "device/device_item_table.h"

#include "model/machine_info_tables.h"
#include "model/setting_store.h"
#include "support/device_setting_row_ids.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

namespace {

// Walks the item array that FindSettingSection returns until it reaches the entry with an empty
// key, which ends the array; a null result means the section is unknown.
bool ItemExists(const QString& section, const QString& key)
{
    const CSettingItem* item = FindSettingSection(section);
    if (item == nullptr)
        return false;
    for (; !item->key.isEmpty(); ++item) {
        if (item->key == key)
            return true;
    }
    return false;
}

TEST(DeviceItemTable, HasAllRowsWithUniqueIds)
{
    std::set<std::uint32_t> ids;
    for (const DeviceItem& row : g_DeviceItemTable)
        ids.insert(row.id);
    EXPECT_EQ(std::size(g_DeviceItemTable), 117u);
    EXPECT_EQ(ids.size(), 117u);
    EXPECT_EQ(g_DeviceItemTable[0].id, 0x10600u);
    EXPECT_EQ(g_DeviceItemTable[116].id, 0x10B07u);
    // Row by row, the ids the device is asked for, in its order.
    ASSERT_EQ(std::size(g_DeviceItemTable), std::size(qnk::test::kDeviceSettingRowIds));
    // Compared index by index, so a row that is moved, dropped or inserted fails here even when
    // the set of ids stays the same.
    for (std::size_t i = 0; i < std::size(g_DeviceItemTable); ++i)
        EXPECT_EQ(g_DeviceItemTable[i].id, qnk::test::kDeviceSettingRowIds[i]) << i;
}

TEST(DeviceItemTable, EveryRowNamesAnExistingSectionAndItem)
{
    for (const DeviceItem& row : g_DeviceItemTable) {
        // Row 0x21000 is the one row allowed to name no section; the test checks that its section
        // is empty and skips it.
        if (row.id == 0x21000) {
            EXPECT_TRUE(row.section.isEmpty());
            continue;
        }
        EXPECT_NE(FindSettingSection(QString(row.section)), nullptr) << row.section.data();
        // Buffer-length rows are checked only for their section; their key is not looked up as an
        // item.
        if (!IsBufferLengthRow(row)) {
            EXPECT_TRUE(ItemExists(QString(row.section), QString(row.key))) << row.section.data() << " / " << row.key.data();
        }
    }
}

TEST(DeviceItemTable, ItemsOfTheStructureRecordsExist)
{
    // Keys are compared exactly, so a name such as USER_TIME_MOUTH must match the spelling in the
    // setting tables, not a corrected one.
    const char* const keys[][2] = {
        {"USER_SET_DLG", "USER_TIME_YEAR"}, {"USER_SET_DLG", "USER_TIME_MOUTH"}, {"USER_SET_DLG", "USER_TIME_DAY"},
        {"USER_SET_DLG", "USER_TIME_HOUR"}, {"USER_SET_DLG", "USER_TIME_MINUTES"},
        {"FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODE"}, {"FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_PASS"},
        {"FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME"},
        {"FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME"},
        {"FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME"},
        {"FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_OFF_M_TIME"},
        {"FORWARD_LOCATION_DLG", "FAX_RX_OPE_FAX_EMAIL_MODE"}, {"FORWARD_LOCATION_DLG", "FAX_RX_OPE_FAX_NUMBER"},
        {"FORWARD_LOCATION_DLG", "FAX_RX_OPE_EMAIL_ADDRESS"},
        {"USER_SET_DLG", "USER_PRESET_ZOOM_CHANGE"}, {"SCAN_SET_DLG", "SCANNER_CODING_METHOD"},
        {"COPY_SET_DLG", "COPY1_PAPER_PRIORITY"},
    };
    for (const auto& key : keys)
        EXPECT_TRUE(ItemExists(QString::fromLatin1(key[0]), QString::fromLatin1(key[1]))) << key[0] << " / " << key[1];
}

TEST(DeviceItemTable, TypesAndWidthsAsListed)
{
    struct Case {
        std::uint32_t id;
        std::uint32_t type;
        std::uint32_t width;
        UploadOmit omit;
    };
    // A sample that covers the three row types and each UploadOmit value used here; rows not
    // listed are covered only by the id checks above.
    const Case cases[] = {
        {0x10600, DEVICE_ITEM_INT, 1, UploadOmit::Always},
        {0x21000, DEVICE_ITEM_STRUCT, 64, UploadOmit::Never},
        {0x10012, DEVICE_ITEM_TEXT, 128, UploadOmit::Never},
        {0x10200, DEVICE_ITEM_INT, 4, UploadOmit::Never},
        {0x10102, DEVICE_ITEM_INT, 2, UploadOmit::Never},
        {0x10107, DEVICE_ITEM_INT, 1, UploadOmit::Always},
        {0x1010B, DEVICE_ITEM_INT, 1, UploadOmit::NoTray2OrNoTray3},
        {0x10504, DEVICE_ITEM_TEXT, 0, UploadOmit::Never},
        {0x10608, DEVICE_ITEM_STRUCT, 7, UploadOmit::Always},
        {0x10700, DEVICE_ITEM_INT, 1, UploadOmit::NoTray2OrCopyPriorityNeedsTray3},
        {0x10901, DEVICE_ITEM_STRUCT, 12, UploadOmit::Never},
        {0x10906, DEVICE_ITEM_STRUCT, 72, UploadOmit::Never},
        {0x1090A, DEVICE_ITEM_INT, 1, UploadOmit::NoTray2},
    };
    for (const Case& c : cases) {
        const DeviceItem* row = FindDeviceItem(c.id);
        ASSERT_NE(row, nullptr) << std::hex << c.id;
        EXPECT_EQ(row->type, c.type) << std::hex << c.id;
        EXPECT_EQ(row->defaultWidth, c.width) << std::hex << c.id;
        EXPECT_EQ(row->omit, c.omit) << std::hex << c.id;
    }
    // Counts the integer buffer-length rows and requires each one to be followed by a text row.
    int bufferLengthRows = 0;
    for (std::size_t i = 0; i < kDeviceItemCount; ++i) {
        const DeviceItem& row = g_DeviceItemTable[i];
        if (IsBufferLengthRow(row) && row.type == DEVICE_ITEM_INT) {
            ++bufferLengthRows;
            // Asserted before reading row i + 1, so a length row at the very end stops the test
            // instead of reading past the table.
            ASSERT_LT(i + 1, kDeviceItemCount);
            EXPECT_EQ(g_DeviceItemTable[i + 1].type, DEVICE_ITEM_TEXT) << "a length row stands before a text row";
        }
    }
    EXPECT_EQ(bufferLengthRows, 3);
}

TEST(InformationTables, RowsAndCodes)
{
    // The count is 47, while index 47 holds an entry with ctrlId -1 that ends the table; the loop
    // below runs only up to the count.
    EXPECT_EQ(g_MachineInfoCount, 47u);
    EXPECT_EQ(g_MachineInfoTable[47].ctrlId, -1);
    EXPECT_EQ(g_MachineInfoTable[18].infoCode, 0x1024Eu);
    EXPECT_EQ(g_MachineInfoTable[46].infoCode, 0x20710u);
    EXPECT_EQ(std::size(g_CounterTable), 85u);
    EXPECT_EQ(g_CounterTable[84].recordId, 0x20542u);
    int adfRows = 0;
    std::set<std::uint32_t> codes;
    for (const CounterItem& row : g_CounterTable) {
        if (row.recordId == 0x2050E)
            ++adfRows;
        // A counter row has a record id exactly when it has a section control id: either both are
        // zero or both are non-zero.
        EXPECT_EQ(row.recordId == 0, row.sectionCtrlId == 0) << row.textKey.data();
    }
    // Record 0x2050E is expected twice, so counter record ids are not checked for uniqueness.
    EXPECT_EQ(adfRows, 2);
    for (std::size_t i = 0; i < g_MachineInfoCount; ++i) {
        const std::uint32_t code = g_MachineInfoTable[i].infoCode;
        // Info code 0 may repeat; each non-zero code must be unique, which insert(...).second
        // reports.
        if (code != 0) {
            EXPECT_TRUE(codes.insert(code).second) << std::hex << code;
        }
    }
}

}  // namespace
