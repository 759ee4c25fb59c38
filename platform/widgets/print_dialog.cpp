#include "platform/widgets/print_dialog.h"

#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>

namespace qnk {

namespace {

// With CUPS, Qt's dialog shows its page range group (pages from-to, odd or even pages) whatever
// the options say, since the server could pick the pages; options without any page choice hide
// the group once the dialog has laid itself out for showing.
class PageChoiceHider : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* group = watched->findChild<QWidget*>(QStringLiteral("gbPrintRange")))
                group->hide();
        }
        return QObject::eventFilter(watched, event);
    }
};

constexpr QAbstractPrintDialog::PrintDialogOptions kPageChoices{
    QAbstractPrintDialog::PrintSelection | QAbstractPrintDialog::PrintPageRange |
    QAbstractPrintDialog::PrintCurrentPage};

}  // namespace

bool ExecPrintDialog(QPrinter& printer, QWidget* owner, QAbstractPrintDialog::PrintDialogOptions options)
{
    if (PrintDialogScript* script = PrintDialogScript::Current())
        return script->answer(printer, owner, options);
    // Without the widget application and its thread nobody can choose: nothing is printed.
    if (!CanShowModalDialogs()) {
        qWarning("Print dialog without a user interface");
        return false;
    }
    PageChoiceHider hider;
    QPrintDialog dialog(&printer, owner);
    dialog.setOptions(options);
    if (!(options & kPageChoices))
        dialog.installEventFilter(&hider);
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
