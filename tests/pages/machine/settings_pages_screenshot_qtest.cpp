// Every settings page the page factory has, as the service-man variant 0x400 shows it: each is
// created and loaded, saved as a PNG under the build folder (screenshots/, for looking at), and
// checked for what a user would see as broken: shown controls lying over one another (a control
// inside a group box is fine), texts cut off by their control, and holes left by hidden rows.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "mainwnd/page_descriptors.h"
#include "mainwnd/tree_page.h"
#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "platform/dlg_item.h"
#include "settings_page_rig.h"

using namespace qnk::test;

namespace {

QString Name(const QWidget* control)
{
    return QStringLiteral("%1 (%2)").arg(qnk::CtrlId(control)).arg(control->objectName());
}

// Why the control's text does not fit, or empty when it does.
QString TextOverflow(const QWidget* control)
{
    const QFontMetrics metrics = control->fontMetrics();
    int needed = 0;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                return QStringLiteral("wrapped text needs height %1 of %2").arg(label->heightForWidth(label->width())).arg(label->height());
            return {};
        }
        needed = metrics.horizontalAdvance(label->text());
    } else if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        needed = control->sizeHint().width();
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        needed = metrics.horizontalAdvance(button->text());
    } else if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        needed = metrics.horizontalAdvance(box->title());
    } else {
        return {};
    }
    if (needed <= control->width() && metrics.height() <= control->height())
        return {};
    return QStringLiteral("needs %1x%2 of %3x%4").arg(needed).arg(metrics.height()).arg(control->width()).arg(control->height());
}

QString TextOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    return {};
}

}  // namespace

class SettingsPagesScreenshotTest : public QObject {
    Q_OBJECT

private:
    // No page may show a box (a missing text, a failing load); the script keeps any from blocking.
    qnk::MessageBoxScript m_boxes;

private Q_SLOTS:
    void cleanup()
    {
        const QString boxes = BoxTexts(m_boxes);
        m_boxes.clear();
        ResetProgramState();
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes));
    }

    void everySettingsPageIsReadable()
    {
        QVERIFY(StartPageCase({.variantMask = 0x400}));
        const QDir folder(QStringLiteral(QNK_BINARY_DIR "/screenshots"));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QWidget host;
        host.resize(800, 1000);
        host.show();
        int pages = 0;
        for (PageSlot slot : SlotsCreated(PageCreation::ServiceMan)) {
            const int pageType = PageTypeOfSlot(slot);
            std::unique_ptr<CTreePage> page = MakeTreePage(pageType);
            if (!page)
                continue;  // not built yet
            ++pages;
            const QString type = QString::number(pageType, 16);
            page->Create(&host);
            page->LoadSettings();
            page->resize(page->SavedWindowRect().size());
            page->show();
            QVERIFY(page->grab().save(folder.filePath(QStringLiteral("page_%1.png").arg(type))));

            std::vector<const QWidget*> shown;
            for (const QWidget* control : page->TemplateControls()) {
                if (qnk::DialogCore::IsShown(control))
                    shown.push_back(control);
            }
            for (const QWidget* control : shown) {
                const QString overflow = TextOverflow(control);
                QVERIFY2(overflow.isEmpty(), qPrintable(QStringLiteral("page %1, %2 \"%3\": %4")
                                                             .arg(type, Name(control), TextOf(control), overflow)));
                const QString leftover = TextOf(control);
                QVERIFY2(!leftover.startsWith(QLatin1String("STR_")),
                         qPrintable(QStringLiteral("page %1, %2 shows the key %3").arg(type, Name(control), leftover)));
                if (qobject_cast<const QGroupBox*>(control))
                    continue;
                for (const QWidget* other : shown) {
                    if (other == control || qobject_cast<const QGroupBox*>(other))
                        continue;
                    QVERIFY2(!control->geometry().intersects(other->geometry()),
                             qPrintable(QStringLiteral("page %1: %2 overlaps %3").arg(type, Name(control), Name(other))));
                }
            }
            if (pageType == PAGE_TYPE_MACHINE) {
                // The rows of the other variants are gone without a trace.
                const int gap = WidestGap(*page, page->height());
                QVERIFY2(gap <= 10, qPrintable(QStringLiteral("a hole of %1 pixels").arg(gap)));
            }
        }
        QVERIFY(pages >= 1);
    }
};

QTEST_MAIN(SettingsPagesScreenshotTest)
#include "settings_pages_screenshot_qtest.moc"
