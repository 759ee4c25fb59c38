/*
 * Maps result codes to text keys and captions and shows them as message boxes. ShowCodedMessage
 * looks the code up with FindCodedMessageRow, picks the caption key from the row's flag, chooses
 * an owner window and fills the one placeholder. It then shows the box only if it can claim the
 * sense-pause flag, and clears the flag again after the box closes.
 */
#include "core/coded_message.h"

#include <iterator>

#include "core/app.h"
#include "core/text_format.h"
#include "core/text_table.h"
#include "platform/message_box.h"
#include "platform/win_types.h"

namespace {

// Short names keep the table's third column readable; true picks the service-man caption key.
constexpr bool S = true;    // service-man caption
constexpr bool N = false;   // ordinary caption

// A code that is not listed still shows, with the ordinary caption and empty text; a code listed
// twice only ever gets its first row.
constexpr CodedMessageRow kCodedMessages[] = {
    {LINK_E_IO, "STR_MSG_CONNECT_CUT", N},
    {LINK_E_TRANSFER, "STR_MSG_CONNECTION_ERR", N},
    {LINK_E_BUSY, "STR_MSG_MACHINE_OPERATING", N},
    {LINK_E_TIMEOUT, "STR_MSG_TIME_OUT", N},
    {LINK_E_MACHINE, "STR_MSG_MACHINE_PROBLEM", N},
    {LINK_E_NOT_OPEN, "STR_MSG_CONNECT_USB", N},
    {LINK_E_INCOMPATIBLE, "STR_MSG_COMPATIBLE_ERR", N},
    {E_LIST_NOT_SELECTED, "STR_MSG_LIST_NOT_SELECTED_ERR", N},
    {E_GROUP_NAME, "STR_MSG_GROUP_NAME_ERR", N},
    {E_EMAIL_ADDRESS, "STR_MSG_E_MAIL_ADDRESS_ERR", N},
    {E_FTP_SERVER_ADDRESS, "STR_MSG_FTP_SERVER_ADDRESS_ERR", N},
    {E_SMB_ADDRESS, "STR_MSG_SMB_ADDRESS_ERR", N},
    {E_EMAIL_ADDRESS_LEAST_ONE, "STR_MSG_E_MAIL_ADDRESS_LEAST_ONE_ERR", N},
    {E_SMB_USERNAME_INVALID, "STR_MSG_SMB_USERNAME_INVALID_ERR", N},
    {E_SD_RETYPE_PASSWORD, "STR_MSG_SD_RETYPE_PASSWORD_ERR", N},
    {E_GROUP_OVER_50, "STR_MSG_GROUP_OVER_50_ERR", N},
    {E_NUMBER, "STR_MSG_NUMBER_ERR", N},
    {E_GROUP_NOT_ADD, "STR_MSG_GROUP_NOT_ADD_ERR", N},
    {E_GROUP_EMAIL_REGIST, "STR_MSG_GROUP_E_MAIL_REGIST_ERR", N},
    {E_GROUP_FAX_REGIST, "STR_MSG_GROUP_FAX_REGIST_ERR", N},
    {E_WRITE_FILE, "STR_MSG_WRITE_FILE_ERROR", N},
    {E_READ_FILE, "STR_MSG_READ_FILE_ERROR", N},
    {E_CSV_ENTRY_NOT_KEPT, "STR_MSG_CSV_ENTRY_NOT_KEPT_ERR", N},
    {E_SM_PASSWORD, "STR_MSG_SM_PASSWORD_ERR", S},
    {E_CURRENT_PASSWORD, "STR_MSG_CURRENT_PASSWORD_ERR", S},
    {E_NEW_PASSWORD, "STR_MSG_NEW_PASSWORD_ERR", S},
    {E_RETYPE_PASSWORD, "STR_MSG_RETYPE_PASSWORD_ERR", S},
    {E_SERVICEMAN_OPEN_FILE, "STR_MSG_SERVICEMAN_OPEN_FILE_ERROR", S},
    {E_INVALID_FORMAT_OPEN_FILE, "STR_MSG_INVALID_FORMAT_OPEN_FILE_ERR", S},
    {E_PTT_MISMATCH, "STR_MSG_INVALID_PTT_UPLOAD_ERR", S},
    {E_MEMORY_RX_TIME, "STR_MSG_MEMORY_RX_TIME_EDT_ERR", S},
    {E_MEMORY_RX_PASSWORD, "STR_MSG_MEMORY_RX_PASSWORD_ERR", S},
    {E_IP_ADDRESS_INVALID, "STR_MSG_IP_ADDRESS_INVALID_ERR", S},
    {E_GATEWAY_INVALID, "STR_MSG_GATEWAY_INVALID_ERR", S},
    {E_HOST_NAME_INVALID, "STR_MSG_HOST_NAME_INVALID_ERR", S},
    {E_DOMAIN_NAME_INVALID, "STR_MSG_DOMAIN_NAME_INVALID_ERR", S},
    {E_DNS_SERVER_INVALID, "STR_MSG_DNS_SERVER_INVALID_ERR", S},
    {E_BONJOUR_NAME_INVALID, "STR_MSG_BONJOUR_NAME_INVALID_ERR", S},
    {E_LDAP_SERVER_NAME_INVALID, "STR_MSG_LDAP_SERVER_NAME_INVALID_ERR", S},
    {E_PROXY_SERVER_INVALID, "STR_MSG_PROXY_SERVER_INVALID_ERR", S},
    {E_FORWARD_PHONE_INVALID, "STR_MSG_FORWARD_PHONE_INVALID_ERR", S},
    {E_MACHINE_EMAIL_ADDRESS, "STR_MSG_MACHINE_E_MAIL_ADDRESS_ERR", S},
    {E_SEND_USER_NAME_INVALID, "STR_MSG_SEND_USER_NAME_INVALID_ERR", S},
    {E_DEF_SUB_INVALID, "STR_MSG_DEF_SUB_INVALID_ERR", S},
    {E_SMTP_SERVER_ADD_INVALID, "STR_MSG_SMTP_SERVER_ADD_INVALID_ERR", S},
    {E_POP3_SERVER_ADD_INVALID, "STR_MSG_POP3_SERVER_ADD_INVALID_ERR", S},
    {E_POP3_ACCOUNT_INVALID, "STR_MSG_POP3_ACCOUNT_INVALID_ERR", S},
    {E_POP3_PASSWORD_INVALID, "STR_MSG_POP3_PASSWORD_INVALID_ERR", S},
    {E_SMTP_USER_NAME_INVALID, "STR_MSG_SMTP_USER_NAME_INVALID_ERR", S},
    {E_SMTP_PASSWORD_INVALID, "STR_MSG_SMTP_PASSWORD_INVALID_ERR", S},
    {E_LDAP_ACCOUNT_INVALID, "STR_MSG_LDAP_ACCOUNT_INVALID_ERR", S},
    {E_LDAP_PASSWORD_INVALID, "STR_MSG_LDAP_PASSWORD_INVALID_ERR", S},
    {E_SUBNETMASK_INVALID, "STR_MSG_SUBNETMASK_INVALID_ERR", S},
    {E_BATCHTIME, "STR_MSG_BATCHTIME_ERR", N},
    {E_PRINT_FAILED, "STR_MSG_PRINT_FAILED_ERR", N},
    {E_PRINT_PAPER_TOO_SMALL, "STR_MSG_PRINT_PAPER_TOO_SMALL_ERR", N},
    {E_FEATURE_MISSING, "STR_MSG_FEATURE_MISSING_ERR", N},
    {Q_USE_MACHINE_DATA, "STR_MSG_USE_MACHINE_DATA", N},
    {Q_USE_PC_DATA, "STR_MSG_USE_PC_DATA", N},
    {Q_TERMINATION_SAVE, "STR_MSG_TERMINATION_SAVE", S},
    {Q_TERMINATION_UPDATE, "STR_MSG_TERMINATION_UPDATE", N},
    {Q_USE_FILE_DATA, "STR_MSG_USE_FILE_DATA", N},
    {E_INVALID_RANGE_VALUE, "STR_MSG_INVALID_RANGE_VALUE", S},
    {E_INVALID_RANGE_VALUE_THIS_LANG, "STR_MSG_INVALID_RANGE_VALUE_THIS_LANG", N},
    {E_NOT_REGIST_SPEED_GROUP_DIAL, "STR_MSG_NOT_REGIST_SPEED_GROUP_DIAL", N},
    {E_FULL_REGIST_DIAL, "STR_MSG_FULL_REGIST_DIAL", N},
    {Q_OPEN_USE_FILE_DATA, "STR_MSG_OPEN_USE_FILE_DATA", S},
    {Q_PRINTING_START, "STR_MSG_PRINTING_START", N},
};

// Link errors reported while a modal dialog runs belong to that dialog, whoever reports them.
bool IsOwnedByModalDialog(QnkResult code)
{
    // This is a plain range test on the enum values, so every code numbered from LINK_E_IO to
    // LINK_E_NOT_OPEN inclusive counts, including any placed between them.
    return code >= LINK_E_IO && code <= LINK_E_NOT_OPEN;
}

}  // namespace

