#pragma once
// What the settings pages' Qt tests share: a page created fresh for a variant (as the page host
// creates it on entering service-man mode) on a shown window, the state of any control read the
// same way, and the checks every page's template must pass.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QtTest>
#include <map>
#include <memory>
#include <span>

#include "app/startup.h"
#include "core/app.h"
#include "core/text_table.h"
#include "model/setting_store.h"
#include "pages/binding/bound_page.h"
#include "platform/widgets/dlg_item.h"
#include "support/shown_page.h"

namespace qnk::test {

inline bool LoadEnglishTextTable()
{
    ClearStringTableForTest();
    return LoadStringTableFromFileForTest(QString::fromUtf8(QNK_BINARY_DIR "/bin/RN-QT52QNRSTR.tbl")) == 0;
}

// Every program-wide state a page reads, back to a fresh program's, for a variant.
inline void ResetForVariant(std::uint32_t mask, int hasTray3 = 1)
{
    theApp.ResetForTest();
    theApp.SetIdentityForTest(0x3A51, mask);
    theApp.m_bHasTray3 = hasTray3;
    ResetSettingTablesToDefaults();
}

// Where these tests show a page: at the top left of a window of 640 x 560.
inline const PageWindowLayout kProbeWindow{.window = {640, 560}, .pageAt = QPoint(0, 0)};

// A control's state as one number: a button 1 checked / 0 not, a slider its position, a combo box
// the item data of its selection (-1 none), anything else -2.
inline int StateOf(const qnk::DialogCore& page, int id)
{
    QWidget* control = page.GetDlgItem(id);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->isChecked() ? 1 : 0;
    if (auto* slider = qobject_cast<QSlider*>(control))
        return slider->value();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
    return -2;
}

inline int StoredInt(const char* section, const char* item)
{
    return GetSettingInt(QLatin1String(section), QLatin1String(item));
}

inline void SetStoredInt(const char* section, const char* item, int value)
{
    SetSettingInt(QLatin1String(section), QLatin1String(item), value);
}

// Sets one item, creates the page (which loads it), checks the control that shows it, stores, and
// checks the section: that item as saved, every other as it was. The variant is set beforehand.
template <class Page>
void VerifyLoadThenStore(const char* section, std::span<const char* const> items, const QByteArray& item, int stored,
                         int ctrl, int state, int saved)
{
    SetStoredInt(section, item.constData(), stored);
    std::map<QByteArray, int> before;
    for (const char* other : items)
        before[other] = StoredInt(section, other);

    ShownPage<Page> page(kProbeWindow);
    QCOMPARE(StateOf(*page, ctrl), state);
    QWidget* failing = &page.window;
    QCOMPARE(page->SaveSettings(&failing), QNK_OK);
    QCOMPARE(failing, &page.window);  // the page never fails, and never names a control
    QCOMPARE(StoredInt(section, item.constData()), saved);
    for (const char* other : items) {
        if (item != other)
            QVERIFY2(StoredInt(section, other) == before[other], other);
    }
}

// Every control a binding row or the text table names is on the page's template.
inline void VerifyTemplateHasEveryControl(CBoundPage& page, const DlgTextItem* texts)
{
    for (const qnk::Binding& row : page.Bindings().rows) {
        QVERIFY2(page.GetDlgItem(row.ctrlId), row.item);
        for (const qnk::RadioChoice& choice : row.radios)
            QVERIFY2(page.GetDlgItem(choice.ctrlId), qPrintable(QString::number(choice.ctrlId)));
    }
    for (const DlgTextItem* row = texts; row->ctrlId != kDlgTextEnd; ++row)
        QVERIFY2(page.GetDlgItem(row->ctrlId), qPrintable(QString::number(row->ctrlId)));
}

// The page's set-up gave every shown control its text, the texts fit, and no two shown controls
// overlap (group boxes frame others and are left out of the overlap check).
inline void VerifyShownControlsReadable(const qnk::DialogCore& page)
{
    std::vector<const QWidget*> shown;
    for (const QWidget* control : page.TemplateControls()) {
        if (qnk::DialogCore::IsShown(control))
            shown.push_back(control);
    }
    for (const QWidget* control : shown) {
        const QString name = QString::number(qnk::CtrlId(control));
        QString text;
        if (auto* button = qobject_cast<const QAbstractButton*>(control))
            text = button->text();
        else if (auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        QVERIFY2(!text.startsWith(QLatin1String("STR_")), qPrintable(name + QLatin1Char(' ') + text));
        if (!text.isEmpty()) {
            const int room = control->width() - (qobject_cast<const QAbstractButton*>(control) ? 22 : 0);
            QVERIFY2(control->fontMetrics().horizontalAdvance(text) <= room, qPrintable(name + QLatin1Char(' ') + text));
        }
        if (control->inherits("QGroupBox"))
            continue;
        for (const QWidget* other : shown) {
            if (other == control || other->inherits("QGroupBox"))
                continue;
            QVERIFY2(!other->geometry().intersects(control->geometry()),
                     qPrintable(name + QStringLiteral(" / ") + QString::number(qnk::CtrlId(other))));
        }
    }
}

// Saves the page's own picture (at its full size) beside the build's other screenshots.
inline QString SavePageShot(QWidget& page, const QString& name)
{
    const QString path = QString::fromUtf8(QNK_BINARY_DIR) + QStringLiteral("/%1.png").arg(name);
    if (!page.grab().toImage().save(path))
        return QString();
    return path;
}

}  // namespace qnk::test
