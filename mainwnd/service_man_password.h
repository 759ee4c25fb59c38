#pragma once
// The service-man password in force and its change. theApp.m_strServiceManPass holds what the
// registry value "ServiceManPass" holds: a salted hash, a plain password stored before passwords
// were hashed, or nothing, in which case the build's default password is in force.
#include <QString>

#include "core/result_codes.h"

// The build's default password (the longer one for the known models).
QString DefaultServiceManPassword(int knownModel);

// True when entered is the password in force.
bool MatchesServiceManPassword(const QString& entered);

// Stores the new password's salted hash under "ServiceManPass" and, only when that was written,
// makes the hash theApp.m_strServiceManPass. QNK_OK or E_WRITE_FILE (the old password stays).
QnkResult StoreServiceManPassword(const QString& newPassword);
