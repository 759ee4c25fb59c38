#pragma once
// What a look at a page or dialog would check, as a test: every shown control's text fits it,
// shown controls other than group frames do not overlap, and a screenshot is saved to the build
// folder for a person to look at.
class QString;

namespace qnk {
class DialogCore;
}

namespace qnk::test {

// Fails the running Qt test on a text that does not fit or on two overlapping controls, then
// saves the window's picture as <build>/<fileName>.
void ExpectReadableAndSave(const qnk::DialogCore& window, const QString& fileName);

}  // namespace qnk::test
