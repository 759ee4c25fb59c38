// The sample device image, written record by record from the device's layouts. The builders here
// are deliberately tiny and local: the point of the image is to be an independent statement of
// the bytes a device sends, so nothing from the program's record code is used.
#include "platform/usb/sim_image.h"

#include <string_view>

namespace qnk::usb {
namespace {

// A fixed-size record with little-endian fields put at their offsets; every byte not put is 0.
class Rec {
public:
    explicit Rec(std::size_t size) : m_bytes(size, 0) {}
    Rec& U8(std::size_t at, unsigned v) {
        m_bytes.at(at) = static_cast<std::uint8_t>(v);
        return *this;
    }
    Rec& U16(std::size_t at, unsigned v) { return U8(at, v & 0xFF).U8(at + 1, (v >> 8) & 0xFF); }
    Rec& Text(std::size_t at, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) U8(at + i, static_cast<unsigned char>(text[i]));
        return *this;
    }
    // Dial characters two to a byte, the first in the low nibble.
    Rec& Digits(std::size_t at, std::string_view digits) {
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const unsigned nibble = DialNibble(digits[i]);
            std::uint8_t& b = m_bytes.at(at + i / 2);
            b = static_cast<std::uint8_t>(i % 2 == 0 ? (b & 0xF0) | nibble : (b & 0x0F) | (nibble << 4));
        }
        return *this;
    }
    SimBytes Take() { return std::move(m_bytes); }

private:
    static unsigned DialNibble(char c) {
        if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
        switch (c) {
        case '*': return 10;
        case '#': return 11;
        case 'P': return 12;
        case ' ': return 13;
        case '-': return 15;
        default: return 0;
        }
    }
    SimBytes m_bytes;
};

