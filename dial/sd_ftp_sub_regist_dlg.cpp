#include "dial/sd_ftp_sub_regist_dlg.h"

CSdFtpSubRegistDlg::CSdFtpSubRegistDlg(QWidget* parent, const DialLists& lists, int number)
    : DialogBase(parent), m_lists(lists), m_number(number)
{
    m_entry.m_nNumber = number;
}

CSdFtpSubRegistDlg::~CSdFtpSubRegistDlg() = default;
