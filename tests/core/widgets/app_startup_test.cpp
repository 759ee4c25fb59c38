/*
 * Drives the application's start-up and shut-down end to end. InitInstance takes the
 * single-instance lock, loads the variant's text table, applies the switch block to the setting
 * tables and runs the main dialog, and ExitInstance then reports 0 or 1. The fixture resets the
 * app and tables around each test and points QNK_SYSTEM_DIR at the build's table folder. It also
 * swaps the main dialog for a hook that records, while the session runs, whether the lock is held
 * and one derived setting. Boxes go to a MessageBoxScript, so each test can count and read them,
 * and parameter suites cover unreadable tables and the names each model code maps to.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/app.h"
#include "core/instance_mutex.h"
#include "core/text_table.h"
#include "core/variant_names.h"
#include "model/setting_store.h"
#include "platform/widgets/message_box.h"
#include "platform/user_settings_file.h"
#include "platform/win_types.h"

namespace {

// The same lock name the VariantNames suite expects for model code 0x3A51, whose registry path the
// first test also expects after a reset.
const QString kThisBuildMutex = QStringLiteral("Global\\Yestrol WOD QNR RN-QT52");

class AppStartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shipped tables are copied next to the build's programs.
        m_oldSystemDir = qgetenv("QNK_SYSTEM_DIR");
        // The old value is saved on the line above so TearDown can put it back for later tests in
        // the same process.
        qputenv("QNK_SYSTEM_DIR", QByteArray(QNK_BINARY_DIR) + "/bin");
        theApp.ResetForTest();
        ResetSettingTablesToDefaults();
        ClearStringTableForTest();
        // The hook runs inside InitInstance in place of the modal dialog, so it is the one point
        // where a test sees the lock and settings as the real session would; if it never runs, the
        // counters stay at 0 and -1.
        theApp.m_runMainDialog = [this] {
            ++m_dialogRuns;
            m_lockHeldWhileRunning = InstanceMutexExists(kThisBuildMutex);
            m_redialsWhileRunning =
                GetSettingInt(QStringLiteral("AUTO_REDIAL_DLG"), QStringLiteral("AUTO_REDIAL_NUMBER_OF_TIME"));
        };
    }
    void TearDown() override
    {
        // theApp and the tables are process-wide, so they are reset after each test as well as
        // before.
        theApp.ResetForTest();
        ResetSettingTablesToDefaults();
        ClearStringTableForTest();
        qputenv("QNK_SYSTEM_DIR", m_oldSystemDir);
    }

    QByteArray m_oldSystemDir;
    qnk::MessageBoxScript m_boxes;
    int m_dialogRuns = 0;
    bool m_lockHeldWhileRunning = false;
    // -1 shows the hook never ran; a real read gives the setting's value.
    int m_redialsWhileRunning = -1;
};

TEST_F(AppStartupTest, RunsTheMainDialogWithEverythingPreparedThenReleasesTheLock)
{
    // False even on this successful path: the whole session happens inside the call.
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_EQ(m_dialogRuns, 1);
    EXPECT_TRUE(m_boxes.records().empty());
    EXPECT_TRUE(m_lockHeldWhileRunning);
    // Held during the dialog but gone once InitInstance returns, so the lock covers exactly the
    // session.
    EXPECT_FALSE(InstanceMutexExists(kThisBuildMutex));
    EXPECT_EQ(m_redialsWhileRunning, 1);  // from the switch block, not the table default 5
    EXPECT_EQ(theApp.m_nDialMode, 0);
    EXPECT_EQ(theApp.m_registry.KeyPath(), QStringLiteral("Software\\TARVO_P1\\TARVO RN-QT52 Pultrane Program"));
    EXPECT_EQ(theApp.m_bThemeActive, 1);
    EXPECT_EQ(theApp.m_nOsVersionClass, GetOsVersionClass());
    // Neither window pointer is left set once the dialog has closed.
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(theApp.m_pModalWnd, nullptr);
    QString caption;
    EXPECT_TRUE(GetStringByKey(QStringLiteral("STR_CAPTION"), caption));
    EXPECT_FALSE(caption.isEmpty());
    // 0 marks a normal end; the lock failure below gives 1.
    EXPECT_EQ(theApp.ExitInstance(), 0);
    // The derived values went into the tables and the block needed no correction.
    EXPECT_EQ(GetSettingInt(QStringLiteral("FAX_RX_SET_DLG"), QStringLiteral("FAX_RX_OPE_RX_MODE")), 1321);
    EXPECT_TRUE(std::equal(theApp.m_abySwitch, theApp.m_abySwitch + SWITCH_BLOCK_SIZE, DefaultSwitchBlock()));
}

TEST_F(AppStartupTest, CorrectionsAreWrittenBackIntoTheSwitchBlock)
{
    // Each expected byte differs from the written one only in the field its comment names. 0xDE
    // minus 0x1E (30) leaves 0xC0, and 0xB8 minus 0x18 leaves 0xA0. Start-up therefore clears
    // those fields, keeps the neighbouring bits and stores 0 in the matching settings.
    theApp.m_abySwitch[58] = 0xDE;  // time zone 30
    theApp.m_abySwitch[47] = 0xB8;  // reception report bits 0x18
    theApp.InitInstance();
    EXPECT_EQ(theApp.m_abySwitch[58], 0xC0);
    EXPECT_EQ(theApp.m_abySwitch[47], 0xA0);
    EXPECT_EQ(GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_TIME_ZOON")), 0);
    EXPECT_EQ(GetSettingInt(QStringLiteral("REPORT_SET_DLG"), QStringLiteral("REPORTING_RX_RESULT_REPORT")), 0);
}

TEST_F(AppStartupTest, SecondInstanceEndsAtOnceAndSilently)
{
    // The lock taken here is the one a first instance would hold.
    InstanceMutex first;
    ASSERT_TRUE(CreateInstanceMutex(kThisBuildMutex, first));
    // The second start ends silently: no dialog and no box, and ExitInstance still reports 0.
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_EQ(m_dialogRuns, 0);
    EXPECT_TRUE(m_boxes.records().empty());
    EXPECT_EQ(theApp.ExitInstance(), 0);
    // Nothing after the lock ran: no table, no derived settings.
    EXPECT_EQ(GetSettingInt(QStringLiteral("AUTO_REDIAL_DLG"), QStringLiteral("AUTO_REDIAL_NUMBER_OF_TIME")), 5);
    // The existing holder keeps its lock.
    EXPECT_TRUE(first.isHeld());
}

TEST_F(AppStartupTest, AnotherVariantStartsBesideThisOne)
{
    InstanceMutex first;
    ASSERT_TRUE(CreateInstanceMutex(kThisBuildMutex, first));
    // Under identity 0x3A62 the lock name becomes the one VariantNames lists for that code, so the
    // lock already held under this build's name does not block the start.
    theApp.SetIdentityForTest(0x3A62, 0x01);
    // The hook checks that this other name is the lock held during the session.
    theApp.m_runMainDialog = [this] { m_lockHeldWhileRunning = InstanceMutexExists(QStringLiteral("Global\\KorvelinAIO QNK W71")); ++m_dialogRuns; };
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_EQ(m_dialogRuns, 1);
    EXPECT_TRUE(m_lockHeldWhileRunning);
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(AppStartupTest, LockThatCannotBeMadeIsToldAndEndsWithAFailure)
{
    // A directory where the lock file goes: nobody else runs, but the lock cannot be taken.
    const QString lockPath = InstanceMutex::LockFilePath(kThisBuildMutex);
    // mkpath cannot make the directory while a file occupies the path.
    QFile::remove(lockPath);  // the file an earlier start left
    ASSERT_TRUE(QDir().mkpath(lockPath));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(theApp.InitInstance());
    const std::string err = testing::internal::GetCapturedStderr();
    QDir(lockPath).removeRecursively();
    EXPECT_EQ(m_dialogRuns, 0);
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_TRUE(m_boxes.records()[0].text.startsWith(QStringLiteral("Can not create the single-instance lock ")))
        << m_boxes.records()[0].text.toStdString();
    EXPECT_TRUE(m_boxes.records()[0].text.contains(lockPath));
    // Masking with 0xF0 keeps only the Win32 icon bits of the style.
    EXPECT_EQ(m_boxes.records()[0].style & 0xF0u, MB_ICONERROR);
    // The lock path is also written to stderr, beside the box.
    EXPECT_NE(err.find(lockPath.toStdString()), std::string::npos) << err;
    // 1 marks the failed start, unlike the silent second instance.
    EXPECT_EQ(theApp.ExitInstance(), 1);
}

TEST_F(AppStartupTest, UnreadableSettingsFileIsToldOnceAndNeverRewritten)
{
    // The settings file's location is derived from the registry key path, so the key is set for
    // this model first.
    theApp.m_registry.SetKey(RegistryRoot::CurrentUser, qnk::RegistryKeyPathForModel(theApp.m_wModelCode));
    const auto location = qnk::SettingsLocationFromKeyPath(theApp.m_registry.KeyPath());
    ASSERT_TRUE(location);
    const QString path = qnk::SettingsFilePath(*location);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    // Qt reads this one without complaint, and its next write would turn it into a file in
    // which every value is lost.
    const QByteArray refused("[General]\nA/=1\nDatFilePath=/home/u/a.DAT\nServiceManPass=$argon2id$x\n");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(refused);
    }
    // Counts the writes that WriteString reports as taken, that is, returns 0 for; all four must
    // be refused.
    int writesTaken = 0;
    theApp.m_runMainDialog = [&] {
        // A session that remembers a file and a new password, then looks the values up again.
        QString value;
        // Two rounds of writes and reads check that the warning appears once per session, not once
        // per access.
        for (int i = 0; i < 2; ++i) {
            writesTaken += theApp.m_registry.WriteString(QStringLiteral("/b.DAT"), QStringLiteral("DatFilePath"),
                                                         RegistryValueType::String) == 0;
            writesTaken += theApp.m_registry.WriteString(QStringLiteral("$argon2id$y"), QStringLiteral("ServiceManPass"),
                                                         RegistryValueType::String) == 0;
            theApp.m_registry.ReadString(QStringLiteral("DatFilePath"), value, QString(), RegistryValueType::String);
        }
        ++m_dialogRuns;
    };
    testing::internal::CaptureStderr();
    EXPECT_FALSE(theApp.InitInstance());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m_dialogRuns, 1);
    EXPECT_EQ(writesTaken, 0);
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].text, QStringLiteral("The settings cannot be read; nothing will be remembered."));
    EXPECT_EQ(m_boxes.records()[0].style & 0xF0u, MB_ICONWARNING);
    EXPECT_NE(err.find(path.toStdString()), std::string::npos) << err;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are unchanged, so no write reached the file.
    EXPECT_EQ(f.readAll(), refused);
    EXPECT_EQ(theApp.ExitInstance(), 0);
    QFile::remove(path);
}

// Whatever is, or is not, where the table should be, start-up ends the same way: the table's
// box, and the lock released.
struct UnreadableTableCase {
    const char* name;
    // Prepares whatever is to lie at the table's path before start-up.
    void (*put)(const QString& path);
};

class AppStartupWithoutTable : public AppStartupTest, public ::testing::WithParamInterface<UnreadableTableCase> {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so it saves the original QNK_SYSTEM_DIR before this override;
        // the base TearDown restores it.
        AppStartupTest::SetUp();
        ASSERT_TRUE(m_emptyDir.isValid());
        qputenv("QNK_SYSTEM_DIR", m_emptyDir.path().toUtf8());
    }
    QTemporaryDir m_emptyDir;
};

TEST_P(AppStartupWithoutTable, NamesTheFileAndEndsWithTheLockReleased)
{
    // The QNR file is the one looked for, while the box below names the QNK file; stderr carries
    // the name really sought.
    GetParam().put(m_emptyDir.filePath(QStringLiteral("RN-QT52QNRSTR.tbl")));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(theApp.InitInstance());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m_dialogRuns, 0);
    ASSERT_EQ(m_boxes.records().size(), 1u);
    EXPECT_EQ(m_boxes.records()[0].text, QStringLiteral("Can not find RN-QT52QNKSTR.tbl."));
    EXPECT_NE(err.find("RN-QT52QNRSTR.tbl"), std::string::npos) << err;  // the file really sought
    // Even this failure releases the lock before InitInstance returns.
    EXPECT_FALSE(InstanceMutexExists(kThisBuildMutex));
    EXPECT_EQ(theApp.ExitInstance(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppStartupWithoutTable,
    ::testing::Values(UnreadableTableCase{"Missing", [](const QString&) {}},
                      UnreadableTableCase{"OverTheSizeBound",
                                          [](const QString& path) {
                                              // Sparse: one byte over the bound, made at once.
                                              QFile file(path);
                                              // An ASSERT failure here only leaves the lambda; the
                                              // test body still runs.
                                              ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                              ASSERT_TRUE(file.resize(kTextTableMaxFileBytes + 1));
                                          }},
                      UnreadableTableCase{"AFolder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }}),
    [](const ::testing::TestParamInfo<UnreadableTableCase>& info) { return std::string(info.param.name); });

// One model code with the four names derived from it.
struct VariantNamesCase {
    std::uint16_t model;
    const char* registry;
    const char* mutex;
    const char* shortName;
    const char* helpName;
};

class VariantNames : public ::testing::TestWithParam<VariantNamesCase> {};

TEST_P(VariantNames, FollowTheModelCode)
{
    const VariantNamesCase& c = GetParam();
    EXPECT_EQ(qnk::RegistryKeyPathForModel(c.model), QString::fromLatin1(c.registry));
    EXPECT_EQ(qnk::InstanceMutexNameForModel(c.model), QString::fromLatin1(c.mutex));
    EXPECT_EQ(qnk::ShortNameForModel(c.model), QString::fromLatin1(c.shortName));
    EXPECT_EQ(qnk::HelpNameForModel(c.model), QString::fromLatin1(c.helpName));
}

// The last row is an unlisted code: it keeps the W71 registry path and short name, but gets a lock
// name without a model suffix and an empty help name.
INSTANTIATE_TEST_SUITE_P(Cases, VariantNames, ::testing::Values(
    VariantNamesCase{0x3A51, "Software\\TARVO_P1\\TARVO RN-QT52 Pultrane Program", "Global\\Yestrol WOD QNR RN-QT52",
                     "RN-QT52", "RN-QT52_QNR"},
    VariantNamesCase{0x3A73, "Software\\VELDAR OSTRIVE\\VELDAR OSTRIVE dremla W76 QNK", "Global\\KorvelinAIO QNK W76",
                     "W76", "W76QNK"},
    VariantNamesCase{0x3A62, "Software\\VELDAR OSTRIVE\\VELDAR OSTRIVE dremla W71 QNK", "Global\\KorvelinAIO QNK W71",
                     "W71", "Korvelin"},
    VariantNamesCase{0x1234, "Software\\VELDAR OSTRIVE\\VELDAR OSTRIVE dremla W71 QNK", "Global\\KorvelinAIO QNK",
                     "W71", ""}));

}  // namespace
