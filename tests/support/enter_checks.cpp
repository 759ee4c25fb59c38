#include "support/enter_checks.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "core/password_hash.h"
#include "mainwnd/settings_snapshot.h"
#include "model/setting_store.h"
#include "platform/widgets/dialog_base.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/print_dialog.h"
#include "support/focus_checks.h"
#include "support/window_checks.h"

namespace qnk::test::ui {

namespace {

// More dialogs than one press opens in turn (a dialog over a dialog over the window).
constexpr int kScriptedDialogs = 4;

// Every setting item as it is now, to put back before each opening (what one run stored must not
// be what the next run loads), and to compare with what a run left.
class StoredSettings {
public:
    StoredSettings()
    {
        for (std::size_t s = 0; s < SettingSectionCount(); ++s) {
            const QString key = SettingSectionKey(s);
            std::vector<CSettingItem>& items = m_sections.emplace_back(key, std::vector<CSettingItem>()).second;
            for (const CSettingItem* item = FindSettingSection(key); item && !item->key.isEmpty(); ++item)
                items.push_back(*item);
        }
    }

    void PutBack() const
    {
        for (const auto& [key, items] : m_sections) {
            CSettingItem* item = FindSettingSection(key);
            for (std::size_t i = 0; item && i < items.size(); ++i)
                item[i] = items[i];
        }
    }

    bool operator==(const StoredSettings& other) const
    {
        const auto same = [](const CSettingItem& a, const CSettingItem& b) {
            return a.key == b.key && a.value == b.value && a.text == b.text;
        };
        return std::equal(m_sections.begin(), m_sections.end(), other.m_sections.begin(), other.m_sections.end(),
                          [&same](const auto& a, const auto& b) {
                              return a.first == b.first && std::equal(a.second.begin(), a.second.end(), b.second.begin(),
                                                                      b.second.end(), same);
                          });
    }

private:
    std::vector<std::pair<QString, std::vector<CSettingItem>>> m_sections;
};

// What a press led to.
struct Outcome {
    bool ended = false;
    int result = 0;
    QStringList shown;  // message boxes, then dialogs, file and print boxes
    StoredSettings stored;

    bool operator==(const Outcome&) const = default;

