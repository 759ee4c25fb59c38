// The program's real start-up, offscreen: the window opens with its caption, a second copy
// ends silently, and the built program behaves the same from outside.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/startup.h"
#include "core/app.h"
#include "core/instance_mutex.h"
#include "core/text_table.h"
#include "mainwnd/main_dlg.h"
#include "model/setting_store.h"
#include "platform/widgets/message_box.h"
#include "support/modal_driver.h"

namespace {

const QString kThisBuildMutex = QStringLiteral("Global\\Yestrol WOD QNR RN-QT52");

QString ProgramPath()
{
    return QString::fromUtf8(QNK_BINARY_DIR) + QStringLiteral("/bin/qnk");
}

// A guard against a program that hangs, never a measure of how fast it starts: a loaded machine
// may take long, and the waits below end on what the program does, not after a time.
constexpr int kHangGuardMs = 120000;

// Reads the program's standard error until it holds text; false when the program ends first
// (or hangs past the guard). err gets everything read.
bool ReadErrorUntil(QProcess& program, const QByteArray& text, QByteArray* err)
{
    program.setReadChannel(QProcess::StandardError);
    *err += program.readAllStandardError();
    while (!err->contains(text)) {
        if (!program.waitForReadyRead(kHangGuardMs))
            return false;
        *err += program.readAllStandardError();
    }
    return true;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        theApp.ResetForTest();
        ResetSettingTablesToDefaults();
        ClearStringTableForTest();
    }
    void cleanup() { init(); }

    void windowOpensWithItsCaptionAndTheFixedFont()
    {
        qnk::MessageBoxScript boxes;
        QString caption;
        bool shown = false;
        bool isMainDialog = false;
        bool modalWndSet = false;
        const auto driver = qnk::test::WhenShown<QDialog>([&](QDialog* dlg) {
            isMainDialog = qobject_cast<CQNKDlg*>(dlg) != nullptr;
            shown = dlg->isVisible();
            caption = dlg->windowTitle();
            modalWndSet = theApp.m_pModalWnd == dlg && theApp.m_pMainWnd == dlg;
            dlg->accept();
        });
        const int status = qnk::RunProgram(*qApp, &RunMainDialog);
        QCOMPARE(status, 0);
        QVERIFY(isMainDialog);
        QVERIFY(shown);
        QVERIFY(modalWndSet);
        QCOMPARE(caption, StringByKey(QStringLiteral("STR_CAPTION")));
        QVERIFY(!caption.isEmpty());
        QVERIFY(boxes.records().empty());
        QCOMPARE(QApplication::font().pixelSize(), qnk::kAppFontPixelSize);
        QCOMPARE(QApplication::font().family(), QString::fromLatin1(qnk::kAppFontFamily));
        QVERIFY(!InstanceMutexExists(kThisBuildMutex));
        QCOMPARE(theApp.m_pModalWnd, nullptr);
        // The help file lies beside the program, named after the model.
        QCOMPARE(theApp.m_strHelpFilePath, QCoreApplication::applicationDirPath() + QStringLiteral("/RN-QT52_QNR.chm"));
    }

    void secondStartEndsSilently()
    {
        qnk::MessageBoxScript boxes;
        InstanceMutex first;
        QVERIFY(CreateInstanceMutex(kThisBuildMutex, first));
        int runs = 0;
        QCOMPARE(qnk::RunProgram(*qApp, [&] { ++runs; }), 0);
        QCOMPARE(runs, 0);
        QVERIFY(boxes.records().empty());
    }

    void missingTableShowsTheMessageAndEnds()
    {
        QTemporaryDir empty;
        const QByteArray old = qgetenv("QNK_SYSTEM_DIR");
        qputenv("QNK_SYSTEM_DIR", empty.path().toUtf8());
        qnk::MessageBoxScript boxes;
        int runs = 0;
        const int status = qnk::RunProgram(*qApp, [&] { ++runs; });
        qputenv("QNK_SYSTEM_DIR", old);
        QCOMPARE(status, 1);
        QCOMPARE(runs, 0);
        QCOMPARE(boxes.records().size(), std::size_t(1));
        QCOMPARE(boxes.records()[0].text, QStringLiteral("Can not find RN-QT52QNKSTR.tbl."));
    }

    // The built program from outside; skipped when this build has no program.
    void programEndsAtOnceWhileAnotherCopyRuns()
    {
        if (!QFile::exists(ProgramPath()))
            QSKIP("the program was not built");
        InstanceMutex first;
        QVERIFY(CreateInstanceMutex(kThisBuildMutex, first));
        QProcess program;
        program.start(ProgramPath(), {});
        QVERIFY(program.waitForStarted(kHangGuardMs));
        QVERIFY2(program.waitForFinished(kHangGuardMs), "the second copy kept running");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardError().trimmed(), QByteArray());
    }

    void programTellsWhenItCannotMakeItsLock()
    {
        if (!QFile::exists(ProgramPath()))
            QSKIP("the program was not built");
        // A runtime folder of its own, with a directory where the lock file goes.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString lockPath = InstanceMutex::LockFilePath(kThisBuildMutex);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        QVERIFY(lockPath.startsWith(runtime.path()));
        QVERIFY(QDir().mkpath(lockPath));
        QProcess program;
        program.setProcessEnvironment(env);
        // The message box of a real run waits for the user: answer it from outside by ending the
        // program once it has said why on stderr.
        program.start(ProgramPath(), {});
        QVERIFY(program.waitForStarted(kHangGuardMs));
        QByteArray err;
        const bool told = ReadErrorUntil(program, lockPath.toUtf8(), &err);
        err += program.readAllStandardError();  // what came with the end of the program
        QVERIFY2(told || err.contains(lockPath.toUtf8()), err.constData());
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            QVERIFY(program.waitForFinished(kHangGuardMs));
        }
        QVERIFY(program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0);
    }

    void programKeepsItsWindowOpen()
    {
        if (!QFile::exists(ProgramPath()))
            QSKIP("the program was not built");
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QNK_ANNOUNCE_MAIN_WINDOW"), QStringLiteral("1"));
        program.setProcessEnvironment(env);
        program.start(ProgramPath(), {});
        QVERIFY(program.waitForStarted(kHangGuardMs));
        // The program says when the main dialog's modal loop is up, however long start-up took.
        QByteArray err;
        QVERIFY2(ReadErrorUntil(program, "qnk: main window open", &err), err.constData());
        QCOMPARE(program.state(), QProcess::Running);
        // While it runs, the lock is held for this variant (it was taken before the window).
        QVERIFY(InstanceMutexExists(kThisBuildMutex));
        program.kill();
        QVERIFY(program.waitForFinished(kHangGuardMs));
        // The lock goes with the process.
        QVERIFY(!InstanceMutexExists(kThisBuildMutex));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_qtest.moc"
