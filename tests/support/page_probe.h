#pragma once
// What the settings pages' Qt tests share: the program's state reset for a variant, a page on a
// shown window, the state of any control read one way, the setting store by item, a
// load-then-store case (as a table row or a call), and the checks every page's template must pass.
// A page is checked for readability with page_screenshot.h.
#include <QAbstractButton>
#include <QByteArray>
#include <QComboBox>
#include <QSlider>
#include <QString>
#include <QtTest>
#include <cstdint>
#include <map>
#include <span>

#include "app/startup.h"
#include "core/app.h"
#include "core/result_codes.h"
#include "core/text_table.h"
#include "model/setting_store.h"
#include "pages/binding/bound_page.h"
#include "platform/widgets/dlg_item.h"
#include "support/page_screenshot.h"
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

// A control's state as one number: a check box or radio 1 checked / 0 not, a slider its
// position, a combo box the item data of its selection (-1 none), anything else -2.
inline int ControlState(const qnk::DialogCore& page, int id)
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

// "shown enabled" as two letters: "se", "s-", "-e", "--".
inline QString ShowEnable(const qnk::DialogCore& page, int id)
{
    return QString(page.IsShown(id) ? QLatin1Char('s') : QLatin1Char('-')) +
           QString(page.IsItemEnabled(id) ? QLatin1Char('e') : QLatin1Char('-'));
}

inline int Stored(const char* section, const char* item)
{
    return GetSettingInt(QString::fromLatin1(section), QString::fromLatin1(item));
}
inline void Store(const char* section, const char* item, int value)
{
    SetSettingInt(QString::fromLatin1(section), QString::fromLatin1(item), value);
}

// Stores one item, creates the page (which loads it), checks the control that shows it, stores
// the page, and checks the section: that item as saved, each of the others as it was. The variant
// is set beforehand.
template <class Page>
void VerifyLoadThenStore(const char* section, std::span<const char* const> others, const QByteArray& item, int stored,
                         int ctrl, int state, int saved)
{
    Store(section, item.constData(), stored);
    std::map<QByteArray, int> before;
    for (const char* other : others)
        before[other] = Stored(section, other);

    ShownPage<Page> page(kProbeWindow);
    QVERIFY(page.created);
    QCOMPARE(ControlState(*page, ctrl), state);
    QWidget* failing = &page.window;
    QCOMPARE(page->SaveSettings(&failing), QNK_OK);
    QCOMPARE(failing, &page.window);  // the page never fails, and never names a control
    QCOMPARE(Stored(section, item.constData()), saved);
    for (const char* other : others) {
        if (item != other)
            QVERIFY2(Stored(section, other) == before[other], other);
    }
}

// Whether a load-then-store row names the control to look at, or the test finds it from the
// item's binding.
enum class ControlColumn { Named, FromItem };

// The same case as a row of a Qt test table, after the columns of the case's own set-up (a
// variant mask, ...): the item, its stored value, the control to look at and its state after the
// load, and the value the page stores back. The state is the control's ControlState, or, with
// State QString, a text the test reads (an edit's text, ...).
template <class State = int>
void AddLoadStoreColumns(ControlColumn control = ControlColumn::Named)
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("stored");
    if (control == ControlColumn::Named)
        QTest::addColumn<int>("control");
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("storedBack");
}
// Runs the row of AddLoadStoreColumns<int>() through VerifyLoadThenStore, the others of the
// section checked unchanged; the row's own set-up is done beforehand.
template <class Page>
void RunLoadStoreRow(const char* section, std::span<const char* const> others = {})
{
    QFETCH(QString, item);
    QFETCH(int, stored);
    QFETCH(int, control);
    QFETCH(int, state);
    QFETCH(int, storedBack);
    VerifyLoadThenStore<Page>(section, others, item.toLatin1(), stored, control, state, storedBack);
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

}  // namespace qnk::test