SimBytes Int(std::uint32_t value, std::size_t width) {
    SimBytes b(width);
    for (std::size_t i = 0; i < width; ++i) b[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return b;
}
SimBytes Chars(std::string_view text) { return SimBytes(text.begin(), text.end()); }
// 128 bytes: the length, the text, zeros.
SimBytes LengthPrefixed128(std::string_view text) {
    return Rec(128).U8(0, static_cast<unsigned>(text.size())).Text(1, text).Take();
}

constexpr unsigned PackedDate(unsigned year, unsigned month, unsigned day) {
    return (year - 2000) << 9 | month << 5 | day;
}

// ---- dial records -------------------------------------------------------------------------

constexpr std::uint32_t kFavoriteBase = 0x13000;   // slots 1-20
constexpr std::uint32_t kSpeedDialBase = 0x12050;  // numbers 1-220
constexpr std::uint32_t kGroupBase = 0x12000;      // groups 1-20
constexpr std::uint32_t kServerDestBase = 0x1212C; // numbers 221-250

// Fax speed byte: 4 = 33.6k, 3 = 14.4k, 2 = 9.6k.
SimBytes FaxSpeedDial(unsigned number, std::string_view name, std::string_view digits, unsigned speed,
                      int batchHour, int batchMinute, unsigned date) {
    Rec r(120);
    r.U16(0, number | 0x8000).U8(2, batchHour >= 0 ? 6 + 0x10 : 6).U8(3, static_cast<unsigned>(digits.size()));
    r.U8(4, static_cast<unsigned>(name.size())).Text(5, name).U16(26, date).U8(28, speed).Digits(31, digits);
    r.U16(118, batchHour >= 0 ? static_cast<unsigned>(batchHour) << 11 | static_cast<unsigned>(batchMinute) << 5
                              : 0xFFE0);
    return r.Take();
}

// Scan size 12 (Letter: the device measures in inches), scan flag 1, coding MH.
SimBytes MailSpeedDial(unsigned number, std::string_view name, std::string_view address, unsigned date) {
    Rec r(120);
    r.U16(0, number | 0x8000).U8(2, 5).U8(3, static_cast<unsigned>(address.size()));
    r.U8(4, static_cast<unsigned>(name.size())).Text(5, name).U16(26, date);
    r.U8(29, 12).U8(30, 1).U8(31, 0).Text(32, address);
    return r.Take();
}

SimBytes Group(unsigned number, std::string_view name, std::initializer_list<unsigned> members, unsigned date) {
    Rec r(152);
    r.U16(0, number).U8(2, 0x80).U8(3, static_cast<unsigned>(members.size()));
    r.U8(5, static_cast<unsigned>(name.size())).Text(6, name).U16(26, date);
    std::size_t k = 0;
    for (unsigned m : members) {
        r.U8(30 + 2 * k, 4).U8(31 + 2 * k, m);
        ++k;
    }
    return r.Take();
}
SimBytes EmptyGroup(unsigned number) { return Rec(152).U16(0, number).Take(); }

struct ServerDest {
    unsigned number;
    bool ftp;
    std::string_view name, address, directory;
    unsigned proxy, port, reserved, color, resolution, mode, format, coding, scanArea;
    std::string_view user, password;
    unsigned passive;
    std::vector<std::string_view> notify;
    unsigned date;
};

SimBytes ServerDestination(const ServerDest& d) {
    Rec r(946);
    r.U8(0, d.number).U8(2, 1).U8(3, d.ftp ? 1 : 0);
    r.U8(4, static_cast<unsigned>(d.name.size())).Text(5, d.name);
    r.U8(25, static_cast<unsigned>(d.address.size())).Text(26, d.address);
    r.U8(90, static_cast<unsigned>(d.directory.size())).Text(91, d.directory);
    r.U8(219, d.proxy).U16(220, d.port).U8(222, d.reserved);
    r.U8(223, d.color).U8(224, d.resolution).U8(225, d.mode).U8(226, d.format).U8(227, d.coding).U8(228, d.scanArea);
    r.U8(229, d.user.empty() ? 0 : 1);
    r.U8(230, static_cast<unsigned>(d.user.size())).Text(231, d.user);
    r.U8(251, static_cast<unsigned>(d.password.size())).Text(252, d.password);
    r.U8(272, d.passive).U8(293, d.notify.size() != 0 ? 1 : 0);
    std::size_t k = 0;
    for (std::string_view a : d.notify) {
        r.U8(294 + k, static_cast<unsigned>(a.size())).Text(304 + 64 * k, a);
        ++k;
    }
    r.U16(944, d.date);
    return r.Take();
}
SimBytes EmptyServerDest(unsigned number) { return Rec(946).U8(0, number).Take(); }

// Favourite: kind 1 names a speed dial or a destination, 0 a group.
SimBytes Favorite(unsigned kind, unsigned number) { return {static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(number)}; }

void PutEmptyDials(SimImage& image) {
    for (unsigned slot = 1; slot <= 20; ++slot) image.Set(kFavoriteBase + slot - 1, {});
    for (unsigned n = 1; n <= 220; ++n) image.Set(kSpeedDialBase + n - 1, {});
    for (unsigned g = 1; g <= 20; ++g) image.Set(kGroupBase + g - 1, EmptyGroup(g));
    for (unsigned n = 221; n <= 250; ++n) image.Set(kServerDestBase + n - 221, EmptyServerDest(n));
}

void PutSampleDials(SimImage& image) {
    PutEmptyDials(image);
    auto speed = [&](unsigned n, SimBytes b) { image.Set(kSpeedDialBase + n - 1, std::move(b)); };
    speed(1, FaxSpeedDial(1, "Sales Office", "2125550143", 4, -1, -1, PackedDate(2024, 3, 15)));
    speed(2, FaxSpeedDial(2, "Accounts", "2125550178", 3, 22, 30, PackedDate(2024, 3, 15)));
    speed(3, FaxSpeedDial(3, "Head Office", "9P18005550100", 4, -1, -1, PackedDate(2023, 11, 2)));
    speed(5, MailSpeedDial(5, "John Doe", "j.doe@example.com", PackedDate(2024, 1, 8)));
    speed(6, MailSpeedDial(6, "Mary Smith", "m.smith@example.com", PackedDate(2024, 1, 8)));
    speed(7, MailSpeedDial(7, "Scan Archive", "archive@example.org", PackedDate(2024, 2, 29)));
    speed(12, FaxSpeedDial(12, "Warehouse", "3125550199", 2, -1, -1, PackedDate(2022, 7, 21)));
    speed(220, MailSpeedDial(220, "Helpdesk", "helpdesk@example.net", PackedDate(2025, 5, 1)));

    image.Set(kGroupBase + 0, Group(1, "Branch Faxes", {1, 2, 12}, PackedDate(2024, 3, 16)));
    image.Set(kGroupBase + 1, Group(2, "Team Mail", {5, 6}, PackedDate(2024, 1, 9)));

    image.Set(kFavoriteBase + 0, Favorite(1, 1));  // slot 1: speed dial 1
    image.Set(kFavoriteBase + 1, Favorite(1, 5));  // slot 2: speed dial 5
    image.Set(kFavoriteBase + 2, Favorite(0, 1));  // slot 3: group 1
    image.Set(kFavoriteBase + 3, Favorite(1, 3));  // slot 4: speed dial 3
    image.Set(kFavoriteBase + 4, Favorite(1, 222));  // slot 5: destination 222

    // FTP: gray, 300 dpi, mix, PDF, MH, letter; named user, passive mode, one notification.
    image.Set(kServerDestBase + 0,
              ServerDestination({221, true, "Scans FTP", "192.168.1.20", "/scans/incoming", 0, 21, 0, 1, 1, 2, 1, 0, 4,
                                 "scanner", "s3cret", 1, {"j.doe@example.com"}, PackedDate(2024, 4, 2)}));
    // SMB: black and white, 300 dpi, text, TIFF, MMR, A4; upper-case share path as the device keeps it.
    image.Set(kServerDestBase + 1,
              ServerDestination({222, false, "Finance Share", "FILESERVER.EXAMPLE.LOCAL", "FINANCE\\SCANS", 0, 445, 0,
                                 0, 1, 0, 0, 2, 1, "finance", "Ledger7", 0,
                                 {"m.smith@example.com", "archive@example.org"}, PackedDate(2024, 4, 3)}));
}

// ---- device settings ----------------------------------------------------------------------

// One integer setting record: id, value, width in bytes.
struct IntSetting {
    std::uint32_t id;
    std::uint32_t value;
    std::size_t width;
};

// clang-format off
constexpr IntSetting kIntSettings[] = {
    {0x10600, 39, 1},       // USER_FAX_PTT_SET: USA
    {0x13100, 1, 1},        // SOUND_SOUND_SETTING
    {0x13101, 1, 1},        // SOUND_CONF_VALID_INPUT
    {0x13102, 1, 1},        // SOUND_CONF_INVALID_INPUT
    {0x13103, 1, 1},        // SOUND_CONF_BASE_INPUT
    {0x13104, 1, 1},        // SOUND_COMP_PRINT
    {0x13105, 1, 1},        // SOUND_COMP_FAX_COMM
    {0x13106, 0, 1},        // SOUND_PREPARATION
    {0x13107, 1, 1},        // SOUND_CAUTION1_LOW
    {0x13108, 1, 1},        // SOUND_CAUTION2_LOW
    {0x13109, 1, 1},        // SOUND_CAUTION3_LOW
    {0x1310A, 1, 1},        // SOUND_CAUTION_HIGH
    {0x10005, 1, 1},        // LCD_CONTRAST_VALUE
    {0x1000F, 3, 1},        // KEY_SPEED_TIME_TO_START
    {0x10010, 0, 1},        // KEY_SPEED_INTERVAL
    {0x10000, 1, 1},        // Machine_Auto_panel_reset_OnOff
    {0x10001, 1, 1},        // Machine_Auto_panel_reset_Time
    {0x10003, 1, 1},        // Machine_Energy_save_mode_OnOff
    {0x10004, 15, 1},       // Machine_Energy_save_mode_time
    {0x10006, 0, 1},        // Machine_Language: English
    {0x10009, 0, 1},        // Machine_Initial_mode
    {0x1000A, 0, 1},        // Machine_Toner_empty_stop
    {0x1000B, 1, 1},        // Machine_Toner_near_empty
    {0x10015, 1, 1},        // MACHINE_I_UNIT_NEAR_EMPTY
    {0x10017, 1, 1},        // MACHINE_WASTE_NEAR_EMPTY
    {0x1000C, 0, 1},        // Machine_Auto_continue
    {0x1000D, 0, 1},        // Machine_Calibration
    {0x10200, 123456, 4},   // ADMINSTRATOR_NO
    {0x10254, 0, 4},        // ADM_NO_USER_NO
    {0x10255, 0, 1},        // ADM_NO_RESTRICT_COLOR_COPY
    {0x10256, 1, 1},        // ADM_NO_RESTRICT_FAX_TX
    {0x10257, 0, 1},        // ADM_NO_RESTRICT_SCAN_TO_EMAIL
    {0x10258, 0, 1},        // ADM_NO_RESTRICT_SCAN_TO_USB
    {0x10259, 0, 1},        // ADM_NO_RESTRICT_SCAN_TO_SERVER
    {0x10201, 0, 1},        // ADMIN_S_REM_MONITOR_STATUS
    {0x10100, 0, 1},        // PAPER_TRAY1_MEDIA_TYPE
    {0x10101, 12, 1},       // PAPER_TRAY1_PAPER_SIZE: Letter
    {0x1010A, 0, 1},        // PAPER_TRAY2_MEDIA_TYPE
    {0x10104, 12, 1},       // PAPER_TRAY2_PAPER_SIZE: Letter
    {0x1010B, 0, 1},        // PAPER_TRAY3_MEDIA_TYPE
    {0x10107, 12, 1},       // PAPER_TRAY3_PAPER_SIZE
    {0x10102, 210, 2},      // PAPER_TRAY1_CUSTOM_X
    {0x10103, 297, 2},      // PAPER_TRAY1_CUSTOM_Y
    {0x10105, 210, 2},      // PAPER_TRAY2_CUSTOM_X
    {0x10106, 297, 2},      // PAPER_TRAY2_CUSTOM_Y
    {0x10414, 1, 1},        // MEMORY_DIRECT
    {0x10416, 0, 1},        // USB_SET
    {0x10C0C, 1, 1},        // AUTO_REDIAL_NUMBER_OF_TIME (switch block byte 17)
    {0x10C0D, 2, 1},        // AUTO_REDIAL_WAIT_TIME (switch block byte 23)
    {0x10804, 0, 1},        // AUTO_REDIAL_CONF_FAX_NUM
    {0x10805, 0, 1},        // AUTO_REDIAL_DETECT_DIAL_TONE
    {0x10500, 0, 1},        // COMM_SET_TONE_PULSE
    {0x10501, 0, 1},        // COMM_SET_PULSE
    {0x10502, 1, 1},        // COMM_SET_LINE_MONITOR
    {0x10503, 0, 1},        // COMM_SET_PSTN_PBX
    {0x10506, 0, 1},        // COMM_SET_TEL_FAXMODE
    {0x10507, 3, 1},        // COMM_SET_RBT_SIGNAL_TIME
    {0x10508, 0, 1},        // COMM_SET_ANSWER_MACHINE
    {0x10601, 42, 1},       // USER_TIME_ZOON: GMT-05:00 (switch block byte 58)
    {0x10609, 0, 1},        // USER_DAYLIGHT_SAVING
    {0x1060A, 60, 1},       // USER_DAYLIGHT_SAVING_TIME
    {0x10602, 1, 1},        // USER_DATE_FORMAT_SET: MM/DD/YY
    {0x10603, 0, 1},        // USER_PRESET_ZOOM_CHANGE: inch
    {0x10700, 1, 1},        // COPY1_PAPER_PRIORITY
    {0x10708, 0, 1},        // COPY1_TRAY_CHAINING
    {0x10701, 2, 1},        // COPY1_QUALITY_PRIORITY
    {0x10702, 0, 1},        // COPY1_DENSITY_PRIORITY
    {0x10703, 1, 1},        // COPY1_DENSITY_LEVEL_AUTO
    {0x10704, 3, 1},        // COPY1_DENSITY_LEVEL_MANUAL
    {0x10709, 2, 1},        // COPY1_SHARPNESS_LEVEL
    {0x10705, 0, 1},        // COPY1_OUTPUT_PRIORITY
    {0x1070A, 0, 1},        // COPY1_N_UP_PRIORITY
    {0x10706, 0, 1},        // COPY1_4IN1_COPY_ORDER
    {0x10707, 0, 1},        // COPY1_DUPLEX_COPY
    {0x10800, 1, 1},        // FAX_TX_OPERATION_DENSITY_LEVEL
    {0x10801, 0, 1},        // FAX_TX_OPERATION_QUALITY_PRIORITY
    {0x10802, 0, 1},        // FAX_TX_OPE_DEFAULT_TX
    {0x10803, 0, 1},        // FAX_TX_OPE_HEADER
    {0x10900, 1, 1},        // FAX_RX_OPE_MEMORY_RX_MODE: on (times and password in 0x10901)
    {0x10902, 1, 1},        // FAX_RX_OPE_NUM_OF_RINGS
    {0x10903, 0, 1},        // FAX_RX_OPE_REDUCTION_RX
    {0x10904, 1, 1},        // FAX_RX_OPE_RX_PRINT
    {0x10905, 0, 1},        // FAX_RX_OPE_RX_MODE: auto
    {0x10907, 0, 1},        // FAX_RX_OPE_FORWARD: on (destination in 0x10906)
    {0x10908, 0, 1},        // FAX_RX_OPE_FOOTER
    {0x10909, 1, 1},        // FAX_RX_OPE_SELECT_TRAY_TRAY1
    {0x1090A, 1, 1},        // FAX_RX_OPE_SELECT_TRAY_TRAY2
    {0x1090B, 1, 1},        // FAX_RX_OPE_SELECT_TRAY_TRAY3
    {0x10910, 0, 1},        // FAX_RX_OPE_DUPLEX_PRINT
    {0x1090C, 0, 1},        // FAX_RX_OPE_CALL_TRANSFER
    {0x1090D, 3, 1},        // FAX_RX_OPE_CALL_TRANSFER_NUM
    {0x10A00, 1, 1},        // REPORTING_ACTIVITY_REPORT
    {0x10A01, 1, 1},        // REPORTING_TX_RESULT_REPORT
    {0x10A02, 1, 1},        // REPORTING_RX_RESULT_REPORT
    {0x10B01, 1, 1},        // SCANNER_IMAGE_FORMAT
    {0x10B02, 0, 1},        // SCANNER_CODING_METHOD
    {0x10B00, 0, 1},        // SCANNER_RESOLUTION
    {0x10B04, 2, 1},        // SCANNER_QUALITY_PRIORITY
    {0x10B05, 2, 1},        // SCANNER_DENSITY_LEVEL
    {0x10B08, 2, 1},        // SCANNER_SHARPNESS_LEVEL
    {0x10B09, 12, 1},       // SCANNER_SCAN_SIZE
    {0x10B03, 10, 1},       // SCANNER_FILE_SIZE
    {0x10B06, 0, 1},        // SCANNER_FILE_SIZE_SPLIT
    {0x10B07, 1, 1},        // SCANNER_START_KEY (switch block byte 0 bit 0x04 clear)
};
// clang-format on

constexpr std::string_view kPbxPrefix = "9";
constexpr std::string_view kUserFaxNumber = "2125550100";
constexpr std::string_view kUserName = "Sales Office";

// The switch block as the device ships it.
constexpr std::uint8_t kSwitchBlock[64] = {
    0x01, 0x00, 0x86, 0x0C, 0x00, 0x00, 0x07, 0x60, 0x00, 0xA1, 0x20, 0x80, 0x10, 0x12, 0x00, 0x03,  // 0-15
    0x00, 0x01, 0x78, 0xE0, 0x80, 0x07, 0x04, 0x02, 0x02, 0x00, 0x00, 0xA7, 0x14, 0x40, 0x2A, 0x0D,  // 16-31
    0x40, 0x00, 0xA0, 0x8A, 0x00, 0x21, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0xA8,  // 32-47
    0x01, 0x09, 0x00, 0x00, 0x00, 0xA8, 0x21, 0x09, 0x10, 0x00, 0x2A, 0x00, 0x0F, 0x00, 0x80, 0x00,  // 48-63
};

void PutSettings(SimImage& image) {
    for (const IntSetting& s : kIntSettings) image.Set(s.id, Int(s.value, s.width));

    image.Set(0x21000, SimBytes(std::begin(kSwitchBlock), std::end(kSwitchBlock)));  // switch block
    image.Set(0x10012, LengthPrefixed128("John Doe"));                   // MACHINE_ADMIN_NAME_EDT
    image.Set(0x10013, LengthPrefixed128("MFP-Sales-2F"));               // MACHINE_DEVICE_NAME_EDT
    image.Set(0x10014, LengthPrefixed128("2nd floor, copy room"));       // MACHINE_DEVICE_PLACE_EDT
    image.Set(0x10505, Int(static_cast<std::uint32_t>(kPbxPrefix.size()), 1));  // buffer length of 0x10504
    image.Set(0x10504, Chars(kPbxPrefix));                                // COMM_SET_PSTN_PBX text: PBX prefix
    image.Set(0x10605, Int(static_cast<std::uint32_t>(kUserFaxNumber.size()), 1));  // buffer length of 0x10604
    image.Set(0x10604, Chars(kUserFaxNumber));                            // USER_FAXNAME
    image.Set(0x10606, Int(static_cast<std::uint32_t>(kUserName.size()), 1));  // buffer length of 0x10607
    image.Set(0x10607, Chars(kUserName));                                 // USER_NAME (device characters)
    // Date and time 2025-06-12 09:41.
    image.Set(0x10608, Rec(7).U16(0, 2025).U8(2, 6).U8(3, 12).U8(4, 9).U8(5, 41).Take());
    // Memory reception 18:00 to 08:00, password 1234.
    image.Set(0x10901, Rec(12).U16(2, 18u << 11 | 0u << 5).Text(4, "1234").U16(8, 8u << 11 | 0u << 5)
                           .U8(10, 0xC0).U8(11, 4).Take());
    // Forwarding to fax 2125550188.
    image.Set(0x10906, Rec(72).U8(0, 2).U8(1, 10).Digits(5, "2125550188").Take());
}

// ---- blocks, machine information and counters ---------------------------------------------

void PutBlocksAndInformation(SimImage& image) {
    // Device information: tray 2 fitted (byte 1 = 2), byte 4 = 1, word 5-6 = 0x0100.
    image.Set(0x21002, Rec(65).U8(0, 0x01).U8(1, 2).U8(4, 1).U16(5, 0x0100).Take());
    image.Set(0x20014, {0x00});  // energy-save capability flag: the check box is offered

    image.Set(0x1024E, {0x02, 0x1F, 0x3C, 0x51, 0xA0, 0x07});  // MAC address
    image.Set(0x20905, Chars("1.42 B01"));                      // main firmware ROM version
    image.Set(0x20906, Chars("E2.10"));                         // engine firmware ROM version
    image.Set(0x20907, Int(256, 2));                            // memory: 256 MB
    image.Set(0x20908, Chars("AY4K012345"));                    // engine serial number
    image.Set(0x20909, {0x01});                                 // input trays: up to tray 2
    image.Set(0x2090B, Chars("P1.03"));                         // PS/PCL controller ROM version
    image.Set(0x2090C, Chars("PB1.01"));                        // PS/PCL boot ROM version
    image.Set(0x20915, Chars("1.00 V 2"));                      // boot ROM version
    image.Set(0x2091C, Chars("C0.7"));                          // CPLD version
    image.Set(0x20916, Int(0, 4));                              // hard disk: none
    image.Set(0x20917, Int(0, 4));
    image.Set(0x20918, Int(0, 4));
    image.Set(0x20919, Int(2048, 4));                           // memory card: 2048 MB
    image.Set(0x2091A, Int(512, 4));                            //   used
    image.Set(0x2091B, Int(1536, 4));                           //   free
    image.Set(0x20700, {85});                                   // cyan toner, percent left
    image.Set(0x20701, {62});                                   // magenta toner
    image.Set(0x20702, {40});                                   // yellow toner
    image.Set(0x20703, {12});                                   // black toner
    image.Set(0x20704, {91});                                   // cyan imaging unit
    image.Set(0x20705, {90});                                   // magenta imaging unit
    image.Set(0x20706, {88});                                   // yellow imaging unit
    image.Set(0x20707, {73});                                   // black imaging unit
    image.Set(0x20709, {67});                                   // transfer belt
    image.Set(0x2070B, {67});                                   // transfer roller
    image.Set(0x2070A, {58});                                   // fuser unit
    image.Set(0x20710, {0x01});                                 // waste toner bottle: near full

    // Counters, 4 bytes each.
    struct Counter {
        std::uint32_t id;
        std::uint32_t value;
    };
    // clang-format off
    constexpr Counter kCounters[] = {
        {0x20500, 18342},  // total faces
        {0x20501, 2210},   // colour copy
        {0x20502, 6034},   // colour print
        {0x20503, 3988},   // mono copy
        {0x20504, 5120},   // mono print
        {0x20505, 990},    // fax print
        {0x20506, 4410},   // total duplex
        {0x20507, 600},    // duplex colour copy
        {0x20508, 1710},   // duplex colour print
        {0x20509, 800},    // duplex mono copy
        {0x2050A, 1300},   // duplex mono print
        {0x2050B, 1422},   // fax transmissions
        {0x2050C, 990},    // fax receptions
        {0x2050D, 3120},   // scans from the glass
        {0x2050E, 2745},   // scans from the feeder (single-sided)
        {0x2050F, 388},    // scans from the feeder (duplex)
        {0x20510, 14120},  // tray 1
        {0x20511, 4222},   // tray 2
        {0x20512, 0},      // tray 3
        {0x20513, 2304},   // A4
        {0x20514, 45},     // B5
        {0x20515, 120},    // A5
        {0x20516, 873},    // Legal
        {0x20517, 14950},  // Letter
        {0x20518, 50},     // other size
        {0x20519, 16008},  // plain paper
        {0x2051A, 610},    // thick
        {0x2051B, 95},     // thick 2
        {0x2051C, 240},    // glossy
        {0x2051D, 31},     // glossy 2
        {0x2051E, 12},     // transparency
        {0x2051F, 180},    // envelope
        {0x20520, 300},    // letterhead
        {0x20521, 66},     // postcard
        {0x20522, 410},    // label
        {0x20523, 390},    // recycled
        {0x2052A, 18342},  // normal faces total
        {0x2052B, 8244},   // colour faces
        {0x2052C, 10098},  // mono faces
        {0x2052D, 20},     // single side only
        {0x2052E, 14},     // special paper
        {0x2052F, 873},    // large size total
        {0x20530, 100},    // large colour copy
        {0x20531, 350},    // large colour print
        {0x20532, 150},    // large mono copy
        {0x20533, 233},    // large mono print
        {0x20534, 40},     // large fax print
        {0x20535, 1422},   // scan fax
        {0x20536, 60},     // scan fax large
        {0x20537, 6253},   // scan
        {0x20538, 210},    // scan large
        {0x20539, 2500},   // colour scan
        {0x2053A, 90},     // colour scan large
        {0x2053B, 3753},   // mono scan
        {0x2053C, 120},    // mono scan large
        {0x2053D, 1422},   // fax scan
        {0x2053E, 60},     // fax scan large
        {0x2053F, 2210},   // colour copy scan
        {0x20540, 100},    // colour copy scan large
        {0x20541, 3988},   // mono copy scan
        {0x20542, 150},    // mono copy scan large
        {0x20543, 120},    // duplex fax print
        {0x20600, 6198},   // copy
        {0x20601, 990},    // fax reception print
        {0x20602, 75},     // report print
        {0x20603, 11079},  // PC print
        {0x20604, 1422},   // scan to fax
        {0x20605, 1633},   // scan to e-mail
        {0x20606, 512},    // scan to FTP
        {0x20607, 288},    // scan to SMB
        {0x20608, 1210},   // TWAIN
        {0x20609, 0},      // camera direct
        {0x2060A, 140},    // scan to USB memory
        {0x2060B, 22},     // print from USB memory
    };
    // clang-format on
    for (const Counter& c : kCounters) image.Set(c.id, Int(c.value, 4));
}

}  // namespace

SimImage SampleDeviceImage() {
    SimImage image;
    PutSampleDials(image);
    PutSettings(image);
    PutBlocksAndInformation(image);
    return image;
}

SimImage EmptyDialsDeviceImage() {
    SimImage image;
    PutEmptyDials(image);
    PutSettings(image);
    PutBlocksAndInformation(image);
    return image;
}

}  // namespace qnk::usb
