#pragma once
// What the tests of the communication, redial and fax transmission pages share: the page on a
// shown window, a look at a control's state and the setting store, and a load-then-store table.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "support/window_checks.h"
#include "core/app.h"
#include "mainwnd/main_window_rig.h"
#include "model/setting_store.h"
#include "support/shown_page.h"

namespace qnk::test {

// A check box or radio: 1 checked, 0 not; a combo box: the selected item's data (-1 none);
// a slider: its position.
inline int ControlState(const qnk::DialogCore& page, int id)
{
    QWidget* control = page.GetDlgItem(id);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->isChecked() ? 1 : 0;
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
    if (auto* slider = qobject_cast<QSlider*>(control))
        return slider->value();
    return -1000;
}

// "shown enabled" as two letters: "se", "s-", "-e", "--".
inline QString ShowEnable(const qnk::DialogCore& page, int id)
{
    return QString(page.IsShown(id) ? QLatin1Char('s') : QLatin1Char('-')) +
           QString(page.IsItemEnabled(id) ? QLatin1Char('e') : QLatin1Char('-'));
}

inline int Setting(const char* section, const char* item)
{
    return GetSettingInt(QString::fromLatin1(section), QString::fromLatin1(item));
}
inline void SetSetting(const char* section, const char* item, int value)
{
    SetSettingInt(QString::fromLatin1(section), QString::fromLatin1(item), value);
}

// The columns of a load-then-store table: the item, its stored value, the control to look at and
// its ControlState after the load, and the value the page stores back.
inline void AddLoadStoreColumns()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("storedBack");
}
// One row of that table on a page of Page in section.
template <class Page>
void RunLoadStoreRow(const char* section)
{
    QFETCH(QString, item);
    QFETCH(int, stored);
    QFETCH(int, control);
    QFETCH(int, state);
    QFETCH(int, storedBack);
    SetSettingInt(QString::fromLatin1(section), item, stored);
    ShownPage<Page> page;
    QVERIFY(page.created);
    QCOMPARE(ControlState(*page, control), state);
    QCOMPARE(page.Save(), QNK_OK);
    QCOMPARE(GetSettingInt(QString::fromLatin1(section), item), storedBack);
}

// Every shown control's text fits it, no two shown controls overlap (a group box only frames
// others), and the page as drawn is saved to the build folder to be looked at.
inline void ExpectReadableAndSave(QWidget& page, const qnk::DialogCore& /*core: the page's own*/, const QString& name)
{
    const QStringList faults = ui::CutTexts(page, false) + ui::OverlappingControls(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    const QString folder = QStringLiteral(QNK_BINARY_DIR "/screenshots");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(page.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

}  // namespace qnk::test
