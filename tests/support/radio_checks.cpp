/*
 * Checks that reaching each radio with an arrow key leaves a window as clicking it does. Walk
 * opens a fresh window through the opener, and GroupWalk takes one Step for each radio of each
 * shown group, first in the group's order and then back. Each Step records the dialogs opened
 * (each is cancelled), the message boxes shown, the focus, every identified control's state and
 * the settings changed since the window opened. RadioKeysDifferFromClicks runs one walk by clicks
 * and one by keys on separate openings, then compares them step by step.
 */
#include "support/radio_checks.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeySequence>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <utility>
#include <vector>

#include "model/setting_store.h"
#include "platform/widgets/dialog_base.h"
#include "platform/widgets/dlg_item.h"
#include "platform/widgets/message_box.h"
#include "platform/win_types.h"
#include "support/window_checks.h"

namespace qnk::test::ui {

namespace {

// More than any one click opens, one inside another.
constexpr int kModalScriptsPerStep = 4;

// isVisibleTo only looks at ancestors up to the window, so a radio hidden inside a hidden frame
// counts as unreachable, while the window's own showing does not matter.
bool Reachable(const QAbstractButton* radio, const QWidget& window)
{
    return radio->isVisibleTo(&window) && radio->isEnabled();
}

// The window's radio groups, in the order the window holds them, that show two radios or more.
std::vector<QButtonGroup*> ShownGroups(const QWidget& window)
{
    std::vector<QButtonGroup*> groups;
    // Only radios that show count toward the two, so a group whose other members are all hidden is
    // left out, and walks on both openings see the same groups.
    for (QButtonGroup* group : window.findChildren<QButtonGroup*>()) {
        const QList<QAbstractButton*> buttons = group->buttons();
        const auto shown = std::count_if(buttons.begin(), buttons.end(), [&window](const QAbstractButton* button) {
            return qobject_cast<const QRadioButton*>(button) && button->isVisibleTo(&window);
        });
        if (shown >= 2)
            groups.push_back(group);
    }
    return groups;
}

// Every item of the setting tables, in storage order.
std::vector<std::pair<int, QString>> SettingValues()
{
    std::vector<std::pair<int, QString>> values;
    for (std::size_t s = 0; s < SettingSectionCount(); ++s) {
        // Each section is an array that ends at an item with an empty key; a section that cannot
        // be found adds nothing.
        for (const CSettingItem* item = FindSettingSection(SettingSectionKey(s)); item && !item->key.isEmpty(); ++item)
            values.emplace_back(item->value, item->text);
    }
    return values;
}

// The items that differ from before, named.
QStringList ChangedSettings(const std::vector<std::pair<int, QString>>& before)
{
    QStringList changed;
    std::size_t index = 0;
    for (std::size_t s = 0; s < SettingSectionCount(); ++s) {
        const QString section = SettingSectionKey(s);
        // index runs across all sections in the same order SettingValues used, so positions line
        // up; any item beyond the old count is reported as changed.
        for (const CSettingItem* item = FindSettingSection(section); item && !item->key.isEmpty(); ++item, ++index) {
            if (index >= before.size() || before[index] != std::make_pair(item->value, item->text))
                changed << QStringLiteral("setting %1 %2 = %3 \"%4\"").arg(section, item->key).arg(item->value).arg(item->text);
        }
    }
    return changed;
}

QString ControlState(const QWidget* control)
{
    QString state = ControlName(control) + QStringLiteral(":");
    if (auto* button = qobject_cast<const QAbstractButton*>(control); button && button->isCheckable())
        state += button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        state += QStringLiteral(" item %1").arg(combo->currentIndex());
    if (auto* slider = qobject_cast<const QAbstractSlider*>(control))
        state += QStringLiteral(" at %1").arg(slider->value());
    state += control->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled");
    state += control->isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown");
    return state + QStringLiteral(" \"%1\"").arg(GetWindowText(control));
}

// What one step did, and what the window and the program hold after it.
struct Step {
    QString action;     // not compared: a click and a key are different ways there
    QStringList state;  // compared
};

// Every step of every shown group (by index), on one opening of the window.
class GroupWalk {
public:
    // The settings are read once, before any step, so each step reports every change since the
    // window opened, not just its own.
    GroupWalk(QWidget& window, bool byKeys) : m_window(window), m_byKeys(byKeys), m_settings(SettingValues()) {}

    std::vector<std::vector<Step>> Run()
    {
        std::vector<std::vector<Step>> walks;
        for (QButtonGroup* group : ShownGroups(m_window)) {
            std::vector<Step> steps;
            const QList<QAbstractButton*> buttons = group->buttons();
            const qsizetype count = buttons.size();
            // Keys alternate by index: on the way forward i=0 takes Down, i=1 Right, i=2 Down; on
            // the way back even indexes take Up and odd ones Left. Both arrows of each direction
            // get used.
            for (qsizetype i = 0; i < count; ++i)
                steps.push_back(Take(buttons, i, 1, i % 2 == 0 ? Qt::Key_Down : Qt::Key_Right));
            for (qsizetype i = count - 1; i >= 0; --i)
                steps.push_back(Take(buttons, i, -1, i % 2 == 0 ? Qt::Key_Up : Qt::Key_Left));
            walks.push_back(std::move(steps));
        }
        return walks;
    }

private:
    // The radio the step comes from: the one before (step 1) or after (-1) in the group that a
    // user can reach, or null.
    QAbstractButton* Neighbour(const QList<QAbstractButton*>& buttons, qsizetype at, int step) const
    {
        const qsizetype count = buttons.size();
        for (qsizetype distance = 1; distance < count; ++distance) {
            // The double modulo wraps negative positions. With count 4, at 0 and step 1, distance
            // 1 gives (-1 % 4 + 4) % 4 = 3, the last radio. With step -1 and at 3, it gives 0.
            QAbstractButton* candidate = buttons.at(((at - step * distance) % count + count) % count);
            if (Reachable(candidate, m_window))
                return candidate;
        }
        return nullptr;
    }

