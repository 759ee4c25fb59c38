#pragma once
// What the main dialog uses in place of the desktop's help viewer and the screen's resolution
// when set: the test-support library sets them (CQNKDlg::SetHelpOpenerForTest,
// SetScreenDpiForTest), the program never does, so in the program each stays empty.
#include "mainwnd/main_dlg.h"

// Opens the help file instead of the desktop's viewer (empty: the desktop's viewer).
CQNKDlg::HelpOpener& HelpOpenerOverride();
// The resolution the window measures with instead of the screen's own (0: the screen's).
extern int g_screenDpiXOverride;
extern int g_screenDpiYOverride;
