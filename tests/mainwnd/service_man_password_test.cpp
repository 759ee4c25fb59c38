// The service-man password in force as the main window loads it from the settings file: a stored
// value, empty or not, is the password; only a missing one lets the build's default in; a file
// that cannot be read lets no password in at all.
#include "mainwnd/service_man_password.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/app.h"
#include "core/password_hash.h"
#include "core/variant_names.h"
#include "platform/user_settings_file.h"

namespace {

// The run's own configuration folder (the test main makes it); each test starts without a file.
class ServiceManPasswordLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        theApp.ResetForTest();
        theApp.m_registry.SetKey(RegistryRoot::CurrentUser, qnk::RegistryKeyPathForModel(theApp.m_wModelCode));
        QFile::remove(iniPath());
        SetLowestServiceManPasswordCostForTest(true);
    }
    void TearDown() override
    {
        SetLowestServiceManPasswordCostForTest(false);
        QFile::remove(iniPath());
        theApp.ResetForTest();
    }
    QString iniPath() const
    {
        const auto location = qnk::SettingsLocationFromKeyPath(theApp.m_registry.KeyPath());
        return location ? qnk::SettingsFilePath(*location) : QString();
    }
    void writeIni(const QByteArray& content)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(iniPath()).absolutePath()));
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QByteArray iniBytes() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(ServiceManPasswordLoad, StoredValueEmptyOrNotIsThePasswordAndOnlyAMissingOneIsTheDefault)
{
    struct Case {
        const char* name;
        QByteArray file;  // nothing: no settings file at all
        int knownModel;
        const char* accepted;
        const char* refused;
    };
    const Case cases[] = {
        {"no file", QByteArray(), 1, "quintoberalsk", ""},
        {"no file, other model", QByteArray(), 0, "pobruk", "quintoberalsk"},
        {"no value", "[General]\nDatFilePath=/a\n", 1, "quintoberalsk", ""},
        {"empty text", "[General]\nServiceManPass=\n", 1, "", "quintoberalsk"},
        {"empty UTF-16 text", "[General]\nServiceManPass=@ByteArray(\\0\\0)\n", 1, "", "quintoberalsk"},
        {"plain text", "[General]\nServiceManPass=@ByteArray(l\\0x\\0\\0\\0)\n", 1, "lx", "quintoberalsk"},
        // The file is there but is not one Qt reads as it stands: whatever it holds is unknown.
        {"name Qt rewrites away", "[General]\nA/=1\nServiceManPass=@ByteArray(l\\0x\\0\\0\\0)\n", 1, nullptr,
         "quintoberalsk"},
        {"bare CR", "[General]\rServiceManPass=@ByteArray(l\\0x\\0\\0\\0)\n", 1, nullptr, "quintoberalsk"},
        {"not UTF-8", "[General]\nServiceManPass=\xFF\n", 1, nullptr, "quintoberalsk"},
        // A value with no text form is no password either.
        {"no text form", "[General]\nServiceManPass=@Rect(1 2 3 4)\n", 1, nullptr, "quintoberalsk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath());
        if (!c.file.isNull())
            writeIni(c.file);
        theApp.m_bKnownModel = c.knownModel;
        LoadServiceManPassword();
        if (c.accepted) {
            EXPECT_TRUE(MatchesServiceManPassword(QString::fromLatin1(c.accepted)));
        }
        EXPECT_FALSE(MatchesServiceManPassword(QString::fromLatin1(c.refused)));
        if (!c.accepted) {
            for (const char* guess : {"", "lx", "1", "quintoberalsk", "pobruk", "$unreadable"})
                EXPECT_FALSE(MatchesServiceManPassword(QString::fromLatin1(guess))) << guess;
        }
    }
}

TEST_F(ServiceManPasswordLoad, SetPasswordStaysInForceWhenTheFileIsDamagedLater)
{
    theApp.m_bKnownModel = 1;
    LoadServiceManPassword();
    ASSERT_EQ(StoreServiceManPassword(QStringLiteral("neu34")), QNK_OK);
    LoadServiceManPassword();
    EXPECT_TRUE(MatchesServiceManPassword(QStringLiteral("neu34")));
    EXPECT_FALSE(MatchesServiceManPassword(QStringLiteral("quintoberalsk")));

    // A key Qt would rewrite away sneaks in: the next start trusts nothing in the file.
    QByteArray damaged = iniBytes();
    damaged.append("A/=1\n");
    writeIni(damaged);
    LoadServiceManPassword();
    EXPECT_FALSE(MatchesServiceManPassword(QStringLiteral("quintoberalsk")));
    EXPECT_FALSE(MatchesServiceManPassword(QStringLiteral("neu34")));
    // Neither can the password be changed, and the file stays as it is.
    EXPECT_EQ(StoreServiceManPassword(QStringLiteral("other1")), E_WRITE_FILE);
    EXPECT_EQ(iniBytes(), damaged);
}

}  // namespace
