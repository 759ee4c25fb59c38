// The message boxes' script (platform/widgets/message_box.h); only tests link this. A test that
// makes a script links this file, and with it the hook that replaces the program's, so its boxes
// are answered from the script.
#include "platform/widgets/message_box.h"

namespace qnk {

MessageBoxScript::MessageBoxScript() = default;
MessageBoxScript::~MessageBoxScript() = default;

std::optional<int> ScriptedMessageBoxAnswer(const MessageBoxRecord& box, int defaultAnswer)
{
    if (MessageBoxScript* script = MessageBoxScript::Current())
        return script->answer(box, defaultAnswer);
    return std::nullopt;
}

int MessageBoxScript::answer(const MessageBoxRecord& box, int defaultAnswer)
{
    m_records.push_back(box);
    if (m_answers.empty())
        return defaultAnswer;
    const int next = m_answers.front();
    m_answers.pop_front();
    return next;
}

}  // namespace qnk
