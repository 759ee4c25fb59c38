#include "support/page_screenshot.h"

#include <QtTest>

#include "platform/widgets/dialog_core.h"
#include "support/window_checks.h"

namespace qnk::test {

void ExpectReadableAndSave(const qnk::DialogCore& window, const QString& fileName)
{
    QWidget* self = window.TemplateControls().empty() ? nullptr : window.TemplateControls().front()->parentWidget();
    QVERIFY(self);
    const QStringList faults = ui::CutTexts(*self) + ui::OverlappingControls(*self);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    QVERIFY(self->grab().save(QStringLiteral(QNK_BINARY_DIR "/") + fileName));
}

}  // namespace qnk::test
