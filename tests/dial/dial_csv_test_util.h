/*
 * Helpers for the dial CSV tests. EntryRefs turns a comma list of labelled numbers into
 * DialEntryRef values, ReadWholeFile loads a file's bytes, and ExpectSameLists walks two DialLists
 * side by side, comparing speed dials, server destinations, groups and favourites position by
 * position with gtest expectations. A NotHeldFields value, taken from NotHeldByNamedLayout or
 * NotHeldByGenericLayout, tells the comparison which fields a layout cannot carry, so a round trip
 * does not fail on them. PrintTo lets gtest print a DialEntryRef in the same words EntryRefs
 * reads.
 */
#pragma once
// Comparing dial lists field by field, and reading files whole, for the CSV tests.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "device/dial_entries.h"
#include "dial/dial_csv_kept_check.h"

// What a failed comparison prints.
inline void PrintTo(const DialEntryRef& entry, std::ostream* out)
{
    // Any list other than SpeedDial or Group prints as "slot", the word EntryRefs reads for the
    // address book, so a printed ref can be pasted back into a test.
    const char* word = entry.list == DialEntryRef::List::SpeedDial ? "dial" : entry.list == DialEntryRef::List::Group ? "group" : "slot";
    *out << word << entry.number;
}

namespace qnk::test {

// The entry fields a layout does not hold: an import cannot give them back.
struct NotHeldFields {
    // When true, ExpectSameLists skips comparing m_bPassive and checks every other destination
    // field.
    bool passiveMode = false;  // an FTP destination's passive mode
};
// The named layout holds every field listed here, so nothing is skipped.
inline NotHeldFields NotHeldByNamedLayout()
{
    return {};
}
// The generic layout has no passive-mode field, so the imported value cannot be compared.
inline NotHeldFields NotHeldByGenericLayout()
{
    return {true};
}

// Entries as a test names them: "dial209,group01,slot19" (a speed dial or destination, a group,
// an address-book slot, by the numbers the window shows).
inline std::vector<DialEntryRef> EntryRefs(const char* list)
{
    std::vector<DialEntryRef> refs;
    for (const QString& token : QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The word is everything before the first digit and the number is everything from it, so
        // "group01" gives "group" and 1.
        const qsizetype digits = token.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
        const QString word = token.left(digits);
        const DialEntryRef::List kind = word == QLatin1String("dial")    ? DialEntryRef::List::SpeedDial
                                        : word == QLatin1String("group") ? DialEntryRef::List::Group
                                                                         : DialEntryRef::List::AddressBook;
        // An unknown word still adds an AddressBook ref, so a misspelt token fails the test only
        // through this expectation.
        EXPECT_TRUE(word == QLatin1String("dial") || word == QLatin1String("group") || word == QLatin1String("slot")) << token.toStdString();
        // toInt drops leading zeros, so "slot019" and "slot19" name the same slot.
        refs.push_back({kind, token.mid(digits).toInt()});
    }
    return refs;
}

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// content and the test goes on.
inline QByteArray ReadWholeFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Names are compared as DialFieldText reads them from the fixed kDialNameSize buffer, so bytes
// past the text do not matter.
inline QString Name(const char* field)
{
    return DialFieldText(field, kDialNameSize);
}

// Every field but the dates (an import stamps today's), the byte kept from a device record and
// the editor's password copy (neither is in a file).
inline void ExpectSameLists(const DialLists& a, const DialLists& b, NotHeldFields notHeld)
{
    // ASSERT_EQ returns from this function on a size mismatch, so the loop below never indexes
    // past the shorter vector; entries must also be in the same order in both lists.
    ASSERT_EQ(a.m_vecSpeedDial.size(), b.m_vecSpeedDial.size());
    for (std::size_t i = 0; i < a.m_vecSpeedDial.size(); ++i) {
        const CSpeedDialEntry& x = a.m_vecSpeedDial[i];
        const CSpeedDialEntry& y = b.m_vecSpeedDial[i];
        // Labels every failure inside this iteration with the entry number from a.
        SCOPED_TRACE(testing::Message() << "speed dial " << x.m_nNumber);
        EXPECT_EQ(x.m_nNumber, y.m_nNumber);
        EXPECT_EQ(x.m_nKind, y.m_nKind);
        EXPECT_EQ(x.m_nSpeed, y.m_nSpeed);
        EXPECT_EQ(x.m_nBatchHour, y.m_nBatchHour);
        EXPECT_EQ(x.m_nBatchMinute, y.m_nBatchMinute);
        EXPECT_EQ(Name(x.m_szName), Name(y.m_szName));
        // The address is compared as a C string, up to its first NUL.
        EXPECT_STREQ(x.m_szAddress, y.m_szAddress);
    }
    ASSERT_EQ(a.m_vecServerDest.size(), b.m_vecServerDest.size());
    for (std::size_t i = 0; i < a.m_vecServerDest.size(); ++i) {
        const CServerDestEntry& x = a.m_vecServerDest[i];
        const CServerDestEntry& y = b.m_vecServerDest[i];
        SCOPED_TRACE(testing::Message() << "destination " << x.m_nNumber);
        EXPECT_EQ(x.m_nNumber, y.m_nNumber);
        EXPECT_EQ(x.m_nProtocol, y.m_nProtocol);
        EXPECT_EQ(x.m_bProxy, y.m_bProxy);
        EXPECT_EQ(x.m_nPort, y.m_nPort);
        if (!notHeld.passiveMode) {
            EXPECT_EQ(x.m_bPassive, y.m_bPassive);
        }
        EXPECT_EQ(x.m_nColor, y.m_nColor);
        EXPECT_EQ(x.m_nResolution, y.m_nResolution);
        EXPECT_EQ(x.m_nMode, y.m_nMode);
        EXPECT_EQ(x.m_nFormat, y.m_nFormat);
        EXPECT_EQ(x.m_nCoding, y.m_nCoding);
        EXPECT_EQ(x.m_nScanArea, y.m_nScanArea);
        EXPECT_EQ(x.m_bNotify, y.m_bNotify);
        EXPECT_EQ(x.m_nAccount, y.m_nAccount);
        EXPECT_EQ(x.m_strAddress, y.m_strAddress);
        EXPECT_EQ(x.m_strDirectory, y.m_strDirectory);
        // Every notify slot is compared, and the failing index is streamed into the message.
        for (int k = 0; k < kServerDestNotifyCount; ++k)
            EXPECT_EQ(x.m_astrNotify[k], y.m_astrNotify[k]) << k;
        EXPECT_EQ(x.m_strUser, y.m_strUser);
        EXPECT_EQ(x.m_strPassword, y.m_strPassword);
        EXPECT_EQ(Name(x.m_szName), Name(y.m_szName));
    }
    ASSERT_EQ(a.m_vecGroupDial.size(), b.m_vecGroupDial.size());
    for (std::size_t i = 0; i < a.m_vecGroupDial.size(); ++i) {
        const CGroupDialEntry& x = a.m_vecGroupDial[i];
        const CGroupDialEntry& y = b.m_vecGroupDial[i];
        SCOPED_TRACE(testing::Message() << "group " << x.m_nNumber);
        EXPECT_EQ(x.m_nNumber, y.m_nNumber);
        EXPECT_EQ(x.m_nKind, y.m_nKind);
        EXPECT_EQ(Name(x.m_szName), Name(y.m_szName));
        for (int k = 0; k < kGroupMemberSlots; ++k)
            EXPECT_EQ(x.m_anMembers[k], y.m_anMembers[k]) << k;
    }
    // Favourites have no trace of their own; the index is printed with each expectation instead.
    ASSERT_EQ(a.m_vecFavorite.size(), b.m_vecFavorite.size());
    for (std::size_t i = 0; i < a.m_vecFavorite.size(); ++i) {
        EXPECT_EQ(a.m_vecFavorite[i].m_nSlot, b.m_vecFavorite[i].m_nSlot) << i;
        EXPECT_EQ(a.m_vecFavorite[i].m_nKind, b.m_vecFavorite[i].m_nKind) << i;
        EXPECT_EQ(a.m_vecFavorite[i].m_nNumber, b.m_vecFavorite[i].m_nNumber) << i;
    }
}

}  // namespace qnk::test
