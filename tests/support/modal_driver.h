#pragma once
// Drives a real modal dialog from a test without blocking on it: act runs on the dialog once it
// is shown (inside its modal loop); the dialog is rejected when act leaves it open, or when it
// never shows within the time limit, so a test that fails never hangs.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace qnk::test {

template <typename Dialog>
void WhenShown(QObject* context, std::function<void(Dialog*)> act, int limitMs = 5000)
{
    auto* poll = new QTimer(context);
    auto waited = std::make_shared<int>(0);
    constexpr int kStepMs = 10;
    QObject::connect(poll, &QTimer::timeout, context, [poll, waited, act, limitMs] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            QPointer<Dialog> guard(dialog);
            act(dialog);
            // A check that failed inside act returned early: the dialog must not stay open.
            if (guard && guard->isVisible())
                guard->reject();
            return;
        }
        *waited += kStepMs;
        if (*waited >= limitMs) {
            poll->stop();
            poll->deleteLater();
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        }
    });
    poll->start(kStepMs);
}

}  // namespace qnk::test
