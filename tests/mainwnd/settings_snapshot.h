#pragma once
// Everything a settings file carries into the program, taken as one comparable value: every item
// of every setting section and the four dial lists.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>

#include "device/device_item_table.h"
#include "device/dial_entries.h"
#include "model/setting_store.h"

namespace qnk::test {

inline QStringList SettingTablesSnapshot()
{
    QStringList rows;
    for (std::size_t s = 0; s < SettingSectionCount(); ++s) {
        const QString section = SettingSectionKey(s);
        const CSettingItem* item = FindSettingSection(section);
        for (; item && !item->key.isEmpty(); ++item)
            rows << QStringLiteral("%1/%2=%3|%4").arg(section, item->key, QString::number(item->value), item->text);
    }
    return rows;
}

// The items a settings file carries: the device items. The pages may normalise the other items
// when they store (a page that keeps two of its items consistent), and the file never holds those.
inline QStringList DeviceSettingsSnapshot()
{
    QStringList rows;
    for (const DeviceItem& row : g_DeviceItemTable) {
        if (row.key.isEmpty() || row.section.isEmpty() || IsBufferLengthRow(row))
            continue;
        rows << QStringLiteral("%1/%2=%3|%4").arg(row.section, row.key,
                                                   QString::number(GetSettingInt(row.section, row.key)),
                                                   GetSettingString(row.section, row.key));
    }
    return rows;
}

inline QStringList DialListsSnapshot(const DialLists& lists)
{
    QStringList rows;
    for (const CSpeedDialEntry& e : lists.m_vecSpeedDial)
        rows << QStringLiteral("speed %1 %2 %3 %4").arg(e.m_nNumber).arg(e.m_nKind).arg(
                    DialFieldText(e.m_szName, kDialNameSize), DialFieldText(e.m_szAddress, kDialAddressSize));
    for (const CGroupDialEntry& e : lists.m_vecGroupDial)
        rows << QStringLiteral("group %1 %2 %3 %4").arg(e.m_nNumber).arg(e.m_nKind).arg(e.MemberCount()).arg(
                    DialFieldText(e.m_szName, kDialNameSize));
    for (const CFavoriteEntry& e : lists.m_vecFavorite)
        rows << QStringLiteral("favourite %1 %2 %3").arg(e.m_nSlot).arg(e.m_nKind).arg(e.m_nNumber);
    for (const CServerDestEntry& e : lists.m_vecServerDest)
        rows << QStringLiteral("server %1 %2 %3 %4").arg(e.m_nNumber).arg(e.m_nProtocol).arg(e.m_strAddress,
                                                                                        e.m_strDirectory);
    return rows;
}

}  // namespace qnk::test

namespace qnk::test {

// The first row where two snapshots differ ("" when they are equal), readable in a failure.
inline std::string SnapshotDifference(const QStringList& expected, const QStringList& actual)
{
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString want = i < expected.size() ? expected[i] : QStringLiteral("(nothing)");
        const QString got = i < actual.size() ? actual[i] : QStringLiteral("(nothing)");
        if (want != got)
            return QStringLiteral("row %1: expected %2, got %3").arg(i).arg(want, got).toStdString();
    }
    return {};
}

}  // namespace qnk::test
