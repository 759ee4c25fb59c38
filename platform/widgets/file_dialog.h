#pragma once
// The open and save file dialogs the program asks for a path with (Qt's own dialog, the same on
// every desktop), and a test hook that answers them without showing anything.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/widgets/script_stack.h"

class QWidget;

namespace qnk {

struct FileDialogRequest {
    QWidget* owner = nullptr;
    QString caption;        // empty: the dialog's own title
    QString path;           // where it starts: a folder, or a folder and a file name
    QString filter;         // Qt's form, e.g. "CSV(*.csv)"; empty: every file
    QString defaultSuffix;  // save: added to a name typed without a suffix, e.g. "csv"
};

// "CSV(*.csv)" from a file type's name and pattern; the name alone when it already shows the
// pattern in parentheses.
QString FileDialogFilter(const QString& name, const QString& pattern);

// The filters of a request's filter text (";;" between them), first to last.
QStringList FileDialogFilters(const QString& filter);

// What the user confirmed: the file's full path (empty when cancelled) and the filter selected
// at that moment (one of the request's, the first unless the user picked another; empty when the
// request has none). A save path is the one the dialog asked about before replacing a file: its
// default suffix is already added, so a caller that adds nothing more writes the file confirmed.
struct FileDialogChoice {
    QString path;
    QString filter;
};

// The chosen file's full path, or an empty string when the user cancelled. Open accepts only an
// existing file; save accepts a new name and asks before an existing file is replaced.
QString GetOpenFilePath(const FileDialogRequest& request);
QString GetSaveFilePath(const FileDialogRequest& request);
// The save dialog's path together with the filter it was chosen under.
FileDialogChoice ChooseSaveFile(const FileDialogRequest& request);

enum class FileDialogKind { Open, Save };

struct FileDialogRecord {
    FileDialogKind kind = FileDialogKind::Open;
    FileDialogRequest request;
};

// The answer given in place of the dialog, or nullopt to show it. The program's definition is weak
// and never answers; the test-support library's replaces it and answers from the script in force.
std::optional<FileDialogChoice> ScriptedFileDialogChoice(FileDialogKind kind, const FileDialogRequest& request);

// While a script is installed no dialog is shown: each call records itself and takes the next
// answer, a path or a cancel (a cancel, too, when the script has run dry). A save answer without
// a suffix gets the request's default suffix, as the real dialog adds it. An answer chosen under
// a filter the request does not offer is a cancel: the real dialog could not give it. Defined in
// the test-support library alone, with the hook above that answers from it.
class FileDialogScript : public InstalledScript<FileDialogScript> {
public:
    FileDialogScript();
    ~FileDialogScript();

    // The path chosen with the request's first filter selected, as the dialog opens.
    void pushPath(const QString& path) { m_answers.push_back({path, QString(), false}); }
    // The path chosen after the user selected this filter.
    void pushPath(const QString& path, const QString& filter) { m_answers.push_back({path, filter, true}); }
    void pushCancel() { m_answers.push_back({}); }
    // Called as each dialog would be open, before it is answered: what the program holds then.
    void whileOpen(std::function<void()> look) { m_whileOpen = std::move(look); }
    const std::vector<FileDialogRecord>& records() const { return m_records; }
    void clear() { m_answers.clear(); m_records.clear(); }

    // The next answer for this request (recorded); an empty path for a cancel.
    FileDialogChoice answer(FileDialogKind kind, const FileDialogRequest& request);

private:
    struct Answer {
        QString path;
        QString filter;
        bool filterChosen = false;
    };
    std::deque<Answer> m_answers;
    std::vector<FileDialogRecord> m_records;
    std::function<void()> m_whileOpen;
};

// The name with ".suffix" added when its file name has no suffix of its own (an empty suffix
// adds nothing).
QString WithDefaultSuffix(const QString& path, const QString& suffix);

}  // namespace qnk
