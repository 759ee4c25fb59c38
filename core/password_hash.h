#pragma once
// The stored form of the service-man password: a salted PBKDF2-HMAC-SHA256 hash encoded as
// "$pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>". Passwords are letters and digits
// only, so a stored text starting with "$" is never a plain password.
#include <QByteArray>
#include <QString>

inline constexpr int kServiceManPasswordIterations = 100000;

// A new random 16-byte salt on every call.
QString HashServiceManPassword(const QString& password);
// The same with a chosen work factor (tests; the program always uses the default).
QString HashServiceManPasswordWithIterations(const QString& password, int iterations);

// True when entered is the password of stored: a hashed form is verified with its salt, a plain
// stored password (written before passwords were hashed) is compared directly, and a damaged
// hashed form matches nothing.
bool CheckServiceManPassword(const QString& stored, const QString& entered);

// True when stored is in the hashed form (well formed or not).
bool IsHashedServiceManPassword(const QString& stored);

// PBKDF2-HMAC-SHA256 (RFC 8018), exposed for its test vectors.
QByteArray Pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int iterations, int length);
