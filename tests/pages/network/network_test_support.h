#pragma once
// What the network page and dialog tests share: the program state per case, the variant, the page
// on a shown window, the store's items by key, address controls typed as text, the message boxes
// shown and screenshots.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QVariant>
#include <QWidget>
#include <QtTest>
#include <algorithm>

#include "app/ip_address_ctrl.h"
#include "app/startup.h"
#include "core/app.h"
#include "core/coded_message.h"
#include "core/text_table.h"
#include "mainwnd/main_window_rig.h"
#include "mainwnd/settings_snapshot.h"
#include "model/setting_store.h"
#include "platform/widgets/message_box.h"
#include "support/shown_page.h"
#include "support/empty_bands.h"
#include "support/page_screenshot.h"
#include "support/window_checks.h"

namespace qnk::test::net {

using qnk::test::ShownPage;

inline constexpr std::uint32_t kGeneric = 0x01;
inline constexpr std::uint32_t kNamed = 0x400;
// The variants the windows are checked under: the program shows the network pages for 0x1 and
// 0x401 (bit 0x1 with a named bit); the others create them directly.
inline constexpr std::uint32_t kEveryMask[] = {0x800, 0x400, 0x401, 0x200, 0x100, 0x1};

// The program's own font, for which the templates are laid out (call once per test binary).
inline void UseProgramFont()
{
    qnk::ApplyApplicationFont(*qApp);
}

// A fresh program with the shipped texts, then the variant of the case.
inline bool StartCase(std::uint32_t variantMask, int knownModel = 1)
{
    return StartPageCase({.variantMask = variantMask, .knownModel = knownModel});
}

// A stored item: an int when the value is one, else a text.
struct StoredItem {
    const char* section;
    const char* item;
    QVariant value;
};
inline void Store(const StoredItem& s)
{
    if (s.value.typeId() == QMetaType::Int)
        SetSettingInt(QString::fromLatin1(s.section), QString::fromLatin1(s.item), s.value.toInt());
    else
        SetSettingString(QString::fromLatin1(s.section), QString::fromLatin1(s.item), s.value.toString());
}
inline QVariant Stored(const StoredItem& s)
{
    if (s.value.typeId() == QMetaType::Int)
        return GetSettingInt(QString::fromLatin1(s.section), QString::fromLatin1(s.item));
    return GetSettingString(QString::fromLatin1(s.section), QString::fromLatin1(s.item));
}

// "192.168.1." fills the first three fields and leaves the last blank; "" clears every field.
inline void TypeAddress(CMyIPAddressCtrl* control, const QString& text)
{
    QVERIFY(control);
    control->ClearAddress();
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < CMyIPAddressCtrl::kFields && i < parts.size(); ++i)
        control->Field(i)->setText(parts[i]);
}

// The text the coded message of code shows.
inline QString MessageText(QnkResult code)
{
    const CodedMessageRow* row = FindCodedMessageRow(code);
    return row ? StringByKey(QString::fromLatin1(row->messageKey)) : QString();
}

// ---- Checks over a whole window ------------------------------------------------------------------

inline QString IdOf(const QWidget* control)
{
    return QString::number(control->property("ctrlId").toInt());
}

// Tab from the window's first stop visits every stop in the order they read on the screen,
// nothing hidden or disabled, and Shift+Tab walks the same way back. Lists every fault it finds.
inline void ExpectTabReachesEveryControl(const std::vector<QWidget*>& controls, const QString& name)
{
    QWidget* first = nullptr;
    for (QWidget* c : controls) {
        if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) {
            first = c;
            break;
        }
    }
    if (!first)
        return;
    QStringList walked;
    const QStringList faults = ui::TabFaults(*first->parentWidget(), first, &walked);
    QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(" (Tab: ") + walked.join(QStringLiteral(", ")) +
                                          QStringLiteral("): ") + faults.join(QStringLiteral("; "))));
}

// Every shown edit shows its whole text within its text area.
inline void ExpectEditTextsFit(const std::vector<QWidget*>& controls, const QString& name)
{
    QStringList faults;
    for (QWidget* c : controls) {
        if (qobject_cast<QLineEdit*>(c) && !c->isHidden()) {
            if (const QString cut = ui::TextCut(c); !cut.isEmpty())
                faults << IdOf(c) + QStringLiteral(": ") + cut;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
}

// The English table with "~" before every text (the scale factors left as they are), so that a
// shown text without it did not come from the table.
inline bool LoadMarkedTable()
{
    QFile shipped(QStringLiteral(QNK_BINARY_DIR "/bin/RN-QT52QNRSTR.tbl"));
    QTemporaryDir dir;
    if (!dir.isValid() || !shipped.open(QIODevice::ReadOnly))
        return false;
    QByteArray marked;
    for (QByteArray line : shipped.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith("STR_") && !line.startsWith("STR_RATIO_") && equals > 0)
            line.insert(equals + 1, '~');
        marked += line + '\n';
    }
    marked.chop(1);
    QFile file(dir.filePath(QStringLiteral("marked.tbl")));
    if (!file.open(QIODevice::WriteOnly) || file.write(marked) != marked.size())
        return false;
    file.close();
    ClearStringTableForTest();
    return LoadStringTableFromFileForTest(file.fileName()) == 0;
}

// Under the marked table: every shown label, button and frame title is empty or from the table.
inline void ExpectTextsFromTheTable(const std::vector<QWidget*>& controls, const QString& name)
{
    QStringList faults;
    for (const QWidget* c : controls) {
        if (c->isHidden())
            continue;
        QString text;
        if (const auto* frame = qobject_cast<const QGroupBox*>(c))
            text = frame->title();
        else if (const auto* label = qobject_cast<const QLabel*>(c))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(c))
            text = button->text();
        if (!text.isEmpty() && !text.contains(QLatin1Char('~')))
            faults << IdOf(c) + QStringLiteral(" shows \"%1\"").arg(text);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
}

}  // namespace qnk::test::net
