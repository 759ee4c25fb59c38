#pragma once
// One message-box function over QMessageBox speaking Win32 styles and answers, with a test hook
// that scripts the answers and records every box instead of showing it.
#include <QString>
#include <deque>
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

// While a script is installed no box is shown: each call records itself and takes the next
// scripted answer (IDOK, or the box's default button, when the script has run dry).
class MessageBoxScript : public InstalledScript<MessageBoxScript> {
public:
    void pushAnswer(int answer) { m_answers.push_back(answer); }
    const std::vector<MessageBoxRecord>& records() const { return m_records; }
    void clear() { m_records.clear(); m_answers.clear(); }

private:
    friend int MessageBox(QWidget*, const QString&, const QString&, unsigned);
    std::deque<int> m_answers;
    std::vector<MessageBoxRecord> m_records;
};

}  // namespace qnk
