// The file dialogs' script (platform/widgets/file_dialog.h); only tests link this. A test that
// makes a script links this file, and with it the hook that replaces the program's, so its
// dialogs are answered from the script.
#include "platform/widgets/file_dialog.h"

namespace qnk {

FileDialogScript::FileDialogScript() = default;
FileDialogScript::~FileDialogScript() = default;

std::optional<FileDialogChoice> ScriptedFileDialogChoice(FileDialogKind kind, const FileDialogRequest& request)
{
    if (FileDialogScript* script = FileDialogScript::Current())
        return script->answer(kind, request);
    return std::nullopt;
}

FileDialogChoice FileDialogScript::answer(FileDialogKind kind, const FileDialogRequest& request)
{
    m_records.push_back({kind, request});
    if (m_whileOpen)
        m_whileOpen();
    if (m_answers.empty())
        return {};
    const Answer next = m_answers.front();
    m_answers.pop_front();
    if (next.path.isEmpty())
        return {};
    const QStringList offered = FileDialogFilters(request.filter);
    QString filter = offered.isEmpty() ? QString() : offered.front();
    if (next.filterChosen) {
        if (!offered.contains(next.filter))
            return {};
        filter = next.filter;
    }
    const QString path = kind == FileDialogKind::Save ? WithDefaultSuffix(next.path, request.defaultSuffix) : next.path;
    return {path, filter};
}

}  // namespace qnk
