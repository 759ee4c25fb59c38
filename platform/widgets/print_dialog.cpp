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
    if (std::optional<bool> scripted = ScriptedPrintDialogAnswer(printer, owner, options))
        return *scripted;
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

__attribute__((weak)) std::optional<bool> ScriptedPrintDialogAnswer(QPrinter&, QWidget*,
                                                                    QAbstractPrintDialog::PrintDialogOptions)
{
    return std::nullopt;
}

}  // namespace qnk
