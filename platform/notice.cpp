#include "platform/notice.h"

#include <atomic>
#include <cstdio>

namespace qnk {

namespace {

// Constant-initialised, so a handler installed by another object's static initialiser is never
// overwritten by this one's.
std::atomic<NoticeHandler> g_handler{nullptr};

}  // namespace

void ShowNotice(const QString& text, const QString& caption, unsigned style)
{
    if (const NoticeHandler handler = g_handler.load()) {
        handler(text, caption, style);
        return;
    }
    std::fprintf(stderr, "qnk: %s\n", qUtf8Printable(text));
}

NoticeHandler InstallNoticeHandler(NoticeHandler handler)
{
    return g_handler.exchange(handler);
}

}  // namespace qnk
