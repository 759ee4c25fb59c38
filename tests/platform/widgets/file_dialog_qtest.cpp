// The open and save file dialogs: the script that answers them in tests (order, cancels, the
// default suffix, the chosen filter, nesting), and the real dialog driven as a user drives it:
// what it shows, what it returns for a choice and for a cancel, and which name it asks about.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

#include "platform/widgets/file_dialog.h"
#include "support/modal_driver.h"

using namespace qnk;
using namespace qnk::test;

namespace {

// Builds the request most tests share: one CSV filter, the "csv" default suffix, and the caption
// that the records and the real dialog's title are checked against. The filter name already shows
// its pattern, so FileDialogFilter keeps it as "CSV(*.csv)", which is the form compared later.
FileDialogRequest CsvRequest(QWidget* owner, const QString& path)
{
    FileDialogRequest request;
    request.owner = owner;
    request.caption = QStringLiteral("Import Dial Registrations");
    request.path = path;
    request.filter = FileDialogFilter(QStringLiteral("CSV(*.csv)"), QStringLiteral("*.csv"));
    request.defaultSuffix = QStringLiteral("csv");
    return request;
}

// Makes a real file on disk, so an open dialog limited to existing files can accept it and a save
// dialog has a name to ask about replacing. The tests look only at its path.
void WriteFile(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("1,Name\n");
}

// The name typed into the dialog's name box, as a user types it. (selectFile leaves the box as it
// is while the box has the focus, and it has it once the dialog is up.)
void TypeName(QFileDialog* dialog, const QString& name)
{
    // The box is found by the object name Qt gives it in its own widget dialog. If it is not
    // found, the null result fails the test instead of crashing.
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(box);
    QVERIFY(box->hasFocus());
    box->setText(name);
}

}  // namespace

class FileDialogQTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Two answers are pushed and three calls are made. Answers are used in the order they were
    // pushed, whatever kind of call meets them, and the third call finds the script empty.
    void scriptAnswersInOrderAndRecordsEveryCall()
    {
        QWidget owner;
        FileDialogScript script;
        script.pushPath(QStringLiteral("/data/book.csv"));
        script.pushCancel();
        // The open call gets the pushed path, not the path in its request: a scripted answer takes
        // the place of what the user would pick.
        QCOMPARE(GetOpenFilePath(CsvRequest(&owner, QStringLiteral("/data/NewFile.csv"))), QStringLiteral("/data/book.csv"));
        // The pushed cancel answers the save with an empty string, and no default suffix is added
        // to it.
        QCOMPARE(GetSaveFilePath(CsvRequest(&owner, QStringLiteral("/data/book.csv"))), QString());
        // Run dry: a cancel, never a made-up file.
        QCOMPARE(GetOpenFilePath(CsvRequest(nullptr, QString())), QString());

        const auto& calls = script.records();
        // There are three records for two answers, because a call is recorded even when the script
        // has nothing left to give it.
        QCOMPARE(calls.size(), 3u);
        QCOMPARE(calls[0].kind, FileDialogKind::Open);
        QCOMPARE(calls[0].request.owner, &owner);
        QCOMPARE(calls[0].request.caption, QStringLiteral("Import Dial Registrations"));
        QCOMPARE(calls[0].request.path, QStringLiteral("/data/NewFile.csv"));
        // The filter is recorded exactly as the request gave it.
        QCOMPARE(calls[0].request.filter, QStringLiteral("CSV(*.csv)"));
        QCOMPARE(calls[1].kind, FileDialogKind::Save);
        QCOMPARE(calls[1].request.path, QStringLiteral("/data/book.csv"));
        // The dry call is recorded too, with its null owner as given.
        QCOMPARE(calls[2].request.owner, nullptr);
    }

    // Each row answers one save and one open with the same path. Save adds the default suffix only
    // where the file name has none: "/d/list" gets ".csv", and "list.CSV" keeps its own suffix
    // because the match ignores case. "list.txt" keeps a different suffix, and the dot in "d.v2"
    // belongs to a folder, so "/d.v2/list" becomes "/d.v2/list.Dat" in the suffix's own case. Open
    // never adds a suffix, and an empty default adds nothing.
    void saveAnswersGetTheDefaultSuffixAsTheDialogAddsIt_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("opened");
        QTest::newRow("no suffix") << "/d/list" << "csv" << "/d/list.csv" << "/d/list";
        QTest::newRow("own suffix") << "/d/list.CSV" << "csv" << "/d/list.CSV" << "/d/list.CSV";
        QTest::newRow("other suffix") << "/d/list.txt" << "csv" << "/d/list.txt" << "/d/list.txt";
        QTest::newRow("dot in folder") << "/d.v2/list" << "Dat" << "/d.v2/list.Dat" << "/d.v2/list";
        QTest::newRow("no default") << "/d/list" << "" << "/d/list" << "/d/list";
    }
    void saveAnswersGetTheDefaultSuffixAsTheDialogAddsIt()
    {
        QFETCH(QString, answer);
        QFETCH(QString, suffix);
        QFETCH(QString, saved);
        QFETCH(QString, opened);
        FileDialogScript script;
        // Apart from the default suffix the request is empty, so only the suffix bears on the
        // answers.
        FileDialogRequest request;
        request.defaultSuffix = suffix;
        // Each call uses up one answer, so the same path is pushed once for the save and once for
        // the open.
        script.pushPath(answer);
        script.pushPath(answer);
        QCOMPARE(GetSaveFilePath(request), saved);
        QCOMPARE(GetOpenFilePath(request), opened);
    }

    // The filter a save was chosen under: the first unless the user picked another; a filter the
    // request does not offer cannot be chosen.
    void saveAnswersReportTheFilterTheyWereChosenUnder_data()
    {
        // Every row uses the default suffix "txt", so the answer "/d/cert" comes back as
        // "/d/cert.txt" under whichever filter applies. A pick outside the offered filters empties
        // both path and filter, just as a cancel would. With no filters offered, the path still
        // comes back but the filter is empty.
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filter");
        // The two filters are joined by ";;", the separator Qt's file dialog uses between filters.
        const QString both = QStringLiteral("*.txt (*.txt);;*.* (*.*)");
        QTest::newRow("first as the dialog opens") << both << false << "" << "/d/cert.txt" << "*.txt (*.txt)";
        QTest::newRow("second picked") << both << true << "*.* (*.*)" << "/d/cert.txt" << "*.* (*.*)";
        QTest::newRow("first picked") << both << true << "*.txt (*.txt)" << "/d/cert.txt" << "*.txt (*.txt)";
        QTest::newRow("one not offered") << both << true << "CSV (*.csv)" << "" << "";
        QTest::newRow("no filters") << "" << false << "" << "/d/cert.txt" << "";
    }
    void saveAnswersReportTheFilterTheyWereChosenUnder()
    {
        QFETCH(QString, offered);
        QFETCH(bool, pick);
        QFETCH(QString, picked);
        QFETCH(QString, path);
        QFETCH(QString, filter);
        FileDialogScript script;
        FileDialogRequest request;
        request.filter = offered;
        request.defaultSuffix = QStringLiteral("txt");
        // The second argument is the filter the user picks; without it, the answer stands for the
        // filter the dialog opens on.
        if (pick)
            script.pushPath(QStringLiteral("/d/cert"), picked);
        else
            script.pushPath(QStringLiteral("/d/cert"));
        // Unlike GetSaveFilePath, ChooseSaveFile returns the filter along with the path.
        const FileDialogChoice choice = ChooseSaveFile(request);
        QCOMPARE(choice.path, path);
        QCOMPARE(choice.filter, filter);
    }

    // The name the real dialog asks about before replacing a file is the name it returns, its
    // default suffix added under any filter; the filter picked comes back with it.
    void theRealSaveDialogAsksAboutTheNameItReturnsAndReportsTheFilter()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file has to exist for the dialog to ask about replacing it.
        WriteFile(dir.filePath(QStringLiteral("exported.csv")));
        // The request path is the folder itself, so the dialog opens in it.
        FileDialogRequest request = CsvRequest(nullptr, dir.path());
        // A catch-all filter is added as a second choice. Whatever FileDialogFilter makes of it is
        // kept, because the returned filter is compared with it.
        const QString anyFile = FileDialogFilter(QStringLiteral("*.*"), QStringLiteral("*.*"));
        request.filter += QStringLiteral(";;") + anyFile;
        QString asked;
        const auto driver = WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            QCOMPARE(dialog->nameFilters(), FileDialogFilters(request.filter));
            // When it opens, the dialog has the first offered filter selected.
            QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("CSV(*.csv)"));
            // Switching to the catch-all filter before typing means the ".csv" in the name can
            // come only from the default suffix.
            dialog->selectNameFilter(anyFile);
            TypeName(dialog, QStringLiteral("exported"));
            // The question box is watched from inside the file dialog's handler and set up before
            // accept, because the dialog raises it modally while accept runs. The watcher lives
            // until the handler returns, which is after accept has finished.
            const auto question = WhenShown<QMessageBox>([&](QMessageBox* box) {
                asked = box->text();
                // Yes lets the replacement go ahead, so the dialog closes with the name.
                box->button(QMessageBox::Yes)->click();
            });
            // The call goes through QDialog, but accept is virtual, so the file dialog's own
            // accept still runs, checking the typed name and asking about the existing file.
            static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
        });
        const FileDialogChoice choice = ChooseSaveFile(request);
        // Only the file name is compared; the folder part of the path is not.
        QCOMPARE(QFileInfo(choice.path).fileName(), QStringLiteral("exported.csv"));
        QCOMPARE(choice.filter, anyFile);
        // If the check fails, the question's text is printed.
        QVERIFY2(asked.contains(QStringLiteral("exported.csv")), qPrintable(asked));
    }

    // A name that already shows its pattern in parentheses is kept as it is, and a bare name gets
    // " (pattern)" added. The match is case-sensitive, so "DAT(*.dat)" with "*.DAT" still gets the
    // pattern added. An empty pattern leaves the name alone.
    void filtersFromATypeNameAndPattern_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("filter");
        QTest::newRow("name shows the pattern") << "CSV(*.csv)" << "*.csv" << "CSV(*.csv)";
        QTest::newRow("name alone") << "DAT" << "*.DAT" << "DAT (*.DAT)";
        QTest::newRow("other pattern shown") << "DAT(*.dat)" << "*.DAT" << "DAT(*.dat) (*.DAT)";
        QTest::newRow("no pattern") << "All" << "" << "All";
    }
    void filtersFromATypeNameAndPattern()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(QString, filter);
        QCOMPARE(FileDialogFilter(name, pattern), filter);
    }

    // Scripts stack: the newest one answers while it lives, and the one below answers again once
    // it is gone.
    void aNewerScriptHidesAnOlderOneUntilItGoes()
    {
        FileDialogScript outer;
        outer.pushPath(QStringLiteral("/outer"));
        {
            FileDialogScript inner;
            inner.pushPath(QStringLiteral("/inner"));
            QCOMPARE(GetOpenFilePath({}), QStringLiteral("/inner"));
            // The hidden outer script records nothing, because a call is recorded only by the
            // script that answers it.
            QCOMPARE(outer.records().size(), 0u);
        }
        QCOMPARE(GetOpenFilePath({}), QStringLiteral("/outer"));
        // Destroyed out of order: the one left still answers.
        auto first = std::make_unique<FileDialogScript>();
        FileDialogScript second;
        second.pushPath(QStringLiteral("/second"));
        first.reset();
        QCOMPARE(GetOpenFilePath({}), QStringLiteral("/second"));
    }

    // No script is set up here, so the call goes to the real path, which off the UI thread returns
    // an empty string. The starting value shows that the call ran and overwrote it. The join comes
    // before the compare because the thread writes through a reference.
    void withoutTheUserInterfaceThreadNothingIsChosen()
    {
        QString chosen = QStringLiteral("untouched");
        std::thread worker([&] { chosen = GetOpenFilePath(CsvRequest(nullptr, QDir::tempPath())); });
        worker.join();
        QCOMPARE(chosen, QString());
    }

    void theRealOpenDialogStartsAtThePathAndReturnsTheChosenFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString book = dir.filePath(QStringLiteral("book.csv"));
        WriteFile(book);
        QWidget owner;
        bool seen = false;
        const auto driver = WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            seen = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Import Dial Registrations"));
            // TypeName needs Qt's own widget dialog, since the name box it looks for is part of
            // that dialog.
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            // Both paths are made canonical, so a temporary folder reached through a link still
            // compares equal.
            QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
            QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("CSV(*.csv)")});
            QCOMPARE(dialog->parentWidget(), &owner);
            // The request named NewFile.csv, which does not exist. The dialog starts in that
            // file's folder, and the user types the existing book's name instead.
            TypeName(dialog, QFileInfo(book).fileName());
            static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
        });
        const QString chosen = GetOpenFilePath(CsvRequest(&owner, dir.filePath(QStringLiteral("NewFile.csv"))));
        QVERIFY(seen);
        QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(book).canonicalFilePath());
    }

    void theRealSaveDialogAddsTheSuffixAndACancelGivesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        {
            const auto driver = WhenShown<QFileDialog>([&](QFileDialog* dialog) {
                QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
                QCOMPARE(dialog->defaultSuffix(), QStringLiteral("csv"));
                // The question before overwriting a file stays on for saves.
                QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
                // The name is typed without a suffix; the returned name gets ".csv" from the
                // default suffix.
                TypeName(dialog, QStringLiteral("exported"));
                static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
            });
            const QString saved = GetSaveFilePath(CsvRequest(nullptr, dir.path()));
            QCOMPARE(QFileInfo(saved).fileName(), QStringLiteral("exported.csv"));
        }
        const auto driver = WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        // A cancel gives an empty string even though the request named a file.
        QCOMPARE(GetSaveFilePath(CsvRequest(nullptr, dir.filePath(QStringLiteral("NewFile.csv")))), QString());
    }

    // Qt's dialog would keep its history and places in a file of its own in the config folder;
    // the program keeps none: it neither makes that file nor reads or rewrites one found there.
    void theRealDialogKeepsNoStateOfItsOwn()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString book = dir.filePath(QStringLiteral("book.csv"));
        WriteFile(book);
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY(QDir().mkpath(config));
        const QString state = config + QStringLiteral("/QtProject.conf");
        // Any file left by an earlier run is removed first, so the check after the first open
        // shows only what this run did.
        QFile::remove(state);
        QStringList history;  // what the dialog showed as visited before
        // Each run opens the real dialog once, keeps what it showed as history, and picks the
        // book.
        const auto openAndChoose = [&] {
            const auto driver = WhenShown<QFileDialog>([&](QFileDialog* dialog) {
                history = dialog->history();
                TypeName(dialog, QFileInfo(book).fileName());
                static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
            });
            // The open has to succeed, or the checks on the config file would prove nothing.
            QVERIFY(!GetOpenFilePath(CsvRequest(nullptr, dir.path())).isEmpty());
        };
        openAndChoose();
        // After a normal open and choice, the file has not been made.
        QVERIFY(!QFileInfo::exists(state));

        // A file is planted whose history and last visited folder both point to "/planted".
        const QByteArray planted = "[FileDialog]\nhistory=file:///planted\nlastVisited=file:///planted\n";
        {
            QFile f(state);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(planted), planted.size());
        }
        openAndChoose();
        // The planted folder must not show up in the dialog's history, so the dialog did not read
        // the file.
        QVERIFY(!history.contains(QStringLiteral("/planted")));
        QFile f(state);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file is still byte for byte what was planted, so the dialog did not rewrite it.
        QCOMPARE(f.readAll(), planted);
        f.close();
        // The file is removed so no planted state is left behind in the real config folder.
        QFile::remove(state);
    }
};

QTEST_MAIN(FileDialogQTest)
#include "file_dialog_qtest.moc"