const CodedMessageRow* FindCodedMessageRow(QnkResult code)
{
    // Linear scan in table order; the first matching row wins.
    for (const CodedMessageRow& row : kCodedMessages) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

const CodedMessageRow* CodedMessageTable(std::size_t& count)
{
    // std::size gives the row count from the array type, so the count follows any edits to the
    // table.
    count = std::size(kCodedMessages);
    return kCodedMessages;
}

int CQNKApp::ShowCodedMessage(QnkResult code, QWidget* owner, unsigned style, const QString& insert)
{
    // Success has no message: nothing is shown and the caller sees an OK answer.
    if (code == QNK_OK)
        return IDOK;

    const CodedMessageRow* row = FindCodedMessageRow(code);
    // A null row falls back to the ordinary caption key.
    const QString captionKey = QString::fromLatin1(row && row->serviceManCaption ? kServiceManCaptionKey : kCaptionKey);

    QWidget* boxOwner = nullptr;
    // Owner priority is the running modal dialog for link errors, else the given owner, else the
    // active window; the box still gets a null owner when all of these are null.
    if (m_pModalWnd && IsOwnedByModalDialog(code))
        boxOwner = m_pModalWnd;
    else if (owner)
        boxOwner = owner;
    else
        boxOwner = m_pActiveWnd;

    QString caption;
    GetStringByKey(captionKey, caption);
    QString text;
    // Without a row the text stays empty, and only the caption is looked up.
    if (row)
        GetStringByKey(QString::fromLatin1(row->messageKey), text);
    // A null insert means no placeholder, but an empty non-null one still goes through
    // FillPlaceholder.
    if (!insert.isNull())
        text = qnk::FillPlaceholder(text, insert);

    // When the flag is already set, whether by another message box or anything else holding the
    // pause, this message is dropped and IDOK is returned as if it had been acknowledged.
    if (!TestAndSetSensePaused())
        return IDOK;
    const int answer = qnk::MessageBox(boxOwner, text, caption, style);
    // This clears only a pause that this call set itself, since the call returned earlier when the
    // flag was already set.
    SetSensePaused(0);
    return answer;
}
