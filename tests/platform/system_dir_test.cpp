#include "platform/system_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "build_config.h"

namespace {

class SystemDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_had = qEnvironmentVariableIsSet("QNK_SYSTEM_DIR");
        m_saved = qgetenv("QNK_SYSTEM_DIR");
    }
    void TearDown() override
    {
        if (m_had)
            qputenv("QNK_SYSTEM_DIR", m_saved);
        else
            qunsetenv("QNK_SYSTEM_DIR");
    }
    bool m_had = false;
    QByteArray m_saved;
};

TEST_F(SystemDirTest, EnvironmentComesFirst)
{
    qputenv("QNK_SYSTEM_DIR", "/opt/qnk-data/tables/");
    EXPECT_EQ(qnk::SystemDirectory(), QStringLiteral("/opt/qnk-data/tables"));
}

TEST_F(SystemDirTest, WithoutEnvironmentTheInstalledDirectoryOrTheProgramsOwn)
{
    qunsetenv("QNK_SYSTEM_DIR");
    const QString installed = QString::fromUtf8(qnk::build::kDataDir);
    // No application object in this test: the program's own directory is the working one.
    const QString expected = QFileInfo(installed).isDir() ? QDir::cleanPath(installed) : QDir::currentPath();
    EXPECT_EQ(qnk::SystemDirectory(), expected);
    qputenv("QNK_SYSTEM_DIR", "");
    EXPECT_EQ(qnk::SystemDirectory(), expected);
}

}  // namespace
