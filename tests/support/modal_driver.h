#pragma once
// Drives a real modal dialog from a test without blocking on it. The driver waits for what a user
// waits for before acting: the dialog shown and active, with the focus where the dialog put it,
// and what its kind needs besides (a file dialog's folder read); then act runs on it, inside its
// modal loop. No dialog is left open, so that a test that fails never hangs: the driver closes the
// dialog act leaves open, the one that shows after it has stopped waiting, and every modal dialog
// shown while it lives that no driver waits for or acts on (one that act's own steps opened, say).
// Each of those, and a dialog that never showed, is a failure of the test, reported when the
// driver goes; the wait's limit guards against a hang only.
//
//   const auto driver = WhenShown<QFileDialog>([&](QFileDialog* dialog) { ... });
//   const QString chosen = GetOpenFilePath(request);  // returns once the dialog is closed
#include <QDeadlineTimer>
#include <chrono>
#include <QDialog>
#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>

namespace qnk::test {

class ModalDriver : public QObject {
public:
    // The dialog when the modal widget is of the kind driven, else null.
    using Match = std::function<QDialog*(QWidget*)>;
    // Whether the dialog, shown, is ready for act (watched from the moment it shows).
    using Readiness = std::function<std::function<bool()>(QDialog*)>;
    using Act = std::function<void(QDialog*)>;

    ModalDriver(QString kind, Match match, Readiness readiness, Act act, std::chrono::milliseconds limit);
    ~ModalDriver() override;
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // Whether act ran.
    bool Acted() const { return m_state != State::Waiting; }
    // What went wrong so far, taken from the driver so that it is not reported as a failure.
    QStringList TakeFaults();

    // How long a dialog may take to show before the driver stops waiting: far beyond what the
    // slowest machine needs.
    static constexpr std::chrono::milliseconds kLimit{60000};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Waiting, Acting, Done };
    void Poll();
    void RunAct();
    bool Ready(QDialog* dialog) const;
    bool Answers(QWidget* modal) const;
    void Close(QWidget* modal, const QString& fault);

    QString m_kind;
    Match m_match;
    Readiness m_readiness;
    Act m_act;
    State m_state = State::Waiting;
    bool m_gaveUp = false;
    QPointer<QDialog> m_dialog;
    std::function<bool()> m_ready;
    QPointer<QDialog> m_watched;
    std::chrono::milliseconds m_limit;
    QDeadlineTimer m_deadline;
    QTimer m_poll;
    QStringList m_faults;
};

// What a dialog of the kind needs before a user acts on it, beyond being shown and active.
template <typename Dialog>
struct DialogReadiness {
    static std::function<bool()> Watch(Dialog*)
    {
        return [] { return true; };
    }
};

// A file dialog reads its folder on a thread of its own: its list is complete, and what the
// dialog does with a name it is given is settled, once the folder shown is read.
template <>
struct DialogReadiness<QFileDialog> {
    static std::function<bool()> Watch(QFileDialog* dialog);
};

template <typename Dialog>
[[nodiscard]] inline std::unique_ptr<ModalDriver> WhenShown(std::function<void(Dialog*)> act,
                                                           std::chrono::milliseconds limit = ModalDriver::kLimit)
{
    return std::make_unique<ModalDriver>(
        QString::fromLatin1(Dialog::staticMetaObject.className()),
        [](QWidget* modal) -> QDialog* { return qobject_cast<Dialog*>(modal); },
        [](QDialog* dialog) { return DialogReadiness<Dialog>::Watch(static_cast<Dialog*>(dialog)); },
        [act](QDialog* dialog) { act(static_cast<Dialog*>(dialog)); }, limit);
}

}  // namespace qnk::test
