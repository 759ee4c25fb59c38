#pragma once
// While a handler runs a modal dialog, theApp.m_pModalWnd points at it (the coded message box and
// the link's error reports use it as owner), and afterwards back at what it held before, also when
// dialogs nest or the handler leaves early.
class QWidget;

namespace qnk {

class DialogBase;

class ModalScope {
public:
    explicit ModalScope(QWidget* dialog);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    QWidget* m_previous;
};

// DoModal inside a ModalScope; the dialog's result.
int RunModal(DialogBase& dialog);

}  // namespace qnk
