#include "core/password_hash.h"
#include "core/password_hash_cost.h"

#include <QByteArray>
#include <QRegularExpression>
#include <sodium.h>

#include <array>
#include <cstring>

#include "build_config.h"
#include "platform/number_parse.h"

namespace {

// What this program writes is kServiceManPasswordCost. Costs above the ceilings are damage, not a
// setting: they would make a check take minutes or gigabytes of memory.
constexpr long long kMaxPasses = crypto_pwhash_OPSLIMIT_SENSITIVE;
constexpr long long kMaxMemoryKiB = crypto_pwhash_MEMLIMIT_MODERATE / 1024;

bool SodiumReady()
{
    // Idempotent and thread-safe; negative only when the library cannot start at all.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool ConstantTimeEqual(const QString& a, const QString& b)
{
    // Only the length may show; the characters are compared without an early exit.
    if (a.size() != b.size())
        return false;
    char16_t diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<char16_t>(a[i].unicode() ^ b[i].unicode());
    return diff == 0;
}

// The stored string's own cost, refused when it is not one this program could have written.
bool CostIsSane(const QString& stored)
{
    static const QRegularExpression form(QStringLiteral(
        "^\\$argon2id\\$v=19\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-9]{1,3})\\$[A-Za-z0-9+/]+\\$[A-Za-z0-9+/]+$"));
    const QRegularExpressionMatch match = form.match(stored);
    if (!match.hasMatch())
        return false;
    const auto memoryKiB = qnk::ParseIntStrict(match.capturedView(1));
    const auto passes = qnk::ParseIntStrict(match.capturedView(2));
    const auto lanes = qnk::ParseIntStrict(match.capturedView(3));
    return memoryKiB && passes && lanes && *memoryKiB >= 1 && *memoryKiB <= kMaxMemoryKiB && *passes >= 1
        && *passes <= kMaxPasses && *lanes == 1;
}

}  // namespace

__attribute__((weak)) PasswordHashCost ServiceManPasswordHashCost()
{
    return kServiceManPasswordCost;
}

QString HashServiceManPassword(const QString& password)
{
    if (!SodiumReady())
        return QString();
    const QByteArray utf8 = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> out{};
    const PasswordHashCost cost = ServiceManPasswordHashCost();
    if (crypto_pwhash_str(out.data(), utf8.constData(), static_cast<unsigned long long>(utf8.size()), cost.passes,
                          cost.memoryBytes) != 0)
        return QString();
    return QString::fromLatin1(out.data());
}

bool IsHashedServiceManPassword(const QString& stored)
{
    return stored.startsWith(QLatin1Char('$'));
}

bool CheckServiceManPassword(const QString& stored, const QString& entered)
{
    if (!IsHashedServiceManPassword(stored))
        return ConstantTimeEqual(stored, entered);
    if (!CostIsSane(stored) || !SodiumReady())
        return false;
    const QByteArray text = stored.toLatin1();
    std::array<char, crypto_pwhash_STRBYTES> str{};
    if (static_cast<std::size_t>(text.size()) >= str.size())
        return false;
    std::memcpy(str.data(), text.constData(), static_cast<std::size_t>(text.size()));
    const QByteArray utf8 = entered.toUtf8();
    return crypto_pwhash_str_verify(str.data(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}

QString DefaultServiceManPassword(bool knownModel)
{
    return QString::fromUtf8(knownModel ? qnk::build::kServiceManPasswordKnownModel
                                        : qnk::build::kServiceManPasswordOtherModel);
}

QString UnusableServiceManPassword()
{
    return QStringLiteral("$unreadable");
}
