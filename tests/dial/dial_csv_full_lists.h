#pragma once
// Four dial lists as full as the device allows, with the awkward texts users type: 220 speed
// dials of both kinds, 30 destinations of both protocols, 20 groups of 50 members and 20
// favourites; names with commas, quotes and non-ASCII device characters. Entries are ones the
// editors could have made (valid texts, SMB names in capitals, anonymous accounts holding the
// editor's texts). Shared by the CSV tests and the benchmark.
#include <QString>
#include <QStringList>

#include "device/dial_entries.h"

namespace qnk::test {

inline constexpr std::uint16_t kCsvTestDate = (26 << 9) | (12 << 5) | 15;  // 2026-12-15

inline QString FullListName(int n)
{
    // Ä, Ö, Ü, ğ, €, £ and µ have rows in the device character table.
    static const QStringList forms = {
        QStringLiteral("Desk %1"),       QStringLiteral("A,B %1"),
        QStringLiteral("Say \"hi\" %1"), QStringLiteral("Ärger, Öl %1"),
        QStringLiteral("x,\"\",y %1"),   QStringLiteral("\"Q\" %1"),
        QStringLiteral("ğ€£µÜ %1"),      QStringLiteral("%1,"),
        QStringLiteral(",%1\""),         QString(),
    };
    QString name = forms.at(n % forms.size());
    return name.isEmpty() ? name : name.arg(n);
}

inline void SetText(char* field, std::size_t size, const QString& text)
{
    SetDialFieldText(field, size, text);
}

inline DialLists FullDialLists(bool namedVariant)
{
    DialLists lists;
    for (int n = 1; n <= kSpeedDialCount; ++n) {
        CSpeedDialEntry e;
        e.m_nNumber = n;
        e.m_nKind = n % 2 == 0 ? 1 : 0;
        e.m_wDate = kCsvTestDate;
        SetText(e.m_szName, kDialNameSize, FullListName(n));
        if (e.m_nKind == 0) {
            e.m_nSpeed = n % 4;
            if (n % 3 != 0) {
                e.m_nBatchHour = n % 24;
                e.m_nBatchMinute = (n * 7) % 60;
            }
            QString number = QStringLiteral("0%1-55 *#P").arg(n * 7919);
            if (n == 1)
                number = QString(50, QLatin1Char('9'));  // the longest a fax number may be
            SetText(e.m_szAddress, kDialAddressSize, number);
        } else {
            QString address = QStringLiteral("user.%1@mail-%2.example.com").arg(n).arg(n % 7);
            if (n == 2)
                address = QStringLiteral("a@") + QString(62, QLatin1Char('b'));  // 64 characters
            SetText(e.m_szAddress, kDialAddressSize, address);
        }
        lists.m_vecSpeedDial.push_back(e);
    }
    for (int n = kServerDestFirstNumber; n <= kServerDestLastNumber; ++n) {
        CServerDestEntry e;
        const int i = n - kServerDestFirstNumber;
        e.m_nNumber = n;
        e.m_nProtocol = i % 2;
        e.m_nDate = kCsvTestDate;
        SetText(e.m_szName, kDialNameSize, FullListName(n));
        const bool smb = e.m_nProtocol == 1;
        const bool upper = smb && namedVariant;
        e.m_strAddress = smb ? (upper ? QStringLiteral("SERVER%1").arg(n) : QStringLiteral("Server%1").arg(n))
                             : QStringLiteral("ftp-%1.example.com").arg(n);
        e.m_strDirectory = upper ? QStringLiteral("SCANS/%1,A").arg(i) : QStringLiteral("scans/%1,a").arg(i);
        if (smb) {
            e.m_nPort = 21;  // the editor's default; SMB lines hold no port
        } else {
            e.m_bProxy = i % 4 == 0 ? 1 : 0;
            e.m_nPort = i == 0 ? 65535 : 2000 + i;
            e.m_bPassive = (i / 2) % 2;
        }
        e.m_bNotify = i % 3 == 0 ? 1 : 0;
        for (int k = 0; k < kServerDestNotifyCount; ++k) {
            if ((i + k) % 3 != 0)
                e.m_astrNotify[k] = QStringLiteral("n%1.%2@example.com").arg(k).arg(n);
        }
        if (i % 3 == 1) {
            e.m_nAccount = 0;
            e.m_strUser = QStringLiteral("Anonymous");
            e.m_strPassword = QStringLiteral("varno");
        } else {
            e.m_nAccount = 1;
            e.m_strUser = QStringLiteral("user,%1").arg(n);
            e.m_strPassword = QStringLiteral("p,w'%1!").arg(n);
        }
        e.m_nColor = i % 2;
        e.m_nResolution = namedVariant ? i % 2 : i % 3;
        e.m_nMode = i % 3;
        e.m_nFormat = (i + 1) % 3;
        e.m_nCoding = (i + 2) % 3;
        e.m_nScanArea = i % 6;
        lists.m_vecServerDest.push_back(e);
    }
    // Fax speed dials are the odd numbers, e-mail ones the even: 110 of each.
    for (int g = 1; g <= kGroupDialCount; ++g) {
        CGroupDialEntry e;
        e.m_nNumber = g;
        e.m_nKind = g <= 10 ? 0 : 1;
        e.m_wDate = kCsvTestDate;
        SetText(e.m_szName, kDialNameSize, FullListName(g + 3));
        const int first = ((g - 1) % 10) * 6;
        for (int k = 0; k < kGroupMaxMembers; ++k)
            e.m_anMembers[k] = 2 * (first + k) + (e.m_nKind == 0 ? 1 : 2);
        lists.m_vecGroupDial.push_back(e);
    }
    for (int slot = 1; slot <= kFavoriteSlotCount; ++slot) {
        CFavoriteEntry e;
        e.m_nSlot = slot;
        if (slot % 3 == 0) {
            e.m_nKind = 0;
            e.m_nNumber = slot;
        } else {
            e.m_nKind = 1;
            e.m_nNumber = slot % 3 == 1 ? slot * 11 : kServerDestFirstNumber + slot;
        }
        lists.m_vecFavorite.push_back(e);
    }
    return lists;
}

}  // namespace qnk::test
