#include "platform/widgets/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace qnk {

bool ExecPrintDialog(QPrinter& printer, QWidget* owner, QAbstractPrintDialog::PrintDialogOptions options)
{
    if (PrintDialogScript* script = PrintDialogScript::Current())
        return script->answer(printer, owner, options);
    // Without the widget application and its thread nobody can choose: nothing is printed.
    if (!CanShowModalDialogs()) {
        qWarning("Print dialog without a user interface");
        return false;
    }
    QPrintDialog dialog(&printer, owner);
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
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
