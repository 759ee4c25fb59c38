/*
 * Checks that ShowNotice prints "qnk: ", the text in UTF-8 and a newline to stderr when no handler
 * is installed, and otherwise passes text, caption and style to the handler alone.
 * InstallNoticeHandler returns the handler it replaces, so the fixture swaps in null before each
 * test and restores the saved one afterwards.
 */
#include "platform/notice.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace {

struct Shown {
    QString text;
    QString caption;
    unsigned style = 0;
};

// A function-local static shared by every test; SetUp clears it so one test's notices never reach
// the next.
std::vector<Shown>& ShownNotices()
{
    static std::vector<Shown> shown;
    return shown;
}

void RecordNotice(const QString& text, const QString& caption, unsigned style)
{
    ShownNotices().push_back({text, caption, style});
}

// Puts back whatever handler the binary started with.
class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShownNotices().clear();
        // Installing null saves the starting handler and puts each test on the stderr path.
        m_before = qnk::InstallNoticeHandler(nullptr);
    }
    void TearDown() override { qnk::InstallNoticeHandler(m_before); }

    qnk::NoticeHandler m_before = nullptr;
};

// This binary links no widget library, so nothing may have installed the message box.
TEST_F(NoticeTest, WithoutTheWidgetLibraryNoHandlerIsInstalled)
{
    EXPECT_EQ(m_before, nullptr);
}

TEST_F(NoticeTest, WithoutAHandlerTheTextGoesToStderr)
{
    testing::internal::CaptureStderr();
    qnk::ShowNotice(QStringLiteral("Can not get StringTable. \u00e9"), QStringLiteral("caption"), MB_OK | MB_ICONWARNING);
    // U+00E9 reaches stderr as the two UTF-8 bytes C3 A9.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qnk: Can not get StringTable. \xc3\xa9\n");
}

TEST_F(NoticeTest, AnInstalledHandlerGetsTextCaptionAndStyleAndStderrNothing)
{
    qnk::InstallNoticeHandler(&RecordNotice);
    testing::internal::CaptureStderr();
    qnk::ShowNotice(QStringLiteral("text"), QStringLiteral("caption"), MB_OK | MB_ICONERROR);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(ShownNotices().size(), 1u);
    EXPECT_EQ(ShownNotices()[0].text, QStringLiteral("text"));
    EXPECT_EQ(ShownNotices()[0].caption, QStringLiteral("caption"));
    EXPECT_EQ(ShownNotices()[0].style, MB_OK | MB_ICONERROR);
}

TEST_F(NoticeTest, InstallingReturnsTheHandlerItReplacesAndNullGoesBackToStderr)
{
    EXPECT_EQ(qnk::InstallNoticeHandler(&RecordNotice), nullptr);
    // Removing the handler hands back RecordNotice, the one installed just before.
    EXPECT_EQ(qnk::InstallNoticeHandler(nullptr), &RecordNotice);
    testing::internal::CaptureStderr();
    qnk::ShowNotice(QStringLiteral("back on stderr"), QString(), MB_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qnk: back on stderr\n");
    EXPECT_TRUE(ShownNotices().empty());
}

}  // namespace
