#pragma once
// The main dialog of the program, alive for the whole run.
#include <QDialog>

class CQNKDlg : public QDialog {
    Q_OBJECT
public:
    explicit CQNKDlg(QWidget* parent = nullptr);
    ~CQNKDlg() override;
};

// Constructs the main dialog, points theApp.m_pMainWnd and theApp.m_pModalWnd at it, runs it
// modally and destroys it: what the application object's start-up runs as its main dialog.
void RunMainDialog();