    QString Summary() const
    {
        QString text = ended ? QStringLiteral("ended with %1").arg(result) : QStringLiteral("stays open");
        for (const QString& what : shown)
            text += QStringLiteral(", ") + what;
        return text;
    }
};

// Answers every box and dialog a press opens, and notes each.
class Watch {
public:
    Watch()
    {
        for (int i = 0; i < kScriptedDialogs; ++i) {
            DialogBase::ScriptNextModalForTest([this](DialogBase& dialog) {
                m_dialogs << QStringLiteral("dialog %1").arg(QString::fromLatin1(dialog.metaObject()->className()));
            });
        }
    }
    ~Watch() { DialogBase::ClearModalScriptsForTest(); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    Outcome Seen(const DialogBase& dialog) const
    {
        Outcome outcome;  // with the settings as they are now
        outcome.ended = dialog.IsEnded();
        outcome.result = outcome.ended ? dialog.ModalResult() : 0;
        for (const MessageBoxRecord& box : m_boxes.records())
            outcome.shown << QStringLiteral("message \"%1\"").arg(box.text);
        outcome.shown += m_dialogs;
        for (const FileDialogRecord& file : m_files.records())
            outcome.shown << (file.kind == FileDialogKind::Open ? QStringLiteral("open box") : QStringLiteral("save box"));
        for (std::size_t i = 0; i < m_prints.records().size(); ++i)
            outcome.shown << QStringLiteral("print box");
        return outcome;
    }

private:
    MessageBoxScript m_boxes;
    FileDialogScript m_files;
    PrintDialogScript m_prints;
    QStringList m_dialogs;
};

// The settings as a snapshot reads them, by putting them in place for a moment.
QStringList SettingsRows(const StoredSettings& settings)
{
    const StoredSettings now;
    settings.PutBack();
    QStringList rows = SettingTablesSnapshot();
    now.PutBack();
    return rows;
}

enum class Press { Enter, DrawnDefault };

// One press at one focus stop of a fresh opening.
struct Run {
    bool dialog = false;       // the window is one of the program's dialogs
    std::size_t stops = 0;     // its focus stops
    bool focused = false;      // the stop took the focus
    QString stop;              // its name
    QStringList drawn;         // the buttons drawn as the default there
    Outcome before;            // the dialog as the press found it
    Outcome outcome;
};

// What is left of a press once its posted keys, commands and focus changes have run; a few rounds,
// since a control may post what it was handed on (an edit hands Enter to its window).
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

Run PressAt(const WindowOpener& open, const StoredSettings& settings, std::size_t stopIndex, Press press)
{
    settings.PutBack();
    const FreshWindow fresh = open();
    Run run;
    auto* dialog = qobject_cast<DialogBase*>(fresh.window);
    if (!dialog)
        return run;
    run.dialog = true;
    QApplication::setActiveWindow(dialog);
    const std::vector<FocusStop> stops = FocusStops(*dialog);
    run.stops = stops.size();
    if (stopIndex >= stops.size())
        return run;
    const FocusStop& stop = stops[stopIndex];
    run.stop = ControlName(stop.control);
    run.focused = FocusOn(stop);
    if (!run.focused)
        return run;
    const std::set<QPushButton*> drawn = DrawnDefaults(*dialog);
    run.drawn = ControlNames(std::vector<QWidget*>(drawn.begin(), drawn.end()));
    run.before.stored = StoredSettings();
    const Watch watch;
    if (press == Press::Enter)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else if (drawn.size() == 1)
        QTest::mouseClick(*drawn.begin(), Qt::LeftButton);
    Settle();
    run.outcome = watch.Seen(*dialog);
    return run;
}

}  // namespace

QStringList EnterUnlikeClick(const QWidget& shown, const WindowOpener& open)
{
    QStringList faults;
    if (!qobject_cast<const DialogBase*>(&shown))
        return faults;
    // An OK that stores a service-man password hashes it: at the lowest cost, or the presses cost
    // seconds a window.
    SetLowestServiceManPasswordCostForTest(true);
    const StoredSettings settings;
    // A click's outcome by the button clicked, and whether the focus was on it: a click from
    // another stop differs only by what the focus leaving that stop does, so a stop whose Enter
    // ends as the click from an earlier one did is taken as agreeing; any other is clicked at its
    // own stop. Most stops of a dialog draw one button, and half the openings are spared.
    std::map<QString, Outcome> clicks;
    for (std::size_t i = 0;; ++i) {
        const Run enter = PressAt(open, settings, i, Press::Enter);
        if (!enter.dialog || i >= enter.stops)
            break;
        if (!enter.focused)
            continue;  // it passes the focus on to a control that is a stop of its own
        if (enter.drawn.size() > 1) {
            faults << enter.stop + QStringLiteral(": drawn as the default: ") + enter.drawn.join(QStringLiteral(", "));
            continue;
        }
        // Where no button is drawn as the default, Enter must leave the dialog as it found it; the
        // click side then needs no opening of its own.
        Outcome clicked = enter.before;
        if (!enter.drawn.isEmpty()) {
            const QString button = enter.drawn.front() + (enter.drawn.front() == enter.stop ? QStringLiteral(" focused") : QString());
            if (const auto known = clicks.find(button); known != clicks.end() && known->second == enter.outcome)
                continue;
            const Run click = PressAt(open, settings, i, Press::DrawnDefault);
            if (click.stop != enter.stop || click.drawn != enter.drawn) {
                faults << enter.stop + QStringLiteral(": a second opening has %1 at this stop, drawn as the default: %2")
                                           .arg(click.stop, click.drawn.join(QStringLiteral(", ")));
                continue;
            }
            clicked = click.outcome;
            clicks.emplace(button, clicked);
        }
        if (enter.outcome == clicked)
            continue;
        const QString other = enter.drawn.isEmpty() ? QStringLiteral("no default drawn")
                                                    : QStringLiteral("a click on ") + enter.drawn.front();
        QString fault = enter.stop + QStringLiteral(": Enter: ") + enter.outcome.Summary() + QStringLiteral("; ") + other +
                        QStringLiteral(": ") + clicked.Summary();
        if (enter.outcome.stored != clicked.stored)
            fault += QStringLiteral("; stored: ") +
                     QString::fromStdString(SnapshotDifference(SettingsRows(clicked.stored), SettingsRows(enter.outcome.stored)));
        faults << fault;
    }
    settings.PutBack();
    SetLowestServiceManPasswordCostForTest(false);
    return faults;
}

}  // namespace qnk::test::ui
