#pragma once
// What the network page and dialog tests share: the program state per case, the variant, the
// store's items by key, address controls typed as text, the message boxes shown and screenshots.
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
#include "platform/message_box.h"

namespace qnk::test::net {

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

// A page created on a shown host widget, as the page host creates it.
template <class Page>
struct ShownPage {
    QWidget host;
    Page page;
    ShownPage()
    {
        host.resize(600, 680);
        page.Create(&host);
        page.show();
        host.show();
    }
    void Click(int id) { page.template GetDlgItemAs<QAbstractButton>(id)->click(); }
};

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

inline void SaveShot(QWidget& widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(QNK_BINARY_DIR "/screenshots/network"));
    const QString path = QStringLiteral(QNK_BINARY_DIR "/screenshots/network/") + name + QStringLiteral(".png");
    QVERIFY2(widget.grab().save(path), qPrintable(path));
}

// Every shown control lies inside the window and overlaps no other shown control (frames may
// hold controls), and every label's and button's text fits. Lists every fault it finds.
inline void ExpectTidy(const QWidget& window, const std::vector<QWidget*>& controls)
{
    std::vector<QWidget*> shown;
    for (QWidget* c : controls) {
        if (!c->isHidden())
            shown.push_back(c);
    }
    QStringList faults;
    const auto id = [](const QWidget* c) { return QString::number(c->property("ctrlId").toInt()); };
    for (QWidget* c : shown) {
        if (!QRect(QPoint(0, 0), window.size()).contains(c->geometry()))
            faults << id(c) + QStringLiteral(" lies outside the window");
        const QString text = c->property("text").toString();
        const int advance = c->fontMetrics().horizontalAdvance(text);
        const bool fits = c->inherits("QLabel")                                           ? advance <= c->width()
                          : (c->inherits("QCheckBox") || c->inherits("QRadioButton")) ? c->sizeHint().width() <= c->width()
                          : c->inherits("QPushButton")                                    ? advance + 8 <= c->width()
                                                                                          : true;
        if (!fits)
            faults << id(c) + QStringLiteral(" cuts \"%1\" (%2 wide)").arg(text).arg(c->width());
        if (c->inherits("QGroupBox"))
            continue;
        for (QWidget* other : shown) {
            if (other != c && !other->inherits("QGroupBox") && id(c) < id(other) &&
                c->geometry().intersects(other->geometry()))
                faults << id(c) + QStringLiteral(" overlaps ") + id(other);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(window.objectName() + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
}

// ---- Checks over a whole window ------------------------------------------------------------------

inline QString IdOf(const QWidget* control)
{
    return QString::number(control->property("ctrlId").toInt());
}

// The template control that w is or lies in (an address control's field), or null.
inline QWidget* OwningControl(QWidget* w, const std::vector<QWidget*>& controls)
{
    for (; w; w = w->parentWidget()) {
        if (std::find(controls.begin(), controls.end(), w) != controls.end())
            return w;
    }
    return nullptr;
}

// The radio of an exclusive group that stands for the whole group (its first shown, enabled
// radio), or the control itself: a group is one stop, whichever of its radios Tab lands on.
inline QWidget* TabStopOf(QWidget* c, const std::vector<QWidget*>& controls)
{
    auto* radio = qobject_cast<QAbstractButton*>(c);
    if (!radio || !radio->group() || !radio->group()->exclusive())
        return c;
    for (QWidget* other : controls) {
        auto* button = qobject_cast<QAbstractButton*>(other);
        if (button && button->group() == radio->group() && button->isVisible() && button->isEnabled())
            return button;
    }
    return c;
}

// The stops Tab must visit, in template order: the shown, enabled controls that take focus by Tab,
// a radio group once.
inline std::vector<QWidget*> ExpectedTabStops(const std::vector<QWidget*>& controls)
{
    std::vector<QWidget*> stops;
    for (QWidget* c : controls) {
        const auto* button = qobject_cast<const QAbstractButton*>(c);
        // Qt takes Tab focus from a group's other radios once one has had it: the group counts.
        const bool inGroup = button && button->group() && button->group()->exclusive();
        if (!c->isVisible() || !c->isEnabled() || (!inGroup && !(c->focusPolicy() & Qt::TabFocus)))
            continue;
        QWidget* stop = TabStopOf(c, controls);
        if (std::find(stops.begin(), stops.end(), stop) == stops.end())
            stops.push_back(stop);
    }
    return stops;
}

// The controls that Tab (or Shift+Tab) visits from start, start first, until the focus leaves
// the controls, stays where it is or comes back to start.
inline std::vector<QWidget*> WalkTab(const std::vector<QWidget*>& controls, QWidget* start, bool back)
{
    std::vector<QWidget*> visited;
    start->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    QWidget* focus = QApplication::focusWidget();
    QWidget* owner = OwningControl(focus, controls);
    if (owner)
        visited.push_back(owner);
    for (std::size_t press = 0; owner && press < 4 * controls.size(); ++press) {
        QTest::keyClick(focus, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        // An edit hands Tab on to its dialog by a posted call.
        QCoreApplication::sendPostedEvents();
        QWidget* next = QApplication::focusWidget();
        if (next == focus)
            break;
        focus = next;
        QWidget* nextOwner = OwningControl(focus, controls);
        if (!nextOwner || nextOwner == visited.front())
            break;
        if (nextOwner != owner)
            visited.push_back(nextOwner);
        owner = nextOwner;
    }
    return visited;
}

// The stops a walk visited, each radio as its group.
inline std::vector<QWidget*> AsStops(const std::vector<QWidget*>& visited, const std::vector<QWidget*>& controls)
{
    std::vector<QWidget*> stops;
    for (QWidget* c : visited) {
        QWidget* stop = TabStopOf(c, controls);
        if (stops.empty() || stops.back() != stop)
            stops.push_back(stop);
    }
    return stops;
}

// b comes after a when reading the window: on a lower line, further right on the same line, or
// at the head of a column to the right of a.
inline bool FollowsOnScreen(const QRect& a, const QRect& b)
{
    const bool sameLine = b.top() <= a.bottom() && a.top() <= b.bottom();
    if (!sameLine)
        return b.top() > a.bottom() || b.left() > a.right();
    return b.left() > a.right() || (b.left() >= a.left() && b.top() > a.top());
}

// Tab from the first stop visits every stop in the order they read on the screen, nothing
// hidden or disabled, and Shift+Tab walks the same way back. Lists every fault it finds.
inline void ExpectTabReachesEveryControl(const std::vector<QWidget*>& controls, const QString& name)
{
    const std::vector<QWidget*> expected = ExpectedTabStops(controls);
    if (expected.empty())
        return;
    QStringList faults;
    const std::vector<QWidget*> walked = WalkTab(controls, expected.front(), false);
    const std::vector<QWidget*> forward = AsStops(walked, controls);
    for (QWidget* c : expected) {
        if (std::find(forward.begin(), forward.end(), c) == forward.end())
            faults << IdOf(c) + QStringLiteral(" is not reached");
    }
    for (QWidget* c : forward) {
        if (std::find(expected.begin(), expected.end(), c) == expected.end())
            faults << IdOf(c) + QStringLiteral(" is reached though hidden, disabled or not a stop");
    }
    for (std::size_t i = 1; i < walked.size(); ++i) {
        if (!FollowsOnScreen(walked[i - 1]->geometry(), walked[i]->geometry()))
            faults << IdOf(walked[i]) + QStringLiteral(" comes after ") + IdOf(walked[i - 1]) +
                          QStringLiteral(" but stands before it");
    }
    if (!walked.empty()) {
        std::vector<QWidget*> backward = AsStops(WalkTab(controls, walked.back(), true), controls);
        std::reverse(backward.begin(), backward.end());
        if (backward != forward) {
            QStringList ids;
            for (QWidget* c : backward)
                ids << IdOf(c);
            faults << QStringLiteral("Shift+Tab walks back ") + ids.join(QLatin1Char(' '));
        }
    }
    QStringList ids;
    for (QWidget* c : walked)
        ids << IdOf(c);
    QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(" (Tab: ") + ids.join(QLatin1Char(' ')) +
                                          QStringLiteral("): ") + faults.join(QStringLiteral("; "))));
}

// The shown controls stand in lines (vertical extents overlapping, a frame joining what it
// holds); no two lines are further apart than maxGap, so no hidden row leaves an empty band.
inline void ExpectNoEmptyBands(const std::vector<QWidget*>& controls, int maxGap, const QString& name)
{
    std::vector<QRect> shown;
    for (const QWidget* c : controls) {
        if (!c->isHidden())
            shown.push_back(c->geometry());
    }
    std::sort(shown.begin(), shown.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    QStringList faults;
    int lineEnd = shown.empty() ? 0 : shown.front().bottom();
    for (const QRect& r : shown) {
        if (r.top() - lineEnd - 1 > maxGap)
            faults << QStringLiteral("%1 px empty above y %2").arg(r.top() - lineEnd - 1).arg(r.top());
        lineEnd = std::max(lineEnd, r.bottom());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
}

// Every shown edit shows its whole text (the echo for a password) within its text area.
inline void ExpectEditTextsFit(const std::vector<QWidget*>& controls, const QString& name)
{
    QStringList faults;
    for (QWidget* c : controls) {
        auto* edit = qobject_cast<QLineEdit*>(c);
        if (!edit || edit->isHidden())
            continue;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        const int room = area.width() - margins.left() - margins.right() - 2 * 2;  // the edit's own side margins
        const int needed = edit->fontMetrics().horizontalAdvance(edit->displayText()) + 1;  // and the caret
        if (needed > room)
            faults << IdOf(c) + QStringLiteral(" cuts \"%1\" (%2 of %3 px)").arg(edit->text()).arg(room).arg(needed);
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
