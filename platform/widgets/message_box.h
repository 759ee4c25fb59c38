#pragma once
// One message-box function over QMessageBox speaking Win32 styles and answers, with a test hook
// that scripts the answers and records every box instead of showing it.
#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "platform/widgets/script_stack.h"

class QWidget;

namespace qnk {

// Shows a modal box; style is an MB_* value (buttons | icon). Returns IDOK, IDCANCEL, IDYES or IDNO.
int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style);

struct MessageBoxRecord {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    unsigned style = 0;
};

// The answer given in place of the box, or nullopt to show it; defaultAnswer is the box's default
// button's. The program's definition is weak and never answers; the test-support library's
// replaces it and answers from the script in force.
std::optional<int> ScriptedMessageBoxAnswer(const MessageBoxRecord& box, int defaultAnswer);

// While a script is installed no box is shown: each call records itself and takes the next
// scripted answer (the box's default button's when the script has run dry). Defined in the
// test-support library alone, with the hook above that answers from it.
class MessageBoxScript : public InstalledScript<MessageBoxScript> {
public:
    MessageBoxScript();
    ~MessageBoxScript();

    void pushAnswer(int answer) { m_answers.push_back(answer); }
    const std::vector<MessageBoxRecord>& records() const { return m_records; }
    void clear() { m_records.clear(); m_answers.clear(); }

    // The next answer for this box (recorded); defaultAnswer when the script has run dry.
    int answer(const MessageBoxRecord& box, int defaultAnswer);

private:
    std::deque<int> m_answers;
    std::vector<MessageBoxRecord> m_records;
};

}  // namespace qnk