    Step Take(const QList<QAbstractButton*>& buttons, qsizetype at, int step, Qt::Key key)
    {
        QAbstractButton* radio = buttons.at(at);
        QAbstractButton* from = Neighbour(buttons, at, step);
        // A radio left out gets a fixed state. The two walks then agree on it whenever both leave
        // it out, and the following steps keep their positions.
        if (!Reachable(radio, m_window) || !from)
            return {QStringLiteral("%1 left out").arg(ControlName(radio)), {QStringLiteral("left out")}};
        QStringList dialogs;
        // Scripts are queued before the action so that nested modals opened by one click are
        // cancelled and named. Any left unused are cleared below, so they cannot answer a dialog
        // in a later step.
        for (int i = 0; i < kModalScriptsPerStep; ++i) {
            DialogBase::ScriptNextModalForTest([&dialogs](DialogBase& dialog) {
                dialogs << QString::fromLatin1(dialog.metaObject()->className());
                dialog.EndDialog(IDCANCEL);
            });
        }
        Step done;
        if (m_byKeys) {
            from->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(from, key);
            done.action = QStringLiteral("%1 from %2 to %3").arg(QKeySequence(key).toString(), ControlName(from), ControlName(radio));
        } else {
            // The click lands 6 px in and halfway down, on the radio's indicator side rather than
            // on its text.
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
            done.action = QStringLiteral("a click on %1").arg(ControlName(radio));
        }
        // Without this, handlers that post work would change state after the snapshot and show up
        // in the next step instead.
        QCoreApplication::processEvents();  // what the handlers posted
        DialogBase::ClearModalScriptsForTest();
        done.state << QStringLiteral("dialogs opened: ") + dialogs.join(QStringLiteral(", "));
        QStringList boxes;
        // m_boxesSeen moves forward on each step, so a step lists only the boxes shown during it.
        for (std::size_t i = m_boxesSeen; i < m_boxes.records().size(); ++i)
            boxes << m_boxes.records()[i].text;
        m_boxesSeen = m_boxes.records().size();
        done.state << QStringLiteral("message boxes: ") + boxes.join(QStringLiteral(" | "));
        done.state << QStringLiteral("focus on ") + ControlName(ControlOf(QApplication::focusWidget(), m_window));
        // Controls without an identifier are not listed, which keeps layout-only widgets out of
        // the comparison.
        for (const QWidget* control : m_window.findChildren<QWidget*>()) {
            if (CtrlId(control) != 0)
                done.state << ControlState(control);
        }
        done.state += ChangedSettings(m_settings);
        return done;
    }

    QWidget& m_window;
    bool m_byKeys;
    std::vector<std::pair<int, QString>> m_settings;  // as the window opened
    MessageBoxScript m_boxes;
    std::size_t m_boxesSeen = 0;
};

// The opened window is released when Walk returns, which closes it. A window that cannot be opened
// gives no groups.
std::vector<std::vector<Step>> Walk(const WindowOpener& open, bool byKeys)
{
    const FreshWindow fresh = open();
    return fresh.window ? GroupWalk(*fresh.window, byKeys).Run() : std::vector<std::vector<Step>>{};
}

// The lines of a that b lacks, at most a few.
QString Lacking(const QStringList& a, const QStringList& b)
{
    constexpr qsizetype kShown = 6;
    QStringList only;
    for (const QString& line : a) {
        if (!b.contains(line))
            only << line;
    }
    // With 8 differing lines, the first 6 are kept and "2 more" is added.
    const qsizetype more = only.size() - kShown;
    if (more > 0)
        only = only.mid(0, kShown) << QStringLiteral("%1 more").arg(more);
    return only.join(QStringLiteral("; "));
}

}  // namespace

bool HasRadioGroups(const QWidget& window)
{
    return !ShownGroups(window).empty();
}

QStringList RadioKeysDifferFromClicks(const WindowOpener& open)
{
    const std::vector<std::vector<Step>> clicked = Walk(open, false);
    const std::vector<std::vector<Step>> keyed = Walk(open, true);
    // Group indexes only line up when both openings show the same number of groups, so a count
    // mismatch is the single fault reported.
    if (clicked.size() != keyed.size())
        return {QStringLiteral("the window shows %1 radio groups, and %2 when opened again").arg(clicked.size()).arg(keyed.size())};
    QStringList faults;
    for (std::size_t g = 0; g < clicked.size(); ++g) {
        const std::vector<Step>& byClick = clicked[g];
        const std::vector<Step>& byKey = keyed[g];
        // Only states are compared, since actions always differ. Steps past the shorter walk are
        // skipped, and the break keeps one fault per group.
        for (std::size_t s = 0; s < std::min(byClick.size(), byKey.size()); ++s) {
            if (byClick[s].state == byKey[s].state)
                continue;
            faults << QStringLiteral("%1 ends unlike %2: the key leaves [%3], the click [%4]")
                          .arg(byKey[s].action, byClick[s].action, Lacking(byKey[s].state, byClick[s].state),
                               Lacking(byClick[s].state, byKey[s].state));
            break;
        }
    }
    return faults;
}

}  // namespace qnk::test::ui
