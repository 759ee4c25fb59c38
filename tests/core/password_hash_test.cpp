#include "core/password_hash.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>

namespace {

struct Pbkdf2Vector {
    const char* password;
    const char* salt;
    int iterations;
    int length;
    const char* hex;
};

// Published PBKDF2-HMAC-SHA256 vectors, plus a key longer than the hash block (hashed first).
const Pbkdf2Vector kVectors[] = {
    {"password", "salt", 1, 32, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
    {"password", "salt", 4096, 32, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
    {"passwd", "salt", 1, 64,
     "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
     "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
     "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
    {"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
     "salt", 2, 32, "2c1357648009149f57e4d5544c3435bbca87a6b231300fa3abb2a89b50f56ec3"},
};

TEST(Pbkdf2HmacSha256, MatchesPublishedVectors)
{
    for (const Pbkdf2Vector& v : kVectors) {
        SCOPED_TRACE(v.password);
        EXPECT_EQ(Pbkdf2HmacSha256(v.password, v.salt, v.iterations, v.length).toHex(), QByteArray(v.hex));
    }
}

TEST(ServiceManPassword, HashedFormChecksTheRightPasswordOnly)
{
    QElapsedTimer timer;
    timer.start();
    const QString stored = HashServiceManPassword(QStringLiteral("quintoberalsk"));
    RecordProperty("hash_ms", std::to_string(timer.elapsed()));

    EXPECT_TRUE(stored.startsWith(QStringLiteral("$pbkdf2-sha256$100000$"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("quintoberalsk")));
    EXPECT_TRUE(IsHashedServiceManPassword(stored));
    EXPECT_TRUE(CheckServiceManPassword(stored, QStringLiteral("quintoberalsk")));
    EXPECT_FALSE(CheckServiceManPassword(stored, QStringLiteral("Quintoberalsk")));
}

TEST(ServiceManPassword, NearMissesAreRefused)
{
    const QString stored = HashServiceManPasswordWithIterations(QStringLiteral("quintoberalsk"), 10);
    const QString misses[] = {QStringLiteral("quintoberals"), QStringLiteral("quintoberalskx"),
                              QStringLiteral("QUINTOBERALSK"), QString(), stored};
    for (const QString& entered : misses) {
        SCOPED_TRACE(entered.toStdString());
        EXPECT_FALSE(CheckServiceManPassword(stored, entered));
    }
    EXPECT_TRUE(CheckServiceManPassword(stored, QStringLiteral("quintoberalsk")));
}

TEST(ServiceManPassword, EverySaltIsNew)
{
    const QString a = HashServiceManPasswordWithIterations(QStringLiteral("abc1"), 10);
    const QString b = HashServiceManPasswordWithIterations(QStringLiteral("abc1"), 10);
    EXPECT_NE(a, b);
    EXPECT_TRUE(CheckServiceManPassword(a, QStringLiteral("abc1")));
    EXPECT_TRUE(CheckServiceManPassword(b, QStringLiteral("abc1")));
}

TEST(ServiceManPassword, EmptyPasswordCanBeHashed)
{
    // A known model accepts an empty new password.
    const QString stored = HashServiceManPasswordWithIterations(QString(), 10);
    EXPECT_TRUE(CheckServiceManPassword(stored, QString()));
    EXPECT_FALSE(CheckServiceManPassword(stored, QStringLiteral("a")));
}

TEST(ServiceManPassword, PlainStoredPasswordIsComparedDirectly)
{
    struct Case { const char* stored; const char* entered; bool accepted; };
    const Case cases[] = {
        {"quintoberalsk", "quintoberalsk", true},
        {"quintoberalsk", "quintoberals", false},
        {"quintoberalsk", "quintoberalskx", false},
        {"pobruk", "POBRUK", false},
        {"", "", true},
        {"", "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_FALSE(IsHashedServiceManPassword(QString::fromLatin1(c.stored)));
        EXPECT_EQ(CheckServiceManPassword(QString::fromLatin1(c.stored), QString::fromLatin1(c.entered)), c.accepted);
    }
}

TEST(ServiceManPassword, DamagedHashedFormMatchesNothing)
{
    const QString good = HashServiceManPasswordWithIterations(QStringLiteral("abc1"), 10);
    const QStringList parts = good.split(QLatin1Char('$'));  // "", name, iterations, salt, hash
    ASSERT_EQ(parts.size(), 5);
    const QString salt = parts[3];
    const QString hash = parts[4];
    const QString cases[] = {
        QStringLiteral("$"),
        QStringLiteral("$pbkdf2-sha256$"),
        QStringLiteral("$pbkdf2-sha256$10$") + salt,
        QStringLiteral("$pbkdf2-sha256$10$") + salt + QLatin1Char('$') + hash + QStringLiteral("$x"),
        QStringLiteral("$pbkdf2-sha256$0$") + salt + QLatin1Char('$') + hash,
        QStringLiteral("$pbkdf2-sha256$-5$") + salt + QLatin1Char('$') + hash,
        QStringLiteral("$pbkdf2-sha256$ 10$") + salt + QLatin1Char('$') + hash,
        QStringLiteral("$pbkdf2-sha256$99999999999$") + salt + QLatin1Char('$') + hash,
        QStringLiteral("$pbkdf2-sha256$10000001$") + salt + QLatin1Char('$') + hash,  // would hang the check
        QStringLiteral("$pbkdf2-sha256$10$!!!!$") + hash,
        QStringLiteral("$pbkdf2-sha256$10$$") + hash,
        QStringLiteral("$pbkdf2-sha256$10$") + salt + QStringLiteral("$AAAA"),
        QStringLiteral("$pbkdf2-sha1$10$") + salt + QLatin1Char('$') + hash,
        QStringLiteral("$abc1"),
    };
    QElapsedTimer timer;
    timer.start();
    for (const QString& stored : cases) {
        SCOPED_TRACE(stored.toStdString());
        EXPECT_TRUE(IsHashedServiceManPassword(stored));
        EXPECT_FALSE(CheckServiceManPassword(stored, QStringLiteral("abc1")));
        EXPECT_FALSE(CheckServiceManPassword(stored, stored));
    }
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(CheckServiceManPassword(good, QStringLiteral("abc1")));
}

}  // namespace
