#pragma once
// The print dialog the program asks for a printer with (Qt's own dialog over a QPrinter), and a
// test hook that answers it without showing anything: with a printer by name, with a PDF file to
// print into, or with a cancel.
#include <QAbstractPrintDialog>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "platform/widgets/script_stack.h"

class QPrinter;
class QWidget;

namespace qnk {

// Shows the dialog for printer with these options; true when the user chose to print, the
// printer then set up as chosen. False for a cancel (the printer is left as it was).
bool ExecPrintDialog(QPrinter& printer, QWidget* owner, QAbstractPrintDialog::PrintDialogOptions options);

struct PrintDialogRecord {
    QWidget* owner = nullptr;
    QAbstractPrintDialog::PrintDialogOptions options;
};

// The answer given in place of the dialog (true: print, the printer set up as chosen), or nullopt
// to show it. The program's definition is weak and never answers; the test-support library's
// replaces it and answers from the script in force.
std::optional<bool> ScriptedPrintDialogAnswer(QPrinter& printer, QWidget* owner,
                                              QAbstractPrintDialog::PrintDialogOptions options);

// While a script is installed no dialog is shown: each call records itself and takes the next
// answer (a cancel when the script has run dry). Defined in the test-support library alone, with
// the hook above that answers from it.
class PrintDialogScript : public InstalledScript<PrintDialogScript> {
public:
    PrintDialogScript();
    ~PrintDialogScript();

    // Print on the printer of this name. Qt keeps only an installed printer's name: for any
    // other it falls back to PDF output without a file, so nothing is printed.
    void pushPrinter(const QString& printerName) { m_answers.push_back({Kind::Printer, printerName}); }
    // Print into a PDF file at this path (what tests read back).
    void pushPdf(const QString& path) { m_answers.push_back({Kind::Pdf, path}); }
    void pushCancel() { m_answers.push_back({Kind::Cancel, {}}); }
    const std::vector<PrintDialogRecord>& records() const { return m_records; }
    void clear() { m_answers.clear(); m_records.clear(); }

    // The next answer applied to printer (recorded); false for a cancel.
    bool answer(QPrinter& printer, QWidget* owner, QAbstractPrintDialog::PrintDialogOptions options);

private:
    enum class Kind { Printer, Pdf, Cancel };
    struct Answer {
        Kind kind;
        QString value;
    };
    std::deque<Answer> m_answers;
    std::vector<PrintDialogRecord> m_records;
};

}  // namespace qnk
