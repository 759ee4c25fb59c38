#include <gtest/gtest.h>

#include <QString>

#include "platform/notice.h"
#include "platform/widgets/message_box.h"
#include "platform/win_types.h"

namespace {

// Linking the widget library is all it takes: nothing in this binary installs the box itself.
TEST(NoticeBox, TheWidgetLibraryShowsNoticesAsItsMessageBox)
{
    qnk::MessageBoxScript boxes;
    testing::internal::CaptureStderr();
    qnk::ShowNotice(QStringLiteral("Can not get StringTable."), QStringLiteral("qnk"), MB_OK | MB_ICONWARNING);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(boxes.records().size(), 1u);
    EXPECT_EQ(boxes.records()[0].owner, nullptr);
    EXPECT_EQ(boxes.records()[0].text, QStringLiteral("Can not get StringTable."));
    EXPECT_EQ(boxes.records()[0].caption, QStringLiteral("qnk"));
    EXPECT_EQ(boxes.records()[0].style, MB_OK | MB_ICONWARNING);
}

}  // namespace
