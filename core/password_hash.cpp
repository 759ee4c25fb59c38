#include "core/password_hash.h"

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/number_parse.h"

namespace {

constexpr QLatin1String kPrefix("$pbkdf2-sha256$");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// A stored work factor outside this range is damage, not a setting: it would make the check
// useless or hang the program.
constexpr int kMinIterations = 1;
constexpr int kMaxIterations = 10'000'000;
constexpr int kBlock = 64;

// HMAC-SHA256 with the key's inner and outer pads prepared once; each call hashes the pads
// afresh because QCryptographicHash cannot copy a running state.
class HmacSha256 {
public:
    explicit HmacSha256(const QByteArray& key)
    {
        QByteArray k = key.size() > kBlock ? QCryptographicHash::hash(key, QCryptographicHash::Sha256) : key;
        k.resize(kBlock, '\0');
        m_inner.resize(kBlock);
        m_outer.resize(kBlock);
        for (int i = 0; i < kBlock; ++i) {
            m_inner[i] = static_cast<char>(k[i] ^ 0x36);
            m_outer[i] = static_cast<char>(k[i] ^ 0x5c);
        }
    }

    QByteArray mac(const QByteArray& message)
    {
        m_hash.reset();
        m_hash.addData(m_inner);
        m_hash.addData(message);
        const QByteArray inner = m_hash.result();
        m_hash.reset();
        m_hash.addData(m_outer);
        m_hash.addData(inner);
        return m_hash.result();
    }

private:
    QByteArray m_inner;
    QByteArray m_outer;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

bool ConstantTimeEqual(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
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

std::optional<QByteArray> DecodeBase64(QStringView text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return decoded.decoded;
}

struct StoredHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

std::optional<StoredHash> ParseStored(const QString& stored)
{
    if (!stored.startsWith(kPrefix))
        return std::nullopt;
    const QList<QStringView> parts = QStringView(stored).mid(kPrefix.size()).split(u'$');
    if (parts.size() != 3)
        return std::nullopt;
    const std::optional<int> iterations = qnk::ParseIntStrict(parts[0]);
    if (!iterations || *iterations < kMinIterations || *iterations > kMaxIterations)
        return std::nullopt;
    std::optional<QByteArray> salt = DecodeBase64(parts[1]);
    std::optional<QByteArray> hash = DecodeBase64(parts[2]);
    if (!salt || salt->isEmpty() || salt->size() > 1024 || !hash || hash->size() != kHashBytes)
        return std::nullopt;
    return StoredHash{*iterations, *salt, *hash};
}

}  // namespace

QByteArray Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    if (iterations < 1 || length < 1)
        return {};
    HmacSha256 hmac(password);
    QByteArray out;
    out.reserve(length);
    for (std::uint32_t block = 1; out.size() < length; ++block) {
        QByteArray message = salt;
        message.append(static_cast<char>(block >> 24));
        message.append(static_cast<char>(block >> 16));
        message.append(static_cast<char>(block >> 8));
        message.append(static_cast<char>(block));
        QByteArray u = hmac.mac(message);
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            u = hmac.mac(u);
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = static_cast<char>(t[j] ^ u[j]);
        }
        out.append(t);
    }
    out.truncate(length);
    return out;
}

QString HashServiceManPasswordWithIterations(const QString& password, int iterations)
{
    std::array<quint32, kSaltBytes / 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char*>(words.data()), kSaltBytes);
    const QByteArray hash = Pbkdf2HmacSha256(password.toUtf8(), salt, iterations, kHashBytes);
    return QString(kPrefix) + QString::number(iterations) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64())
        + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

QString HashServiceManPassword(const QString& password)
{
    return HashServiceManPasswordWithIterations(password, kServiceManPasswordIterations);
}

bool IsHashedServiceManPassword(const QString& stored)
{
    return stored.startsWith(QLatin1Char('$'));
}

bool CheckServiceManPassword(const QString& stored, const QString& entered)
{
    if (!IsHashedServiceManPassword(stored))
        return ConstantTimeEqual(stored, entered);
    const std::optional<StoredHash> parsed = ParseStored(stored);
    if (!parsed)
        return false;
    const QByteArray hash = Pbkdf2HmacSha256(entered.toUtf8(), parsed->salt, parsed->iterations, kHashBytes);
    return ConstantTimeEqual(hash, parsed->hash);
}
