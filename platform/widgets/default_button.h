#pragma once
// Which push button a window draws as its default follows the focus: after every focus change
// exactly the button Enter would press is the default, and no other. The window (dialog or page)
// that holds the focus says which button that is (DialogCore::EnterButton), so the drawn default
// and what Enter does come from one answer.
//
// Qt's own bookkeeping (a focused auto-default button becomes the dialog's default and stays
// so after the focus moves on) is switched off for every template button (AdoptTemplate).
class QWidget;

namespace qnk {

// Connects the follower to the application's focus changes; later calls do nothing.
void FollowFocusWithDefaultButton();

// Sets the default state of every push button of widget's window from the window's focus now.
// Windows that are not the program's dialogs (message and file boxes) are left alone.
void UpdateDefaultButton(QWidget* widget);

}  // namespace qnk
