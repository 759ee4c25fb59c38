// The sample device image against the device's record layouts: ids, sizes and a few fields
// computed by hand.
#include <gtest/gtest.h>

#include <string>

#include "platform/usb/sim_image.h"
#include "support/device_setting_row_ids.h"

namespace qnk::usb {
namespace {

using qnk::test::kDeviceSettingRowIds;

// Info codes of the machine-information rows that carry one.
constexpr std::uint32_t kMachineInfoIds[] = {
    0x20908, 0x20907, 0x20909, 0x20905, 0x20906, 0x2090B, 0x20915, 0x2090C, 0x2091C, 0x1024E,
    0x20916, 0x20917, 0x20918, 0x20919, 0x2091A, 0x2091B, 0x20700, 0x20701, 0x20702, 0x20703,
    0x20704, 0x20705, 0x20706, 0x20707, 0x20709, 0x2070B, 0x2070A, 0x20710,
};

// Record ids of the counter rows (headings left out).
constexpr std::uint32_t kCounterIds[] = {
    0x20500, 0x20501, 0x20502, 0x20503, 0x20504, 0x20505, 0x20506, 0x20507, 0x20508, 0x20509, 0x2050A, 0x20543,
    0x2052F, 0x20530, 0x20531, 0x20532, 0x20533, 0x20534, 0x2052B, 0x2052C, 0x2052A, 0x2050B, 0x2050C, 0x2050D,
    0x2050E, 0x2050F, 0x20510, 0x20511, 0x20512, 0x20513, 0x20514, 0x20515, 0x20516, 0x20517, 0x20518,
    0x20519, 0x20523, 0x2051A, 0x2051B, 0x2051C, 0x2051D, 0x2051E, 0x20520, 0x20522, 0x2052D, 0x2052E, 0x2051F,
    0x20521, 0x20600, 0x20601, 0x20602, 0x20603, 0x20605, 0x20606, 0x20604, 0x20607, 0x2060A, 0x20608, 0x20609,
    0x2060B, 0x20535, 0x20536, 0x20537, 0x20538, 0x20539, 0x2053A, 0x2053B, 0x2053C, 0x2053D, 0x2053E, 0x2053F,
    0x20540, 0x20541, 0x20542,
};

class SampleImageTest : public ::testing::Test {
protected:
    const SimImage image = SampleDeviceImage();
    const SimBytes& Rec(std::uint32_t id) const {
        const SimBytes* r = image.Find(id);
        if (!r) {
            ADD_FAILURE() << "no record 0x" << std::hex << id;
            static const SimBytes kNone;
            return kNone;
        }
        return *r;
    }
    std::string Text(std::uint32_t id, std::size_t at, std::size_t length) const {
        const SimBytes& r = Rec(id);
        return std::string(r.begin() + static_cast<std::ptrdiff_t>(at),
                           r.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
};

TEST_F(SampleImageTest, HoldsEveryRecordTheDownloadAsksFor) {
    EXPECT_EQ(std::size(kDeviceSettingRowIds), 117u);
    for (std::uint32_t id : kDeviceSettingRowIds) EXPECT_TRUE(image.Has(id)) << std::hex << id;
    for (std::uint32_t id : kMachineInfoIds) EXPECT_TRUE(image.Has(id)) << std::hex << id;
    for (std::uint32_t id : kCounterIds) {
        EXPECT_TRUE(image.Has(id)) << std::hex << id;
        EXPECT_EQ(Rec(id).size(), 4u) << std::hex << id;
    }
    for (std::uint32_t id = 0x13000; id <= 0x13013; ++id) EXPECT_TRUE(image.Has(id));
    for (std::uint32_t id = 0x12050; id <= 0x1212B; ++id) EXPECT_TRUE(image.Has(id));
    for (std::uint32_t id = 0x12000; id <= 0x12013; ++id) EXPECT_EQ(Rec(id).size(), 152u);
    for (std::uint32_t id = 0x1212C; id <= 0x12149; ++id) EXPECT_EQ(Rec(id).size(), 946u);
    EXPECT_TRUE(image.Has(0x20014));
    EXPECT_TRUE(image.Has(0x21002));
    // Dials 290 + rows 117 + MAC and machine information 28 + counters 74 (0x2050E serves two rows)
    // + 0x20014 + 0x21002.
    EXPECT_EQ(image.Size(), 290u + 117u + 28u + 74u + 2u);
}

TEST_F(SampleImageTest, BlockAndStructureSizes) {
    struct Case {
        std::uint32_t id;
        std::size_t size;
    };
    const Case cases[] = {{0x21000, 64}, {0x21002, 65}, {0x20014, 1}, {0x10608, 7},  {0x10901, 12},
                          {0x10906, 72}, {0x10012, 128}, {0x10013, 128}, {0x10014, 128}, {0x10200, 4},
                          {0x10254, 4},  {0x10102, 2},  {0x10106, 2},  {0x10600, 1},  {0x1024E, 6}};
    for (const Case& c : cases) EXPECT_EQ(Rec(c.id).size(), c.size) << std::hex << c.id;
}

TEST_F(SampleImageTest, SwitchBlockAndDeviceInformation) {
    const SimBytes& sw = Rec(0x21000);
    EXPECT_EQ(sw[0], 0x01);
    EXPECT_EQ(sw[10], 0x20);  // dial mode 0
    EXPECT_EQ(sw[58], 0x2A);  // time zone 42, as record 0x10601
    EXPECT_EQ(sw[63], 0x00);
    EXPECT_EQ(Rec(0x10601), SimBytes{42});
    const SimBytes& info = Rec(0x21002);
    EXPECT_EQ(info[1], 2);  // tray 2 fitted, no tray 3
    EXPECT_EQ(info[4], 1);
    EXPECT_EQ(info[5], 0x00);
    EXPECT_EQ(info[6], 0x01);  // word 0x0100
    EXPECT_EQ(Rec(0x20014), SimBytes{0});
}

TEST_F(SampleImageTest, TextRowsAndTheirLengthRows) {
    EXPECT_EQ(Rec(0x10012)[0], 8);
    EXPECT_EQ(Text(0x10012, 1, 8), "John Doe");
    EXPECT_EQ(Rec(0x10012)[9], 0);
    EXPECT_EQ(Rec(0x10013)[0], 12);
    EXPECT_EQ(Text(0x10013, 1, 12), "MFP-Sales-2F");
    EXPECT_EQ(Rec(0x10505), SimBytes{static_cast<std::uint8_t>(Rec(0x10504).size())});
    EXPECT_EQ(Rec(0x10605), SimBytes{static_cast<std::uint8_t>(Rec(0x10604).size())});
    EXPECT_EQ(Rec(0x10606), SimBytes{12});
    EXPECT_EQ(Text(0x10607, 0, 12), "Sales Office");
}

TEST_F(SampleImageTest, IntegerRowsAreLittleEndian) {
    EXPECT_EQ(Rec(0x10200), (SimBytes{0x40, 0xE2, 0x01, 0x00}));  // 123456
    EXPECT_EQ(Rec(0x10103), (SimBytes{0x29, 0x01}));              // 297
    EXPECT_EQ(Rec(0x10600), SimBytes{39});                        // USA
    EXPECT_EQ(Rec(0x20500), (SimBytes{0xA6, 0x47, 0x00, 0x00}));  // 18342
}

TEST_F(SampleImageTest, StructureRecords) {
    EXPECT_EQ(Rec(0x10608), (SimBytes{0xE9, 0x07, 6, 12, 9, 41, 0}));  // 2025-06-12 09:41
    // 18:00 = 0x9000, "1234", 08:00 = 0x4000, times and password given.
    EXPECT_EQ(Rec(0x10901), (SimBytes{0, 0, 0x00, 0x90, '1', '2', '3', '4', 0x00, 0x40, 0xC0, 0x04}));
    const SimBytes& fwd = Rec(0x10906);  // fax form, 10 digits 2125550188 from byte 5
    EXPECT_EQ(fwd[0], 2);
    EXPECT_EQ(fwd[1], 10);
    EXPECT_EQ(SimBytes(fwd.begin() + 5, fwd.begin() + 11), (SimBytes{0x12, 0x52, 0x55, 0x10, 0x88, 0x00}));
}

TEST_F(SampleImageTest, FaxSpeedDialWithoutBatchTime) {
    const SimBytes& r = Rec(0x12050);  // speed dial 1
    ASSERT_EQ(r.size(), 120u);
    EXPECT_EQ(r[0], 0x01);
    EXPECT_EQ(r[1], 0x80);
    EXPECT_EQ(r[2], 6);
    EXPECT_EQ(r[3], 10);
    EXPECT_EQ(r[4], 12);
    EXPECT_EQ(Text(0x12050, 5, 12), "Sales Office");
    EXPECT_EQ(r[26], 0x6F);  // 2024-03-15: 24 << 9 | 3 << 5 | 15 = 0x306F
    EXPECT_EQ(r[27], 0x30);
    EXPECT_EQ(r[28], 4);  // 33.6k
    EXPECT_EQ(SimBytes(r.begin() + 31, r.begin() + 37), (SimBytes{0x12, 0x52, 0x55, 0x10, 0x34, 0x00}));
    EXPECT_EQ(r[118], 0xE0);
    EXPECT_EQ(r[119], 0xFF);
}

TEST_F(SampleImageTest, FaxSpeedDialWithBatchTimeAndPause) {
    const SimBytes& two = Rec(0x12051);
    EXPECT_EQ(two[2], 0x16);  // fax with batch time
    EXPECT_EQ(two[28], 3);    // 14.4k
    EXPECT_EQ(two[118], 0xC0);  // 22:30 = 22 << 11 | 30 << 5 = 0xB3C0
    EXPECT_EQ(two[119], 0xB3);
    const SimBytes& three = Rec(0x12052);  // 9P18005550100: 13 characters
    EXPECT_EQ(three[3], 13);
    EXPECT_EQ(three[31], 0xC9);
    EXPECT_EQ(three[32], 0x81);
    EXPECT_EQ(three[36], 0x01);
    EXPECT_EQ(three[37], 0x00);  // the last '0' alone, high nibble 0
}

TEST_F(SampleImageTest, MailSpeedDial) {
    const SimBytes& r = Rec(0x12054);  // speed dial 5
    EXPECT_EQ(r[0], 0x05);
    EXPECT_EQ(r[1], 0x80);
    EXPECT_EQ(r[2], 5);
    EXPECT_EQ(r[3], 17);
    EXPECT_EQ(Text(0x12054, 32, 17), "j.doe@example.com");
    EXPECT_EQ(r[29], 12);
    EXPECT_EQ(r[30], 1);
    EXPECT_EQ(r[31], 0);
    EXPECT_EQ(r[28], 0);
    EXPECT_EQ(Rec(0x1212B)[0], 220);  // speed dial 220 is the last id of the range
}

TEST_F(SampleImageTest, UnregisteredEntries) {
    EXPECT_TRUE(Rec(0x12053).empty());          // speed dial 4
    EXPECT_TRUE(Rec(0x13005).empty());          // slot 6
    const SimBytes& group3 = Rec(0x12002);
    EXPECT_EQ(group3[0], 3);
    EXPECT_EQ(group3[2], 0);
    EXPECT_EQ(std::count(group3.begin(), group3.end(), 0), 151);
    const SimBytes& dest250 = Rec(0x12149);
    EXPECT_EQ(dest250[0], 250);
    EXPECT_EQ(dest250[2], 0);
}

TEST_F(SampleImageTest, GroupAndFavourites) {
    const SimBytes& g = Rec(0x12000);
    EXPECT_EQ(g[0], 1);
    EXPECT_EQ(g[2], 0x80);
    EXPECT_EQ(g[3], 3);
    EXPECT_EQ(g[5], 12);
    EXPECT_EQ(Text(0x12000, 6, 12), "Branch Faxes");
    EXPECT_EQ(SimBytes(g.begin() + 30, g.begin() + 36), (SimBytes{4, 1, 4, 2, 4, 12}));
    EXPECT_EQ(Rec(0x13000), (SimBytes{1, 1}));
    EXPECT_EQ(Rec(0x13002), (SimBytes{0, 1}));  // slot 3 names group 1
    EXPECT_EQ(Rec(0x13004), (SimBytes{1, 222}));  // slot 5 names destination 222
}

TEST_F(SampleImageTest, ServerDestinations) {
    const SimBytes& ftp = Rec(0x1212C);
    EXPECT_EQ(ftp[0], 221);
    EXPECT_EQ(ftp[2], 1);
    EXPECT_EQ(ftp[3], 1);  // FTP
    EXPECT_EQ(ftp[4], 9);
    EXPECT_EQ(Text(0x1212C, 5, 9), "Scans FTP");
    EXPECT_EQ(ftp[25], 12);
    EXPECT_EQ(Text(0x1212C, 26, 12), "192.168.1.20");
    EXPECT_EQ(ftp[90], 15);
    EXPECT_EQ(ftp[220], 21);
    EXPECT_EQ(ftp[221], 0);
    EXPECT_EQ(ftp[229], 1);
    EXPECT_EQ(ftp[230], 7);
    EXPECT_EQ(Text(0x1212C, 231, 7), "scanner");
    EXPECT_EQ(ftp[272], 1);
    EXPECT_EQ(ftp[293], 1);
    EXPECT_EQ(ftp[294], 17);
    EXPECT_EQ(Text(0x1212C, 304, 17), "j.doe@example.com");
    EXPECT_EQ(ftp[944] | ftp[945] << 8, 24 << 9 | 4 << 5 | 2);
    const SimBytes& smb = Rec(0x1212D);
    EXPECT_EQ(smb[3], 0);  // SMB
    EXPECT_EQ(smb[220] | smb[221] << 8, 445);
    EXPECT_EQ(smb[295], 19);
    EXPECT_EQ(Text(0x1212D, 368, 19), "archive@example.org");
}

TEST_F(SampleImageTest, MachineInformation) {
    EXPECT_EQ(Rec(0x1024E), (SimBytes{0x02, 0x1F, 0x3C, 0x51, 0xA0, 0x07}));
    EXPECT_EQ(Rec(0x20907), (SimBytes{0x00, 0x01}));  // 256 MB
    EXPECT_EQ(Rec(0x20909), SimBytes{1});
    EXPECT_EQ(Rec(0x20700).size(), 1u);
    EXPECT_EQ(Text(0x20915, 0, 8), "1.00 V 2");
}

TEST(EmptyDialsImage, HoldsOnlyEmptyDialRecords) {
    const SimImage image = EmptyDialsDeviceImage();
    for (std::uint32_t id = 0x12050; id <= 0x1212B; ++id) EXPECT_TRUE(image.Find(id)->empty());
    for (std::uint32_t id = 0x13000; id <= 0x13013; ++id) EXPECT_TRUE(image.Find(id)->empty());
    for (std::uint32_t id = 0x12000; id <= 0x12013; ++id) EXPECT_EQ((*image.Find(id))[2], 0);
    for (std::uint32_t id = 0x1212C; id <= 0x12149; ++id) EXPECT_EQ((*image.Find(id))[2], 0);
    EXPECT_TRUE(image.Has(0x21000));
}

}  // namespace
}  // namespace qnk::usb
