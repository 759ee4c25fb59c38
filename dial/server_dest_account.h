#pragma once
// The account an anonymous scan-to-server destination sends: fixed texts of the program. The
// editor shows and stores them, and a destination read from anywhere else gets the same, so the
// device receives one thing for an anonymous destination however it was made.
#include <QString>

#include "device/dial_entries.h"

inline constexpr const char* kAnonymousUserName = "Anonymous";
inline constexpr const char* kAnonymousPassword = "varno";

// For account 0 (anonymous): the user name and password become the anonymous ones. A named
// account is left as it is.
void ApplyAnonymousAccount(CServerDestEntry& entry);
