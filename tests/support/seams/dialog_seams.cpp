// The dialog layer's test seams (platform/widgets/dialog_base.h, dialog_core.h); only tests link
// this.
#include "platform/widgets/dialog_base.h"
#include "platform/widgets/dialog_core.h"

namespace qnk {

void DialogBase::ScriptNextModalForTest(ModalScript script)
{
    ModalScripts().push_back(std::move(script));
}

void DialogBase::ClearModalScriptsForTest()
{
    ModalScripts().clear();
}

std::size_t DialogBase::PendingModalScriptsForTest()
{
    return ModalScripts().size();
}

void DialogCore::RecordCommandsForTest(std::vector<int>* sink)
{
    CommandSink() = sink;
}

}  // namespace qnk
