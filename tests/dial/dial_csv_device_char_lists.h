#pragma once
// Generated full dial lists whose text fields, taken together, hold every character the device
// holds that the field may hold: every device character in names, and in the other fields the
// ASCII characters the editor allows for that field besides every device character outside
// printable ASCII (those reach the program only from the device). Each seed gives other lists:
// other lengths, mixes, kinds, numbers and settings. The pools a layout cannot carry are left
// out: the generic layout quotes with U+0007 and writes a password as raised Windows-1252 bytes.
#include <QString>
#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "device/dial_entries.h"
#include "model/setting_store.h"
#include "platform/cp1252.h"

namespace qnk::test {

// The kinds of text field of the four lists.
enum class TextKind { Name, FaxNumber, MailAddress, FtpAddress, SmbAddress, FtpDirectory, SmbDirectory, Notify, User, Password };

struct DeviceCharLists {
    DialLists lists;
    std::map<TextKind, std::vector<char16_t>> pools;  // what each kind should hold in all
};

// Every character a device byte 1-255 reads as, once each.
inline std::vector<char16_t> DeviceCharacters()
{
    std::vector<char16_t> out;
    for (int b = 1; b <= 255; ++b) {
        const std::uint8_t byte = static_cast<std::uint8_t>(b);
        const QString text = DeviceTextToString(&byte, 1);
        if (text.size() == 1 && std::find(out.begin(), out.end(), text.at(0).unicode()) == out.end())
            out.push_back(text.at(0).unicode());
    }
    return out;
}

inline bool IsPrintableAsciiChar(char16_t c) { return c >= 0x20 && c <= 0x7E; }

class DeviceCharListMaker {
public:
    DeviceCharListMaker(bool named, unsigned seed) : m_named(named), m_random(seed) {}

    DeviceCharLists Make();

private:
    // Printable ASCII chosen by keep, and every device character outside it.
    template <class Keep>
    std::vector<char16_t> Pool(Keep keep) const
    {
        std::vector<char16_t> pool;
        for (const char16_t c : DeviceCharacters()) {
            if (!m_named && c == 0x0007)
                continue;  // the generic layout's quote
            if (IsPrintableAsciiChar(c) ? keep(c) : true)
                pool.push_back(c);
        }
        return pool;
    }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    // The next characters of the kind's pool, between half of maxLength and maxLength of them; the
    // pool is walked in a shuffled order and shuffled again each time it is used up.
    QString Next(TextKind kind, int maxLength)
    {
        Cursor& cursor = m_cursors[kind];
        const std::vector<char16_t>& pool = m_result.pools.at(kind);
        QString text;
        const int length = Between((maxLength + 1) / 2, maxLength);
        while (text.size() < length) {
            if (cursor.next >= cursor.order.size()) {
                cursor.order = pool;
                std::shuffle(cursor.order.begin(), cursor.order.end(), m_random);
                cursor.next = 0;
            }
            text += QChar(cursor.order[cursor.next++]);
        }
        return text;
    }

    struct Cursor {
        std::vector<char16_t> order;
        std::size_t next = 0;
    };

