#pragma once
// The open and save file dialogs the program asks for a path with (Qt's own dialog, the same on
// every desktop), and a test hook that answers them without showing anything.
#include <QString>
#include <deque>
#include <vector>

#include "platform/script_stack.h"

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

// The chosen file's full path, or an empty string when the user cancelled. Open accepts only an
// existing file; save accepts a new name and asks before an existing file is replaced.
QString GetOpenFilePath(const FileDialogRequest& request);
QString GetSaveFilePath(const FileDialogRequest& request);

enum class FileDialogKind { Open, Save };

struct FileDialogRecord {
    FileDialogKind kind = FileDialogKind::Open;
    FileDialogRequest request;
};

// While a script is installed no dialog is shown: each call records itself and takes the next
// answer, a path or a cancel (a cancel, too, when the script has run dry). A save answer without
// a suffix gets the request's default suffix, as the real dialog adds it.
class FileDialogScript : public InstalledScript<FileDialogScript> {
public:
    void pushPath(const QString& path) { m_answers.push_back(path); }
    void pushCancel() { m_answers.push_back(QString()); }
    const std::vector<FileDialogRecord>& records() const { return m_records; }
    void clear() { m_answers.clear(); m_records.clear(); }

    // The next answer for this request (recorded); empty for a cancel.
    QString answer(FileDialogKind kind, const FileDialogRequest& request);

private:
    std::deque<QString> m_answers;
    std::vector<FileDialogRecord> m_records;
};

// The name with ".suffix" added when its file name has no suffix of its own (an empty suffix
// adds nothing).
QString WithDefaultSuffix(const QString& path, const QString& suffix);

}  // namespace qnk
