#pragma once
// The service-man password in force and its change. theApp.m_strServiceManPass holds what the
// registry value "ServiceManPass" holds: a salted hash, or a plain password stored before
// passwords were hashed (an empty value is an empty password). When the value is missing the
// build's default password is in force; when the settings file is there but cannot be read, no
// password is.
#include <QString>

#include "core/result_codes.h"

// Reads "ServiceManPass" into theApp.m_strServiceManPass: the stored text when the value is
// there, empty or not; the build's default when it is missing; and a form that matches no
// password when the settings file, or the value, cannot be read, so that service-man mode stays
// shut rather than opening to the default.
void LoadServiceManPassword();

// True when entered is the password in force.
bool MatchesServiceManPassword(const QString& entered);

// Stores the new password's salted hash under "ServiceManPass" and, only when that was written,
// makes the hash theApp.m_strServiceManPass. QNK_OK or E_WRITE_FILE (the old password stays).
QnkResult StoreServiceManPassword(const QString& newPassword);