    bool m_named;
    std::mt19937 m_random;
    DeviceCharLists m_result;
    std::map<TextKind, Cursor> m_cursors;
};

inline DeviceCharLists DeviceCharListMaker::Make()
{
    const auto isLetter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    const auto mailChar = [](char16_t c) { return c != u'"' && c != u';' && c != u'<' && c != u'>' && c != u'\\'; };
    // The named variants keep SMB paths in capitals.
    const auto smbChar = [this](char16_t c) { return !m_named || !(c >= u'a' && c <= u'z'); };
    auto& pools = m_result.pools;
    pools[TextKind::Name] = Pool([](char16_t) { return true; });
    pools[TextKind::FaxNumber] = Pool([&](char16_t c) { return isDigit(c) || QStringView(u" #*-P").contains(QChar(c)); });
    pools[TextKind::MailAddress] = Pool(mailChar);
    pools[TextKind::FtpAddress] = Pool([&](char16_t c) { return isLetter(c) || isDigit(c) || QStringView(u"-.:").contains(QChar(c)); });
    pools[TextKind::SmbAddress] = Pool(smbChar);
    pools[TextKind::FtpDirectory] = Pool(mailChar);
    pools[TextKind::SmbDirectory] = Pool([&](char16_t c) { return mailChar(c) && smbChar(c); });
    pools[TextKind::Notify] = Pool(mailChar);
    pools[TextKind::User] = Pool(mailChar);
    pools[TextKind::Password] = Pool(mailChar);
    if (!m_named) {
        // A raised password byte must not end its field or its line.
        std::vector<char16_t> kept;
        for (const char16_t c : pools[TextKind::Password]) {
            unsigned char byte = 0;
            if (!qnk::UnicodeToWindows1252(c, byte))
                continue;
            const auto raised = static_cast<unsigned char>(byte + 0x80);
            if (raised != 0 && raised != 0x07 && raised != '\n' && raised != '\r' && raised != ',')
                kept.push_back(c);
        }
        pools[TextKind::Password] = kept;
    }

    DialLists& lists = m_result.lists;
    std::vector<int> faxNumbers;
    std::vector<int> mailNumbers;
    for (int n = 1; n <= kSpeedDialCount; ++n) {
        CSpeedDialEntry e;
        e.m_nNumber = n;
        e.m_nKind = Between(0, 1);
        e.m_wDate = 0x3d8f;
        SetDialFieldText(e.m_szName, kDialNameSize, Next(TextKind::Name, 20));
        if (e.m_nKind == 0) {
            e.m_nSpeed = Between(0, 3);
            if (Between(0, 2) != 0) {
                e.m_nBatchHour = Between(0, 23);
                e.m_nBatchMinute = Between(0, 59);
            }
            SetDialFieldText(e.m_szAddress, kDialAddressSize, Next(TextKind::FaxNumber, 50));
            faxNumbers.push_back(n);
        } else {
            SetDialFieldText(e.m_szAddress, kDialAddressSize, Next(TextKind::MailAddress, 64));
            mailNumbers.push_back(n);
        }
        lists.m_vecSpeedDial.push_back(e);
    }
    for (int n = kServerDestFirstNumber; n <= kServerDestLastNumber; ++n) {
        CServerDestEntry e;
        e.m_nNumber = n;
        e.m_nProtocol = n % 2;  // both protocols on every seed
        const bool smb = e.m_nProtocol == 1;
        e.m_nDate = 0x3d8f;
        SetDialFieldText(e.m_szName, kDialNameSize, Next(TextKind::Name, 20));
        e.m_strAddress = Next(smb ? TextKind::SmbAddress : TextKind::FtpAddress, 64);
        e.m_strDirectory = Next(smb ? TextKind::SmbDirectory : TextKind::FtpDirectory, 128);
        e.m_nPort = 21;  // an SMB line holds no port: the editor's default
        if (!smb) {
            e.m_bProxy = Between(0, 1);
            e.m_nPort = Between(1, 65535);
            e.m_bPassive = Between(0, 1);
        }
        e.m_bNotify = Between(0, 1);
        for (QString& address : e.m_astrNotify)
            address = Between(0, 4) == 0 ? QString() : Next(TextKind::Notify, 64);
        e.m_nAccount = Between(0, 9) == 0 ? 0 : 1;
        if (e.m_nAccount == 1) {
            e.m_strUser = Next(TextKind::User, 20);
            e.m_strPassword = Next(TextKind::Password, 20);
        } else {
            e.m_strUser = QStringLiteral("Anonymous");  // what an anonymous account always holds
            e.m_strPassword = QStringLiteral("varno");
        }
        e.m_nColor = Between(0, 1);
        e.m_nResolution = Between(0, m_named ? 1 : 2);
        e.m_nMode = Between(0, 2);
        e.m_nFormat = Between(0, 2);
        e.m_nCoding = Between(0, 2);
        e.m_nScanArea = Between(0, 5);
        lists.m_vecServerDest.push_back(e);
    }
    for (int g = 1; g <= kGroupDialCount; ++g) {
        CGroupDialEntry e;
        e.m_nNumber = g;
        e.m_nKind = Between(0, 1);
        e.m_wDate = 0x3d8f;
        SetDialFieldText(e.m_szName, kDialNameSize, Next(TextKind::Name, 20));
        std::vector<int> members = e.m_nKind == 0 ? faxNumbers : mailNumbers;
        std::shuffle(members.begin(), members.end(), m_random);
        members.resize(std::min<std::size_t>(members.size(), static_cast<std::size_t>(Between(1, kGroupMaxMembers))));
        std::sort(members.begin(), members.end());
        std::copy(members.begin(), members.end(), e.m_anMembers);
        if (!members.empty())
            lists.m_vecGroupDial.push_back(e);
    }
    for (int slot = 1; slot <= kFavoriteSlotCount; ++slot) {
        CFavoriteEntry e;
        e.m_nSlot = slot;
        switch (Between(0, 2)) {
        case 0:
            e.m_nKind = 1;
            e.m_nNumber = Between(1, kSpeedDialCount);
            break;
        case 1:
            e.m_nKind = 1;  // a scan-to-server destination
            e.m_nNumber = Between(kServerDestFirstNumber, kServerDestLastNumber);
            break;
        default:
            e.m_nKind = 0;
            e.m_nNumber = lists.m_vecGroupDial.at(static_cast<std::size_t>(Between(0, static_cast<int>(lists.m_vecGroupDial.size()) - 1))).m_nNumber;
            break;
        }
        lists.m_vecFavorite.push_back(e);
    }
    return m_result;
}

// The characters of each kind that the lists hold.
inline std::map<TextKind, std::set<char16_t>> HeldCharacters(const DialLists& lists)
{
    std::map<TextKind, std::set<char16_t>> held;
    const auto add = [&held](TextKind kind, const QString& text) {
        for (const QChar c : text)
            held[kind].insert(c.unicode());
    };
    for (const CSpeedDialEntry& e : lists.m_vecSpeedDial) {
        add(TextKind::Name, DialFieldText(e.m_szName, kDialNameSize));
        add(e.m_nKind == 0 ? TextKind::FaxNumber : TextKind::MailAddress, DialFieldText(e.m_szAddress, kDialAddressSize));
    }
    for (const CServerDestEntry& e : lists.m_vecServerDest) {
        const bool smb = e.m_nProtocol == 1;
        add(TextKind::Name, DialFieldText(e.m_szName, kDialNameSize));
        add(smb ? TextKind::SmbAddress : TextKind::FtpAddress, e.m_strAddress);
        add(smb ? TextKind::SmbDirectory : TextKind::FtpDirectory, e.m_strDirectory);
        for (const QString& address : e.m_astrNotify)
            add(TextKind::Notify, address);
        if (e.m_nAccount == 1) {
            add(TextKind::User, e.m_strUser);
            add(TextKind::Password, e.m_strPassword);
        }
    }
    for (const CGroupDialEntry& e : lists.m_vecGroupDial)
        add(TextKind::Name, DialFieldText(e.m_szName, kDialNameSize));
    return held;
}

}  // namespace qnk::test
