#include "platform/system_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class SystemDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_had = qEnvironmentVariableIsSet("QNK_SYSTEM_DIR");
        m_saved = qgetenv("QNK_SYSTEM_DIR");
        m_savedCwd = QDir::currentPath();
    }
    void TearDown() override
    {
        QDir::setCurrent(m_savedCwd);
        if (m_had)
            qputenv("QNK_SYSTEM_DIR", m_saved);
        else
            qunsetenv("QNK_SYSTEM_DIR");
    }
    bool m_had = false;
    QByteArray m_saved;
    QString m_savedCwd;
};

TEST_F(SystemDirTest, EnvironmentComesFirst)
{
    qputenv("QNK_SYSTEM_DIR", "/opt/qnk-data/tables/");
    EXPECT_EQ(qnk::SystemDirectory(), QStringLiteral("/opt/qnk-data/tables"));
}

TEST(InstalledDataDirectory, LiesBesideTheProgramsFolderWhereverItIsInstalled)
{
    const QString prefixes[] = {QStringLiteral("/usr/local"), QStringLiteral("/opt/qnk check"),
                                QStringLiteral("/tmp/stage/usr")};
    for (const QString& prefix : prefixes)
        EXPECT_EQ(qnk::InstalledDataDirectory(prefix + QStringLiteral("/bin")), prefix + QStringLiteral("/share/qnk"))
            << prefix.toStdString();
}

// Without an application object the working directory stands for the program's folder, so a
// laid-out installation can be tried from inside this test.
TEST_F(SystemDirTest, TheInstalledDataFolderBesideTheProgramElseTheProgramsOwnFolder)
{
    qunsetenv("QNK_SYSTEM_DIR");
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir::setCurrent(bin));
    // The working directory is a resolved path; so are the expected ones.
    const QString root = QFileInfo(prefix.path()).canonicalFilePath();
    // Nothing installed beside the program: its own folder, as in the build tree.
    EXPECT_EQ(qnk::SystemDirectory(), root + QStringLiteral("/bin"));
    ASSERT_TRUE(QDir().mkpath(prefix.filePath(QStringLiteral("share/qnk"))));
    EXPECT_EQ(qnk::SystemDirectory(), root + QStringLiteral("/share/qnk"));
    qputenv("QNK_SYSTEM_DIR", "");
    EXPECT_EQ(qnk::SystemDirectory(), root + QStringLiteral("/share/qnk"));
}

}  // namespace
