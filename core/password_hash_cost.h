#pragma once
// What HashServiceManPassword spends on a new hash: libsodium's passes and memory in bytes.
#include <sodium.h>

#include <cstddef>

struct PasswordHashCost {
    unsigned long long passes;
    std::size_t memoryBytes;
};

inline constexpr PasswordHashCost kServiceManPasswordCost{crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                          crypto_pwhash_MEMLIMIT_INTERACTIVE};

// The cost of the next hash. The program's own definition (core/password_hash.cpp) is weak and
// always gives kServiceManPasswordCost: nothing in the program can lower it. The test-support
// library, which only tests link, defines it again so that tests hashing many passwords can.
PasswordHashCost ServiceManPasswordHashCost();
