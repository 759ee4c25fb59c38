/*
 * Reports a window's readability faults as one failing Qt check, and writes the window's grab as a
 * PNG under the build's screenshot folder. The combined call checks the window, then saves it.
 */
#include "support/page_screenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <QtTest>

#include "support/readability.h"

namespace qnk::test {

void ExpectReadable(const QWidget& window, EditTexts edits)
{
    const QStringList faults = ui::Unreadable(window, edits == EditTexts::Checked);
    const QString name = window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className()) : window.objectName();
    QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
}

void SaveShot(QWidget& window, const QString& name)
{
    const QString path = QStringLiteral(QNK_BINARY_DIR "/screenshots/") + name + QStringLiteral(".png");
    QVERIFY2(QDir().mkpath(QFileInfo(path).path()), qPrintable(path));
    QVERIFY2(window.grab().save(path), qPrintable(path));
}

void ExpectReadableAndSave(QWidget& window, const QString& name, EditTexts edits)
{
    // A failed QVERIFY returns only from ExpectReadable, so the picture is still saved for a
    // person to inspect.
    ExpectReadable(window, edits);
    SaveShot(window, name);
}

}  // namespace qnk::test
