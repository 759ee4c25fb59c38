#include "core/password_hash.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>
#include <sys/resource.h>

#include "build_config.h"

namespace {

// The most memory the process has held at once, in KiB.
long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The program's own cost takes a tenth of a second a hash: the cases that are not about the cost
// hash at the lowest one, through the same code.
class ServiceManPasswordLowCost : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLowestServiceManPasswordCostForTest(true);
        m_abc1 = HashServiceManPassword(QStringLiteral("abc1"));
        ASSERT_TRUE(m_abc1.startsWith(QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$"))) << m_abc1.toStdString();
    }
    void TearDown() override { SetLowestServiceManPasswordCostForTest(false); }
    const QString& StoredAbc1() const { return m_abc1; }

    QString m_abc1;
};

TEST(ServiceManPassword, HashedFormChecksTheRightPasswordOnly)
{
    QElapsedTimer timer;
    timer.start();
    const QString stored = HashServiceManPassword(QStringLiteral("quintoberalsk"));
    RecordProperty("hash_ms", std::to_string(timer.elapsed()));

    // Argon2id at the interactive cost, salt and cost inside the string.
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("quintoberalsk")));
    EXPECT_TRUE(IsHashedServiceManPassword(stored));
    EXPECT_TRUE(CheckServiceManPassword(stored, QStringLiteral("quintoberalsk")));
    EXPECT_FALSE(CheckServiceManPassword(stored, QStringLiteral("Quintoberalsk")));
}

TEST_F(ServiceManPasswordLowCost, NearMissesAreRefused)
{
    const QString stored = HashServiceManPassword(QStringLiteral("quintoberalsk"));
    EXPECT_TRUE(CheckServiceManPassword(stored, QStringLiteral("quintoberalsk")));
    const QString misses[] = {QStringLiteral("Quintoberalsk"), QStringLiteral("quintoberals"),
                              QStringLiteral("quintoberalskx"), QString(), stored};
    for (const QString& entered : misses) {
        SCOPED_TRACE(entered.toStdString());
        EXPECT_FALSE(CheckServiceManPassword(stored, entered));
    }
}

TEST_F(ServiceManPasswordLowCost, EverySaltIsNew)
{
    const QString again = HashServiceManPassword(QStringLiteral("abc1"));
    EXPECT_NE(StoredAbc1(), again);
    EXPECT_TRUE(CheckServiceManPassword(StoredAbc1(), QStringLiteral("abc1")));
    EXPECT_TRUE(CheckServiceManPassword(again, QStringLiteral("abc1")));
}

TEST_F(ServiceManPasswordLowCost, EmptyPasswordCanBeHashed)
{
    // A known model accepts an empty new password.
    const QString stored = HashServiceManPassword(QString());
    ASSERT_FALSE(stored.isEmpty());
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

TEST_F(ServiceManPasswordLowCost, CostIsPartOfTheStoredForm)
{
    // The check hashes with the cost the string names, so the cost cannot be changed alone.
    const QString stored = StoredAbc1();
    const QStringList parts = stored.split(QLatin1Char('$'));  // "", id, version, cost, salt, hash
    ASSERT_EQ(parts.size(), 6);
    EXPECT_EQ(parts[1], QStringLiteral("argon2id"));
    // Same salt and hash under another cost no longer match.
    const QString recosted = QStringLiteral("$argon2id$v=19$m=8,t=2,p=1$") + parts[4] + QLatin1Char('$') + parts[5];
    EXPECT_FALSE(CheckServiceManPassword(recosted, QStringLiteral("abc1")));
}

TEST_F(ServiceManPasswordLowCost, DamagedHashedFormMatchesNothingAndCostsNothing)
{
    const QString good = StoredAbc1();
    const QStringList parts = good.split(QLatin1Char('$'));
    ASSERT_EQ(parts.size(), 6);
    const QString saltAndHash = parts[4] + QLatin1Char('$') + parts[5];
    const QString flipped = good.left(good.size() - 2) + (good.endsWith(QLatin1Char('A')) ? QStringLiteral("BB") : QStringLiteral("AA"));
    const QString cases[] = {
        QStringLiteral("$"),
        QStringLiteral("$argon2id$"),
        QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$") + parts[4],
        good + QStringLiteral("$x"),
        good.left(good.size() - 1),
        flipped,
        QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$!!!!$") + parts[5],
        QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$$") + parts[5],
        QStringLiteral("$argon2id$v=18$m=8,t=1,p=1$") + saltAndHash,
        QStringLiteral("$argon2i$v=19$m=8,t=1,p=1$") + saltAndHash,
        QStringLiteral("$argon2id$v=19$m=0,t=1,p=1$") + saltAndHash,
        QStringLiteral("$argon2id$v=19$m=8,t=0,p=1$") + saltAndHash,
        QStringLiteral("$argon2id$v=19$m=8,t=1,p=0$") + saltAndHash,
        QStringLiteral("$argon2id$v=19$m=-5,t=1,p=1$") + saltAndHash,
        QStringLiteral("$argon2id$v=19$m= 8,t=1,p=1$") + saltAndHash,
        // Costs no value of ours has: gigabytes of memory, thousands of passes (and more than a
        // check could run through before the CTest timeout), many lanes.
        QStringLiteral("$argon2id$v=19$m=4194304,t=1,p=1$") + saltAndHash,
        QStringLiteral("$argon2id$v=19$m=8,t=4000,p=1$") + saltAndHash,
        QStringLiteral("$argon2id$v=19$m=8,t=4294967295,p=1$") + saltAndHash,
        QStringLiteral("$argon2id$v=19$m=8,t=1,p=8$") + saltAndHash,
        QStringLiteral("$argon2id$v=19$m=99999999999,t=1,p=1$") + saltAndHash,
        QStringLiteral("$pbkdf2-sha256$100000$c2FsdA==$AAAA"),
        QStringLiteral("$abc1"),
        good + QString(200, QLatin1Char('A')),
    };
    const long peakBefore = PeakResidentKiB();
    for (const QString& stored : cases) {
        SCOPED_TRACE(stored.toStdString());
        EXPECT_TRUE(IsHashedServiceManPassword(stored));
        EXPECT_FALSE(CheckServiceManPassword(stored, QStringLiteral("abc1")));
        EXPECT_FALSE(CheckServiceManPassword(stored, stored));
    }
    // A hash at the gigabyte cost would have filled its memory.
    EXPECT_LT(PeakResidentKiB() - peakBefore, 1024L * 1024);
    EXPECT_TRUE(CheckServiceManPassword(good, QStringLiteral("abc1")));
}

TEST(ServiceManPassword, DefaultPasswordsAreTheBuildSettings)
{
    EXPECT_EQ(DefaultServiceManPassword(true), QString::fromUtf8(qnk::build::kServiceManPasswordKnownModel));
    EXPECT_EQ(DefaultServiceManPassword(false), QString::fromUtf8(qnk::build::kServiceManPasswordOtherModel));
    EXPECT_NE(DefaultServiceManPassword(true), DefaultServiceManPassword(false));
}

}  // namespace
