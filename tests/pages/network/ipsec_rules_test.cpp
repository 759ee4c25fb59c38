// The IPsec rules without widgets: the peer address check (the fourth IPv4 part bounded like the
// others), the lifetimes with their failing edits, the ESP rules, the sparse list rows with their
// visible placeholder for a value outside a table, the hidden key, and entry edits and deletes on
// the working copies.
#include <gtest/gtest.h>

#include <cstring>

#include "core/text_table.h"
#include "pages/network/ipsec_rules.h"

using namespace qnk::ipsec;

TEST(IpsecRulesTest, PeerAddressesAreCheckedPartByPart)
{
    struct Case {
        const char* address;
        bool valid;
    };
    const Case cases[] = {
        {"192.168.0.1", true}, {"1..2.3", true}, {"223.255.255.255", true},
        {"0.1.2.3", false}, {"127.0.0.1", false}, {"224.0.0.1", false}, {"1.2.3", false},
        {"1.2.3.4.5", false}, {"1000.1.1.1", false}, {"1.2.3.256", false},
        // The fourth part is bounded too: no long part that would read as a wrapped number.
        {"1.2.3.0004", false}, {"1.2.3.4294967297", false}, {"1.2.3.99999999999999999999", false},
        {"1.2.3.-1", false}, {"1.2.3.+1", false}, {"1.2.3. 1", false},
        {"a", false}, {"", false}, {"host.example", false},
        {"fe80::1", true}, {"fe80::1/64", true}, {"2001:db8:0:0:0:0:0:1", true},
        {"2001:db8::1::2", false}, {"fe80::1/999", false}, {"fe80::1/x", false}, {"gggg::1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPeerAddress(QString::fromLatin1(c.address)), c.valid) << c.address;
}

TEST(IpsecRulesTest, LifetimesFailOnTheirOwnEdits)
{
    struct Case {
        const char* ike;
        const char* sa;
        int failCtrl;  // 0: accepted
    };
    const Case cases[] = {
        {"80", "120", 0}, {"604800", "604800", 0}, {"79", "120", IDC_IS_GS_IKE_LIFETIME},
        {"604801", "120", IDC_IS_GS_IKE_LIFETIME}, {"80", "119", IDC_IS_GS_SA_LIFETIME},
        {"80", "604801", IDC_IS_GS_SA_LIFETIME}, {"", "120", IDC_IS_GS_IKE_LIFETIME},
        {"abc", "120", IDC_IS_GS_IKE_LIFETIME}, {"99999999999", "120", IDC_IS_GS_IKE_LIFETIME},
        {"79", "1", IDC_IS_GS_IKE_LIFETIME},
    };
    for (const Case& c : cases) {
        int failCtrl = -1;
        const QnkResult code = ValidateLifetimes(QString::fromLatin1(c.ike), QString::fromLatin1(c.sa), failCtrl);
        EXPECT_EQ(failCtrl, c.failCtrl) << c.ike << " / " << c.sa;
        EXPECT_EQ(code, c.failCtrl == 0 ? QNK_OK : E_INVALID_RANGE_VALUE) << c.ike << " / " << c.sa;
    }
}

TEST(IpsecRulesTest, EspRulesOfTheSaProposals)
{
    struct Case {
        int protocol, encryption, authentication;
        bool breaks;
    };
    const Case cases[] = {
        {1, 0, 0, true}, {2, 0, 0, true}, {1, 4, 0, true}, {1, 4, 1, false}, {1, 3, 0, false},
        {0, 0, 0, false}, {2, 1, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BreaksEspRule(c.protocol, c.encryption, c.authentication), c.breaks)
            << c.protocol << c.encryption << c.authentication;
    std::vector<IpsecSaEntry> list = {{1, 1, 1, 1, 0}, {3, 0, 0, 0, 1}};
    EXPECT_TRUE(EspAhAllowed(list, 2));
    list.push_back({5, 2, 1, 1, 1});
    EXPECT_FALSE(EspAhAllowed(list, 2));
    EXPECT_FALSE(EspAhAllowed(list, 1));
    EXPECT_TRUE(EspAhAllowed(list, 5));  // the entry that uses it keeps it
}

TEST(IpsecRulesTest, SparseRowsShowTheirEntriesAndAPlaceholderOutsideTheTables)
{
    ASSERT_EQ(LoadStringTableFromFileForTest(QStringLiteral(QNK_BINARY_DIR "/bin/RN-QT52QNRSTR.tbl")), 0);
    std::vector<IpsecSaEntry> sa;
    PutEntry(sa, IpsecSaEntry{3, 2, 4, 2, 1});  // row 3 first, rows 1-2 empty
    ASSERT_EQ(sa.size(), 1u);
    EXPECT_EQ(SaRowCells(sa, 0), QStringList({QString(), QString(), QString(), QString()}));
    EXPECT_EQ(SaRowCells(sa, 2), QStringList({"ESP and AH", "AES-CTR", "SHA-1", "SHA-1"}));
    // A combo left with no choice hands back -1: the cell still shows something.
    PutEntry(sa, IpsecSaEntry{3, -1, 9, -1, 7});
    ASSERT_EQ(sa.size(), 1u);  // replaced in place
    EXPECT_EQ(SaRowCells(sa, 2), QStringList({"?", "?", "?", "?"}));

    std::vector<IpsecIkeEntry> ike = {{2, 5, -1}};
    EXPECT_EQ(IkeRowCells(ike, 1), QStringList({"3DES-CBC", "SHA-1"}));  // 0, else the second text
    EXPECT_TRUE(IkeRowCells(ike, 0)[0].isEmpty());

    IpsecPeerEntry peer;
    peer.number = 6;
    peer.pfs = 1;
    peer.encapsulation = 3;
    SetEntryText(peer.address, sizeof peer.address, QStringLiteral("192.168.0.1"));
    SetEntryText(peer.preSharedKey, sizeof peer.preSharedKey, QStringLiteral("s3cr\u00e9t"));
    std::vector<IpsecPeerEntry> peers = {peer};
    const QStringList cells = PeerRowCells(peers, 5);
    EXPECT_EQ(cells[0], "Used");
    EXPECT_EQ(cells[1], "192.168.0.1");
    EXPECT_EQ(cells[2], "******");  // one per character, never the key
    EXPECT_EQ(cells[3], "?");
    EXPECT_EQ(EntryText(peer.preSharedKey, sizeof peer.preSharedKey), QStringLiteral("s3cr\u00e9t"));
    ClearStringTableForTest();
}

TEST(IpsecRulesTest, EntryTextsStayInsideTheirFields)
{
    IpsecPeerEntry peer;
    SetEntryText(peer.address, sizeof peer.address, QString(100, QLatin1Char('a')));
    EXPECT_EQ(EntryText(peer.address, sizeof peer.address).size(), 39);
    EXPECT_EQ(peer.address[39], '\0');
    // A field with no closing zero is read to its end, never past it.
    std::memset(peer.preSharedKey, 'k', sizeof peer.preSharedKey);
    EXPECT_EQ(EntryText(peer.preSharedKey, sizeof peer.preSharedKey).size(), 65);
}

TEST(IpsecRulesTest, DeleteKeepsTheOtherRowsInTheirPlaces)
{
    std::vector<IpsecPeerEntry> peers;
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        IpsecPeerEntry peer;
        peer.number = number;
        PutEntry(peers, peer);
    }
    EXPECT_TRUE(EraseEntry(peers, 5));
    EXPECT_FALSE(EraseEntry(peers, 5));
    ASSERT_EQ(peers.size(), 9u);
    for (int row = 0; row < kPeerRows; ++row)
        EXPECT_EQ(FindEntry(peers, row + 1) != nullptr, row != 4) << row;
}

TEST(IpsecRulesTest, PeerEntryFailsOnItsFirstBadEdit)
{
    struct Case {
        QString address;
        QString key;
        int failCtrl;  // 0: accepted
    };
    const QString longHost = QStringLiteral("2001:0db8:85a3:0000:0000:8a2e:0370:7334/64");  // 42 characters
    const Case cases[] = {
        {QStringLiteral("192.168.0.1"), QString(), 0},
        {QStringLiteral("192.168.0.1"), QString(64, QLatin1Char('k')), 0},
        {QStringLiteral("fe80::1"), QStringLiteral("with space ~"), 0},
        {QStringLiteral("1"), QString(), IDC_IS_PEER_ADDRESS},
        {QStringLiteral("1.2.3.4\""), QString(), IDC_IS_PEER_ADDRESS},
        {QStringLiteral("127.0.0.1"), QStringLiteral("\u00e9"), IDC_IS_PEER_ADDRESS},  // the address is checked first
        // Texts longer than their fields would be cut when stored: refused instead.
        {longHost, QString(), IDC_IS_PEER_ADDRESS},
        {QStringLiteral("192.168.0.1"), QString(65, QLatin1Char('k')), IDC_IS_PEER_KEY},
        {QStringLiteral("192.168.0.1"), QStringLiteral("caf\u00e9"), IDC_IS_PEER_KEY},
        {QStringLiteral("192.168.0.1"), QStringLiteral("tab\t"), IDC_IS_PEER_KEY},
    };
    for (const Case& c : cases) {
        int failCtrl = -1;
        const QnkResult code = ValidatePeerEntry(c.address, c.key, failCtrl);
        EXPECT_EQ(failCtrl, c.failCtrl) << qPrintable(c.address) << " / " << qPrintable(c.key);
        EXPECT_EQ(code, c.failCtrl == 0 ? QNK_OK : E_INVALID_RANGE_VALUE) << qPrintable(c.address);
    }
}
