#pragma once
// The small set of Win32 values the program's code speaks in (message-box styles and answers,
// the user-message base), so callers keep the same meaning everywhere.
#include <QEvent>

inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// WM_USER + n becomes the Qt event type QEvent::User + n.
inline constexpr int WM_USER_BASE = QEvent::User;
inline constexpr int WM_REPORT_ERROR = WM_USER_BASE + 2;
inline constexpr int WM_WIZARD_STEP = WM_USER_BASE + 3;
inline constexpr int WM_LINK_ERROR = WM_USER_BASE + 4;
