#include "mainwnd/service_man_password.h"

#include "build_config.h"
#include "core/app.h"
#include "core/password_hash.h"

namespace {

const QString kPasswordValue = QStringLiteral("ServiceManPass");

}  // namespace

QString DefaultServiceManPassword(int knownModel)
{
    return QString::fromLatin1(knownModel ? qnk::build::kServiceManPasswordKnownModel
                                          : qnk::build::kServiceManPasswordOtherModel);
}

bool MatchesServiceManPassword(const QString& entered)
{
    const QString& stored = theApp.m_strServiceManPass;
    if (stored.isEmpty())
        return entered == DefaultServiceManPassword(theApp.m_bKnownModel);
    return CheckServiceManPassword(stored, entered);
}

QnkResult StoreServiceManPassword(const QString& newPassword)
{
    const QString stored = HashServiceManPassword(newPassword);
    if (stored.isEmpty() || !IsHashedServiceManPassword(stored))
        return E_WRITE_FILE;
    if (theApp.m_registry.WriteString(stored, kPasswordValue, RegistryValueType::String) != 0)
        return E_WRITE_FILE;
    theApp.m_strServiceManPass = stored;
    return QNK_OK;
}
