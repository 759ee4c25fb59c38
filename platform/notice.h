#pragma once
// A notice for the user from code that knows nothing of windows: a line on stderr, or the
// program's message box once the widget layer has installed one (platform/widgets/notice_box.cpp
// does so in every binary that links it).
#include <QString>

namespace qnk {

// style: an MB_* value of a box with one OK button and an icon (MB_OK | MB_ICONWARNING).
using NoticeHandler = void (*)(const QString& text, const QString& caption, unsigned style);

// Shows text through the installed handler; without one, writes "qnk: <text>" to stderr.
void ShowNotice(const QString& text, const QString& caption, unsigned style);

// The handler ShowNotice uses from now on; nullptr goes back to stderr. Returns the one it
// replaces, so a test can put it back.
NoticeHandler InstallNoticeHandler(NoticeHandler handler);

}  // namespace qnk
