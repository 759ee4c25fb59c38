/*
 * Keeps the service-man password in theApp.m_strServiceManPass, checks entered text against it,
 * and replaces it with a salted hash. LoadServiceManPassword must run before the first check.
 */
#include "mainwnd/service_man_password.h"

#include "core/app.h"
#include "core/password_hash.h"

namespace {

const QString kPasswordValue = QStringLiteral("ServiceManPass");

}  // namespace

void LoadServiceManPassword()
{
    QString stored;
    const RegistryRead read =
        theApp.m_registry.ReadStoredString(kPasswordValue, stored, DefaultServiceManPassword(theApp.m_bKnownModel != 0));
    // Only an unreadable result gives the form that matches nothing. Any other result keeps
    // whatever ReadStoredString placed in stored.
    theApp.m_strServiceManPass = read == RegistryRead::Unreadable ? UnusableServiceManPassword() : stored;
}

bool MatchesServiceManPassword(const QString& entered)
{
    return CheckServiceManPassword(theApp.m_strServiceManPass, entered);
}

QnkResult StoreServiceManPassword(const QString& newPassword)
{
    const QString stored = HashServiceManPassword(newPassword);
    // An empty hash, or one that does not pass as hashed, is refused before anything reaches the
    // registry.
    if (stored.isEmpty() || !IsHashedServiceManPassword(stored))
        return E_WRITE_FILE;
    if (theApp.m_registry.WriteString(stored, kPasswordValue, RegistryValueType::String) != 0)
        return E_WRITE_FILE;
    // The hash only becomes the password in force after the write succeeded.
    theApp.m_strServiceManPass = stored;
    return QNK_OK;
}
