#pragma once
// A window as a test leaves it for a person to look at: first checked as a user would read it
// (readability.h: every text whole, no control over another), then saved as a picture.
class QString;
class QWidget;

namespace qnk::test {

// Whether the readability check takes in an edit's text: left out where the edits hold a user's
// data, which scrolls in its field.
enum class EditTexts { Checked, LeftOut };

// Fails the running Qt test with every fault the readability check finds in window.
void ExpectReadable(const QWidget& window, EditTexts edits = EditTexts::Checked);

// Saves the window's picture as <build>/screenshots/<name>.png (name may hold a folder).
void SaveShot(QWidget& window, const QString& name);

void ExpectReadableAndSave(QWidget& window, const QString& name, EditTexts edits = EditTexts::Checked);

}  // namespace qnk::test
