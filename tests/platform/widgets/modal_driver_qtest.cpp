// The driver of real modal dialogs the other tests use: it acts once a user could (the dialog
// active with its focus set, a file dialog's folder read), however late the dialog comes up, and
// no dialog outlives it, whatever goes wrong.
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "support/modal_driver.h"

using namespace qnk::test;

// A dialog with the focus on its edit once it is up.
class EditDialog : public QDialog {
    Q_OBJECT

public:
    QLineEdit* edit = new QLineEdit(this);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), this);
    EditDialog()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(edit);
        layout->addWidget(ok);
        edit->setFocus();
    }
};

namespace {

// A dialog that takes longer to come up than the driver takes to look: by the time its modal loop
// runs, the driver's timer is due before anything the showing queued (its activation, a file
// dialog's folder read on another thread).
void SlowToComeUp()
{
    QTest::qSleep(50);
}

}  // namespace

class ModalDriverQTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void actsOnceTheDialogIsActiveWithItsFocusSet()
    {
        EditDialog dialog;
        bool active = false;
        QWidget* focus = nullptr;
        const auto driver = WhenShown<EditDialog>([&](EditDialog* shown) {
            active = shown->isActiveWindow();
            focus = QApplication::focusWidget();
            shown->accept();
        });
        SlowToComeUp();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(active);
        QCOMPARE(focus, static_cast<QWidget*>(dialog.edit));
    }

    void actsOnAFileDialogOnceItsFolderIsRead()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Enough files that reading them takes the dialog's thread a while.
        constexpr int kFiles = 2000;
        for (int n = 0; n < kFiles; ++n) {
            QFile file(dir.filePath(QStringLiteral("%1.csv").arg(n)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFileDialog dialog(nullptr, QStringLiteral("Open"), dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        int listed = -1;
        const auto driver = WhenShown<QFileDialog>([&](QFileDialog* shown) {
            auto* list = shown->findChild<QListView*>(QStringLiteral("listView"));
            QVERIFY(list);
            listed = list->model()->rowCount(list->rootIndex());
            shown->reject();
        });
        dialog.exec();
        QCOMPARE(listed, kFiles);
    }

    // A box that act's own steps open blocks act until someone answers it: nobody would.
    void aModalNobodyWaitsForIsClosedAndReported()
    {
        EditDialog dialog;
        const auto driver = WhenShown<EditDialog>([](EditDialog* shown) {
            QMessageBox::warning(shown, QStringLiteral("Check"), QStringLiteral("Nobody answers this"));
            shown->accept();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        const QStringList faults = driver->TakeFaults();
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.front().contains(QStringLiteral("Nobody answers this")), qPrintable(faults.front()));
    }

    // Past its limit the driver no longer acts, but it still closes the dialog when it shows.
    void aDialogShownAfterTheDriverStoppedWaitingIsClosed()
    {
        EditDialog dialog;
        bool acted = false;
        const auto driver = WhenShown<EditDialog>([&](EditDialog*) { acted = true; }, std::chrono::milliseconds(0));
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(!acted);
        const QStringList faults = driver->TakeFaults();
        QCOMPARE(faults.size(), 2);
        QVERIFY2(faults.join(QLatin1Char('\n')).contains(QStringLiteral("after the driver had stopped waiting")),
                 qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ModalDriverQTest)
#include "modal_driver_qtest.moc"
