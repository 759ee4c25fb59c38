#pragma once
// The LDAP page's checks, built from the shared ones: every check holds only while its switch (the
// LDAP switch, the SSL switch, the Simple authentication radio) is checked, and a few fail on an
// empty text where the shared check would let it pass.
#include "core/result_codes.h"
#include "pages/binding/page_binding.h"

namespace qnk::ldap {

// Runs check only while the radio or check box switchId is checked; passes otherwise.
BindCheck WhileChecked(int switchId, BindCheck check);
// Fails with code when the edit is empty.
BindCheck NotEmptyCheck(QnkResult code);
// A port edit: digits only, not empty, 1-65535 (an overlong number counts as out of range).
std::vector<BindCheck> PortChecks(QnkResult code);

}  // namespace qnk::ldap
