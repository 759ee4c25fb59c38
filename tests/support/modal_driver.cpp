#include "support/modal_driver.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace qnk::test {

namespace {

std::vector<const ModalDriver*>& LiveDrivers()
{
    static std::vector<const ModalDriver*> drivers;
    return drivers;
}

QString Describe(const QWidget* modal)
{
    QString text = modal->windowTitle();
    if (const auto* box = qobject_cast<const QMessageBox*>(modal))
        text += QStringLiteral(": ") + box->text();
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(modal->metaObject()->className()), text);
}

// Polled often enough that a test waits no longer than the dialog takes, seldom enough that the
// dialog's own work keeps the processor.
constexpr int kPollMs = 5;

}  // namespace

ModalDriver::ModalDriver(QString kind, Match match, Readiness readiness, Act act, std::chrono::milliseconds limit)
    : m_kind(std::move(kind)), m_match(std::move(match)), m_readiness(std::move(readiness)), m_act(std::move(act)),
      m_limit(limit), m_deadline(limit)
{
    LiveDrivers().push_back(this);
    qApp->installEventFilter(this);
    connect(&m_poll, &QTimer::timeout, this, &ModalDriver::Poll);
    m_poll.start(kPollMs);
}

ModalDriver::~ModalDriver()
{
    m_poll.stop();
    qApp->removeEventFilter(this);
    std::erase(LiveDrivers(), this);
    if (m_state == State::Waiting && !m_gaveUp && !QTest::currentTestFailed())
        m_faults << QStringLiteral("no %1 showed").arg(m_kind);
    if (!m_faults.isEmpty())
        QTest::qFail(qPrintable(m_faults.join(QStringLiteral("; "))), __FILE__, __LINE__);
}

QStringList ModalDriver::TakeFaults()
{
    return std::exchange(m_faults, {});
}

bool ModalDriver::eventFilter(QObject* watched, QEvent* event)
{
    // Shown, the dialog starts what it needs (a file dialog its folder's reading): watched from
    // here, the driver misses none of it.
    if (event->type() == QEvent::Show && m_state == State::Waiting && watched->isWidgetType()) {
        if (QDialog* dialog = m_match(static_cast<QWidget*>(watched))) {
            m_watched = dialog;
            m_ready = m_readiness(dialog);
        }
    }
    return false;
}

bool ModalDriver::Ready(QDialog* dialog) const
{
    return dialog->isVisible() && QApplication::activeWindow() == dialog && m_watched == dialog && m_ready && m_ready();
}

bool ModalDriver::Answers(QWidget* modal) const
{
    if (m_state == State::Waiting)
        return !m_gaveUp && m_match(modal) != nullptr;
    return m_state == State::Acting && m_dialog == modal;
}

void ModalDriver::Close(QWidget* modal, const QString& fault)
{
    if (!fault.isEmpty())
        m_faults << fault;
    // Past any handler that would keep it open (a Cancel that refuses).
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->QDialog::done(QDialog::Rejected);
    else
        modal->close();
}

void ModalDriver::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (m_state == State::Waiting) {
        if (!m_gaveUp && m_deadline.hasExpired()) {
            m_gaveUp = true;
            m_faults << QStringLiteral("no %1 was shown and ready within %2 ms").arg(m_kind).arg(m_limit.count());
        }
        QDialog* dialog = modal ? m_match(modal) : nullptr;
        if (dialog && m_gaveUp) {
            Close(dialog, QStringLiteral("%1 showed after the driver had stopped waiting").arg(Describe(dialog)));
            return;
        }
        if (dialog && Ready(dialog)) {
            m_state = State::Acting;
            m_dialog = dialog;
            // From the event loop, not from the timer: a timer does not fire again while its own
            // handler runs, and the poll must go on while act waits in a dialog of its own.
            QMetaObject::invokeMethod(this, &ModalDriver::RunAct, Qt::QueuedConnection);
            return;
        }
    }
    // A modal dialog nobody answers would hold the test until it is killed.
    if (modal && modal->isVisible() && QApplication::activeWindow() == modal &&
        std::none_of(LiveDrivers().begin(), LiveDrivers().end(), [modal](const ModalDriver* d) { return d->Answers(modal); }))
        Close(modal, QStringLiteral("%1 showed, and no driver waited for it").arg(Describe(modal)));
}

void ModalDriver::RunAct()
{
    if (m_dialog)
        m_act(m_dialog);
    // A check that failed inside act returned early: the dialog must not stay open.
    if (m_dialog && m_dialog->isVisible())
        Close(m_dialog, {});
    m_state = State::Done;
}

std::function<bool()> DialogReadiness<QFileDialog>::Watch(QFileDialog* dialog)
{
    auto* folders = dialog->findChild<QFileSystemModel*>();
    if (!folders) {
        qWarning("the file dialog has no folder model to wait for");
        return [] { return false; };
    }
    auto read = std::make_shared<bool>(false);
    QObject::connect(folders, &QFileSystemModel::directoryLoaded, dialog, [dialog, read](const QString& folder) {
        if (QDir(folder).canonicalPath() == dialog->directory().canonicalPath())
            *read = true;
    });
    return [read] { return *read; };
}

}  // namespace qnk::test
