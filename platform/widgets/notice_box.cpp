#include "platform/widgets/notice_box.h"

#include "platform/notice.h"
#include "platform/widgets/message_box.h"

const int qnk_notice_box_anchor = 1;

namespace {

void ShowNoticeBox(const QString& text, const QString& caption, unsigned style)
{
    qnk::MessageBox(nullptr, text, caption, style);
}

// Before main(), so the first notice of the start-up is already a box.
[[maybe_unused]] const bool g_installed = (qnk::InstallNoticeHandler(&ShowNoticeBox), true);

}  // namespace
