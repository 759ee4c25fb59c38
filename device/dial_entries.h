#pragma once
// The dial registrations the link keeps: address-book slots, speed dials, scan-to-server
// destinations and group dials, as plain entries.
#include <QString>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr int kFavoriteSlotCount = 20;        // address-book slots 1-20
inline constexpr int kSpeedDialCount = 220;          // speed dials 1-220
inline constexpr int kServerDestFirstNumber = 221;   // destinations 221-250
inline constexpr int kServerDestLastNumber = 250;
inline constexpr int kServerDestCount = 30;
inline constexpr int kGroupDialCount = 20;           // group dials 1-20
inline constexpr int kGroupMemberSlots = 64;
inline constexpr int kGroupMaxMembers = 50;

inline constexpr std::size_t kDialNameSize = 21;     // 20 bytes and a closing 0
inline constexpr std::size_t kDialAddressSize = 65;  // 64 bytes and a closing 0
inline constexpr int kServerDestNotifyCount = 10;

struct CFavoriteEntry {
    int m_nSlot = 0;    // 1-20
    int m_nKind = 0;    // 1 speed dial or destination, 0 group dial
    int m_nNumber = 0;  // the speed dial (1-220), destination (221-250) or group (1-20) the slot names
};

// Whether a slot of this kind can name this number: kind 1 a speed dial or a destination,
// kind 0 a group. Whether that entry is registered is another question.
inline constexpr bool FavoriteNumberInRange(int kind, int number)
{
    if (kind == 1)
        return number >= 1 && number <= kServerDestLastNumber;
    return kind == 0 && number >= 1 && number <= kGroupDialCount;
}

struct CSpeedDialEntry {
    int m_nNumber = 0;        // 1-220
    int m_nKind = 0;          // 0 fax, 1 e-mail
    int m_nSpeed = 0;         // 1 9.6k, 2 14.4k, 3 33.6k; 0 for e-mail
    int m_nBatchHour = -1;    // 0-23, -1 none
    int m_nBatchMinute = -1;  // 0-59, -1 none
    std::uint16_t m_wDate = 0;  // packed date, 0 not set
    char m_szName[kDialNameSize] = {};       // device character set
    char m_szAddress[kDialAddressSize] = {};  // fax number or e-mail address, device character set
};

struct CGroupDialEntry {
    int m_nNumber = 0;  // 1-20
    int m_nKind = 0;    // kind of its speed-dial members (0 fax, 1 e-mail)
    int m_anMembers[kGroupMemberSlots] = {};  // ascending, ended by 0; at most 50 used
    std::uint16_t m_wDate = 0;
    char m_szName[kDialNameSize] = {};

    // Members counted up to the first 0 (never more than the array holds).
    int MemberCount() const;
};

struct CServerDestEntry {
    int m_nNumber = 0;    // 221-250
    int m_nProtocol = 0;  // 0 FTP, 1 SMB
    int m_bProxy = 0;
    int m_nPort = 0;      // 16 bits on the wire
    int m_bPassive = 0;
    int m_nReserved = 0;  // kept from the device record and sent back unchanged
    int m_nColor = 0;
    int m_nResolution = 0;
    int m_nMode = 0;
    int m_nFormat = 0;
    int m_nCoding = 0;
    int m_nScanArea = 0;
    int m_bNotify = 0;
    int m_nAccount = 0;   // 0 anonymous, 1 named user
    QString m_strAddress;
    QString m_strDirectory;
    QString m_strPasswordCopy;  // the editor's copy; never in a record or file
    QString m_astrNotify[kServerDestNotifyCount];
    QString m_strUser;
    QString m_strPassword;
    int m_nDate = 0;  // packed date in the low 16 bits, 0 not set
    char m_szName[kDialNameSize] = {};  // device character set
};

// The four dial lists. Speed dials, destinations and groups stay sorted by number; favourites keep
// the order in which they were received or registered.
struct DialLists {
    std::vector<CSpeedDialEntry> m_vecSpeedDial;
    std::vector<CGroupDialEntry> m_vecGroupDial;
    std::vector<CFavoriteEntry> m_vecFavorite;
    std::vector<CServerDestEntry> m_vecServerDest;

    void Clear();
};

// a's number is less than b's (the number is each entry's first field).
bool CompareEntryNumber(const CSpeedDialEntry& a, const CSpeedDialEntry& b);
bool CompareEntryNumber(const CGroupDialEntry& a, const CGroupDialEntry& b);
bool CompareEntryNumber(const CServerDestEntry& a, const CServerDestEntry& b);
// Sorts speed dials, destinations and groups by number; favourites keep their order.
void SortDialLists(DialLists& lists);

// (year - 2000) << 9 | month << 5 | day.
std::uint16_t PackDate(int year, int month, int day);
// Today's local date, packed (or the date a test fixed).
std::uint16_t GetPackedDate();
// Tests fix "today"; 0 returns to the clock. Defined in the test-support library, which sets
// g_fixedPackedDate, the date GetPackedDate gives instead of today's when not 0.
void SetPackedDateForTest(std::uint16_t date);
extern std::uint16_t g_fixedPackedDate;
// How often GetPackedDate was asked (fixed or not), for tests that bound it.
// Defined in the test-support library, from g_packedDateReads.
unsigned PackedDateReadsForTest();
extern std::atomic<unsigned> g_packedDateReads;

// Fixed device-text fields of the entries (at most size - 1 bytes, always 0-ended).
QString DialFieldText(const char* field, std::size_t size);
void SetDialFieldText(char* field, std::size_t size, const QString& text);
// Byte length of a fixed field's text: up to its first 0, at most size - 1.
std::size_t DialFieldLength(const char* field, std::size_t size);
