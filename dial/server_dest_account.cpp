/*
 * Gives a destination with account 0 the fixed anonymous user name and password.
 */
#include "dial/server_dest_account.h"

void ApplyAnonymousAccount(CServerDestEntry& entry)
{
    if (entry.m_nAccount != 0)
        return;
    entry.m_strUser = QString::fromLatin1(kAnonymousUserName);
    entry.m_strPassword = QString::fromLatin1(kAnonymousPassword);
}
