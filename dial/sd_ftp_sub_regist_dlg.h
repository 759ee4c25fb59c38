#pragma once
// The scan-to-server destination editor (numbers 221-250, FTP or SMB). It edits a copy: after
// IDOK, entry() is the destination the user accepted, dated today; storing it in the lists is the
// caller's job.
#include <memory>

#include "device/dial_entries.h"
#include "platform/dialog_base.h"

namespace Ui {
class SdFtpSubRegistDlg;
}

class CSdFtpSubRegistDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    // number: the destination to edit (221-250); an existing entry of that number in lists is
    // loaded, else the variant's defaults.
    CSdFtpSubRegistDlg(QWidget* parent, const DialLists& lists, int number);
    ~CSdFtpSubRegistDlg() override;

    // The entry OK accepted (valid after DoModal returned IDOK).
    const CServerDestEntry& entry() const { return m_entry; }

private:
    const DialLists& m_lists;
    int m_number = 0;
    CServerDestEntry m_entry;
};
