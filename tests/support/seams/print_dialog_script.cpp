// The print dialog's script (platform/widgets/print_dialog.h); only tests link this. A test that
// makes a script links this file, and with it the hook that replaces the program's, so its
// dialogs are answered from the script.
#include "platform/widgets/print_dialog.h"

#include <QPrinter>

namespace qnk {

PrintDialogScript::PrintDialogScript() = default;
PrintDialogScript::~PrintDialogScript() = default;

std::optional<bool> ScriptedPrintDialogAnswer(QPrinter& printer, QWidget* owner,
                                              QAbstractPrintDialog::PrintDialogOptions options)
{
    if (PrintDialogScript* script = PrintDialogScript::Current())
        return script->answer(printer, owner, options);
    return std::nullopt;
}

bool PrintDialogScript::answer(QPrinter& printer, QWidget* owner, QAbstractPrintDialog::PrintDialogOptions options)
{
    m_records.push_back({owner, options});
    if (m_answers.empty())
        return false;
    const Answer next = m_answers.front();
    m_answers.pop_front();
    switch (next.kind) {
    case Kind::Printer:
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(next.value);
        return true;
    case Kind::Pdf:
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(next.value);
        return true;
    case Kind::Cancel:
        break;
    }
    return false;
}

}  // namespace qnk
