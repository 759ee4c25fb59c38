// The message box of a result code: its texts from the UI text table, shown over the window the
// message belongs to.
#include "core/app.h"
#include "core/coded_message.h"
#include "core/text_format.h"
#include "core/text_table.h"
#include "platform/widgets/message_box.h"
#include "platform/win_types.h"

namespace {

// Link errors reported while a modal dialog runs belong to that dialog, whoever reports them.
bool IsOwnedByModalDialog(QnkResult code)
{
    return code >= LINK_E_IO && code <= LINK_E_NOT_OPEN;
}

}  // namespace

int CQNKApp::ShowCodedMessage(QnkResult code, QWidget* owner, unsigned style, const QString& insert,
                              const QString& detail)
{
    if (code == QNK_OK)
        return IDOK;

    const CodedMessageRow* row = FindCodedMessageRow(code);
    const QString captionKey = QString::fromLatin1(row && row->serviceManCaption ? kServiceManCaptionKey : kCaptionKey);

    QWidget* boxOwner = nullptr;
    if (m_pModalWnd && IsOwnedByModalDialog(code))
        boxOwner = m_pModalWnd;
    else if (owner)
        boxOwner = owner;
    else
        boxOwner = m_pActiveWnd;

    QString caption;
    GetStringByKey(captionKey, caption);
    QString text;
    if (row)
        GetStringByKey(QString::fromLatin1(row->messageKey), text);
    if (!insert.isNull())
        text = qnk::FillPlaceholder(text, insert);
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;

    if (!TestAndSetSensePaused())
        return IDOK;
    const int answer = qnk::MessageBox(boxOwner, text, caption, style);
    SetSensePaused(0);
    return answer;
}
