#pragma once
// The "put back the last accepted text" rule of the edits that keep one (password fields): after
// a change, a text the edit's input type accepts becomes the last accepted text, any other is
// replaced by it. A text the program sets while its page or dialog loads is taken as it is, even
// one the input type would refuse: the page's validation names such a text rather than the field
// blanking it unseen (and a blanked field would be stored empty on OK).
#include <QString>

namespace qnk {

class DialogCore;

void KeepAcceptedText(DialogCore& dialog, int ctrlId, QString& lastAccepted, bool loading);

}  // namespace qnk
