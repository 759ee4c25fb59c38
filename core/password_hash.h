#pragma once
// The stored form of the service-man password: libsodium's Argon2id string
// ("$argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<hash>", salt and cost inside it).
// Passwords are letters and digits only, so a stored text starting with "$" is never a plain
// password.
#include <QString>

// A new random salt on every call, at the interactive cost. A null QString when the hash could
// not be computed (out of memory): never store that.
QString HashServiceManPassword(const QString& password);

// True when entered is the password of stored: a hashed form is verified by libsodium in
// constant time, a plain stored password (written before passwords were hashed) is compared
// directly, and a damaged hashed form, or one whose cost is beyond what this program ever
// writes, matches nothing.
bool CheckServiceManPassword(const QString& stored, const QString& entered);

// True when stored is in the hashed form (well formed or not).
bool IsHashedServiceManPassword(const QString& stored);

// Tests: HashServiceManPassword at libsodium's lowest cost instead (same code, same form), so
// that a test hashing many passwords stays fast. Defined in the test-support library only: the
// program cannot lower the cost.
void SetLowestServiceManPasswordCostForTest(bool lowest);

// The password a fresh installation accepts until one is set: a build setting, one for the known
// models, one for any other, read as UTF-8 like every build setting.
QString DefaultServiceManPassword(bool knownModel);

// A stored form that matches no password at all (a hashed form that can never verify): what is
// in force when the stored password cannot be read.
QString UnusableServiceManPassword();
