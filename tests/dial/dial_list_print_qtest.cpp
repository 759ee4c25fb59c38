// The printed dial lists, read back from the PDF the print dialog's "print to file" wrote: the
// titles, every row label, each entry's name on the page of its row, lists over several pages
// (a group split by a page break goes on with its member ordinals), the selection of numbers,
// the sender block, the print dialog the lists are printed through, and the refusals: a paper
// too small for one row and a file that cannot be written.
#include <QAbstractButton>
#include <QGroupBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "core/app.h"
#include "core/result_codes.h"
#include "core/text_table.h"
#include "dial/dial_feature_registration.h"
#include "dial/dial_list_printer.h"
#include "mainwnd/feature_hooks.h"
#include "model/setting_store.h"
#include "platform/widgets/print_dialog.h"
#include "support/modal_driver.h"
#include "support/pdf_text.h"

#include <pwd.h>
#include <unistd.h>

namespace {

const QString kSection = QStringLiteral("SELECT_PRINT_ITEM_DLG");

QString Num(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString SpeedName(int n)
{
    return QStringLiteral("Station %1").arg(Num(n, 3));
}

// Every list full: 220 speed dials (fax and e-mail), 30 destinations, 20 groups of 50 and 20
// favourites naming speed dials, destinations and groups.
DialLists FullLists()
{
    DialLists lists;
    for (int n = 1; n <= kSpeedDialCount; ++n) {
        CSpeedDialEntry e;
        e.m_nNumber = n;
        e.m_nKind = n % 2;
        e.m_nSpeed = e.m_nKind == 0 ? 1 + n % 3 : 0;
        e.m_nBatchHour = e.m_nKind == 0 ? n % 24 : -1;
        e.m_nBatchMinute = e.m_nKind == 0 ? n % 60 : -1;
        e.m_wDate = PackDate(2024, 12, 31);
        SetDialFieldText(e.m_szName, kDialNameSize, SpeedName(n));
        SetDialFieldText(e.m_szAddress, kDialAddressSize,
                         e.m_nKind == 0 ? QStringLiteral("0301234%1").arg(Num(n, 3))
                                        : QStringLiteral("user%1@example.com").arg(n));
        lists.m_vecSpeedDial.push_back(e);
    }
    for (int n = kServerDestFirstNumber; n <= kServerDestLastNumber; ++n) {
        CServerDestEntry e;
        e.m_nNumber = n;
        e.m_nProtocol = n % 2;
        e.m_nDate = PackDate(2025, 1, 2);
        e.m_strAddress = QStringLiteral("server%1.example.com").arg(n);
        SetDialFieldText(e.m_szName, kDialNameSize, SpeedName(n));
        lists.m_vecServerDest.push_back(e);
    }
    for (int g = 1; g <= kGroupDialCount; ++g) {
        CGroupDialEntry e;
        e.m_nNumber = g;
        e.m_nKind = 0;
        e.m_wDate = PackDate(2024, 6, 1);
        SetDialFieldText(e.m_szName, kDialNameSize, QStringLiteral("Group %1").arg(Num(g, 2)));
        for (int k = 0; k < kGroupMaxMembers; ++k)
            e.m_anMembers[k] = (g - 1) * 8 + k + 1;
        lists.m_vecGroupDial.push_back(e);
    }
    for (int f = 1; f <= kFavoriteSlotCount; ++f) {
        const int kind = f % 3 == 0 ? 0 : 1;
        const int number = kind == 0 ? f / 3 : (f % 3 == 1 ? f : kServerDestFirstNumber + f);
        lists.m_vecFavorite.push_back({f, kind, number});
    }
    return lists;
}

void ChooseLists(bool speedDials, bool groups, bool favorites, const QString& speedNumbers = QString())
{
    SetSettingInt(kSection, QStringLiteral("PRINT_SPEED_DIAL"), speedDials ? 1 : 0);
    SetSettingInt(kSection, QStringLiteral("PRINT_GROUP_DIAL"), groups ? 1 : 0);
    SetSettingInt(kSection, QStringLiteral("PRINT_ADDRESS_BOOK"), favorites ? 1 : 0);
    SetSettingInt(kSection, QStringLiteral("PRINT_SPEED_DIAL_LIST_MODE"), speedNumbers.isEmpty() ? 0 : 1);
    SetSettingString(kSection, QStringLiteral("PRINT_SPEED_DIAL_SELECT_NO"), speedNumbers);
}

// The page (0-based) whose text holds the word, or -1.
int PageOf(const QStringList& pages, const QString& word)
{
    for (int i = 0; i < pages.size(); ++i) {
        if (pages[i].contains(word))
            return i;
    }
    return -1;
}

// The text of a row: its label sits in the middle of the row, the other cells' texts start at
// its top, so a row runs from just after the label above (of the same prefix) to its own label.
QString RowText(const QString& page, const QString& label)
{
    const qsizetype at = page.indexOf(label);
    if (at < 0)
        return {};
    const qsizetype previous = at > 0 ? page.lastIndexOf(label.left(3), at - 1) : -1;
    const qsizetype start = previous < 0 ? 0 : previous + label.size();
    return page.mid(start, at + label.size() - start);
}

}  // namespace

class DialListPrintTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Kept in the build folder, to be looked at.
    QString pdfPath(const char* name) const
    {
        return QString::fromUtf8(QNK_BINARY_DIR) + QStringLiteral("/dial_print_") + QString::fromLatin1(name);
    }

    // Prints through the print dialog seam into a PDF; the pages' texts.
    QStringList printToPdf(const DialLists& lists, const char* name, QnkResult* result = nullptr)
    {
        qnk::PrintDialogScript script;
        script.pushPdf(pdfPath(name));
        CDialListPrinter printer(lists);
        const QnkResult code = printer.Print(nullptr);
        if (result)
            *result = code;
        else
            [&] { QCOMPARE(code, QNK_OK); }();
        const QString text = qnk::test::PdfText(pdfPath(name));
        return text.split(u'\f', Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!qnk::test::CanReadPdfText())
            QSKIP("pdftotext is not installed");
        QVERIFY(m_dir.isValid());
        SetPackedDateForTest(PackDate(2026, 3, 4));
    }

    void init() { ResetSettingTablesToDefaults(); }

    void cleanupTestCase() { SetPackedDateForTest(0); }

    void fullSpeedDialListRunsOverPagesWithEveryNameOnItsRow()
    {
        ChooseLists(true, false, false);
        const QStringList pages = printToPdf(FullLists(), "speed.pdf");
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        QCOMPARE(qnk::test::PdfPageCount(pdfPath("speed.pdf")), static_cast<int>(pages.size()));
        QCOMPARE(pages.join(QString()).count(QStringLiteral("SPEED DIAL LIST")), 1);
        QVERIFY(pages[0].contains(QStringLiteral("DATE:MAR.04.2026")));  // date format 1, the default
        for (const QString& page : pages) {
            // Every page repeats the column heads.
            QVERIFY(page.contains(QStringLiteral("DESTINATION STATION")));
            QVERIFY(page.contains(QStringLiteral("SET DATE")));
        }
        for (int n = 1; n <= kServerDestLastNumber; ++n) {
            const QString label = QStringLiteral("SD-") + Num(n, 3);
            const int page = PageOf(pages, label);
            QVERIFY2(page >= 0, qPrintable(label));
            QVERIFY2(RowText(pages[page], label).contains(SpeedName(n)), qPrintable(label));
        }
        // A fax entry shows its batch time and speed; an e-mail entry neither.
        const QString fax = RowText(pages[PageOf(pages, QStringLiteral("SD-002"))], QStringLiteral("SD-002"));
        QVERIFY2(fax.contains(QStringLiteral("02:02")) && fax.contains(QStringLiteral("33.6")), qPrintable(fax));
        QVERIFY(fax.contains(QStringLiteral("DEC.31.2024")));
        const QString mail = RowText(pages[PageOf(pages, QStringLiteral("SD-003"))], QStringLiteral("SD-003"));
        QVERIFY2(!mail.contains(u':') && !mail.contains(QStringLiteral("9.6")), qPrintable(mail));
        const QString dest = RowText(pages[PageOf(pages, QStringLiteral("SD-250"))], QStringLiteral("SD-250"));
        QVERIFY2(dest.contains(QStringLiteral("server250.example.com")), qPrintable(dest));
    }

    void fullGroupListSplitsGroupsAndContinuesTheirOrdinals()
    {
        ChooseLists(false, true, false);
        const QStringList pages = printToPdf(FullLists(), "groups.pdf");
        QVERIFY2(pages.size() >= 10, qPrintable(QString::number(pages.size())));
        const QString all = pages.join(QString());
        for (int g = 1; g <= kGroupDialCount; ++g) {
            const QString label = QStringLiteral("GD-") + Num(g, 2);
            QCOMPARE(all.count(label), 1);
            QCOMPARE(all.count(QStringLiteral("Group ") + Num(g, 2)), 1);
        }
        // Every member row in order: ordinals 01-50 for each group, across every page break.
        static const QRegularExpression member(
            QStringLiteral("SD-(\\d{3}) Station \\d{3}\\s+(?:\\S+@\\S+|\\d{10})?\\s*(?:GD-\\d\\d\\s+)?(\\d\\d)\\b"));
        int rows = 0;
        auto it = member.globalMatch(all);
        while (it.hasNext()) {
            const auto m = it.next();
            const int group = rows / kGroupMaxMembers + 1;
            const int ordinal = rows % kGroupMaxMembers + 1;
            QCOMPARE(m.captured(2).toInt(), ordinal);
            QCOMPARE(m.captured(1).toInt(), (group - 1) * 8 + ordinal);
            ++rows;
        }
        QCOMPARE(rows, kGroupDialCount * kGroupMaxMembers);
        // A page that a group runs onto starts with member rows, not with a group label.
        const QString second = pages[1];
        const qsizetype firstMember = second.indexOf(member);
        const qsizetype firstLabel = second.indexOf(QStringLiteral("GD-"));
        QVERIFY(firstMember >= 0);
        QVERIFY(firstLabel < 0 || firstMember < firstLabel);
    }

    // Where the texts of the group list lie on its first page: each GD-nn label level with its
    // group's name (not in the middle of the rows the group spans), and heads and texts clear
    // of the cell borders. The borders follow from the centred heads: KEY-NO. in the first
    // column (7 of 120 units) and NO. in the third (at 40 units).
    void groupLabelsSitBesideTheirNamesAndTextsKeepOffTheBorders()
    {
        ChooseLists(false, true, false);
        // Group 1 "Night Shift" with three members, group 2 "Day Shift" without any.
        DialLists lists = FullLists();
        lists.m_vecGroupDial.resize(2);
        SetDialFieldText(lists.m_vecGroupDial[0].m_szName, kDialNameSize, QStringLiteral("Night Shift"));
        SetDialFieldText(lists.m_vecGroupDial[1].m_szName, kDialNameSize, QStringLiteral("Day Shift"));
        std::fill(std::begin(lists.m_vecGroupDial[0].m_anMembers) + 3, std::end(lists.m_vecGroupDial[0].m_anMembers), 0);
        std::fill(std::begin(lists.m_vecGroupDial[1].m_anMembers), std::end(lists.m_vecGroupDial[1].m_anMembers), 0);
        printToPdf(lists, "group_layout.pdf");
        const std::vector<qnk::test::PdfWord> words = qnk::test::PdfWords(pdfPath("group_layout.pdf"));
        QVERIFY(!words.empty());
        const auto find = [&words](const QString& text, int nth = 0) -> QRectF {
            for (const qnk::test::PdfWord& w : words) {
                if (w.page == 0 && w.text == text && nth-- == 0)
                    return w.box;
            }
            return {};
        };
        const QRectF keyHead = find(QStringLiteral("KEY-NO."));
        const QRectF numberHead = find(QStringLiteral("NO."));
        QVERIFY(keyHead.isValid() && numberHead.isValid());
        const double unit = (numberHead.center().x() - keyHead.center().x()) / 40.0;
        const double left = keyHead.center().x() - 3.5 * unit;
        const double edges[] = {left, left + 7 * unit, left + 40 * unit, left + 47 * unit, left + 120 * unit};
        constexpr double kInset = 1.5;  // points
        const auto clear = [&](const QRectF& box, int column) {
            return box.isValid() && box.left() >= edges[column] + kInset && box.right() <= edges[column + 1] - kInset;
        };
        struct Placed {
            const char* text;
            int nth;
            int column;
        };
        const Placed placed[] = {{"KEY-NO.", 0, 0}, {"NAME", 0, 1},   {"NO.", 0, 2},    {"DESTINATION", 0, 3},
                                 {"STATION", 0, 3}, {"GD-01", 0, 0},  {"Night", 0, 1},  {"01", 0, 2},
                                 {"03", 0, 2},      {"SD-001", 0, 3}, {"SD-003", 0, 3}, {"GD-02", 0, 0},
                                 {"Day", 0, 1}};
        for (const Placed& p : placed) {
            const QRectF box = find(QString::fromLatin1(p.text), p.nth);
            QVERIFY2(clear(box, p.column), qPrintable(QStringLiteral("%1 at %2-%3, column %4-%5")
                                                          .arg(QString::fromLatin1(p.text))
                                                          .arg(box.left())
                                                          .arg(box.right())
                                                          .arg(edges[p.column])
                                                          .arg(edges[p.column + 1])));
        }
        // Group 1 spans its three member rows; each label is level with its name.
        const std::pair<const char*, const char*> labelsAndNames[] = {{"GD-01", "Night"}, {"GD-02", "Day"}};
        for (const auto& [labelText, nameText] : labelsAndNames) {
            const QRectF label = find(QString::fromLatin1(labelText));
            const QRectF name = find(QString::fromLatin1(nameText));
            QVERIFY2(std::abs(label.top() - name.top()) < 1.0,
                     qPrintable(QStringLiteral("label at %1, name at %2").arg(label.top()).arg(name.top())));
        }
    }

    void favoriteListNamesEachKind()
    {
        ChooseLists(false, false, true);
        const QStringList pages = printToPdf(FullLists(), "favorites.pdf");
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains(QStringLiteral("FAVORITE LIST")));
        QVERIFY(RowText(pages[0], QStringLiteral("FA-01")).contains(SpeedName(1)));
        QVERIFY(RowText(pages[0], QStringLiteral("FA-02")).contains(SpeedName(kServerDestFirstNumber + 2)));
        QVERIFY(RowText(pages[0], QStringLiteral("FA-03")).contains(QStringLiteral("Group 01")));
        for (int f = 1; f <= kFavoriteSlotCount; ++f)
            QVERIFY(pages[0].contains(QStringLiteral("FA-") + Num(f, 2)));
    }

    void emptyListsPrintEveryLabelEachListOnItsOwnPage()
    {
        ChooseLists(true, true, true);
        const QStringList pages = printToPdf(DialLists{}, "empty.pdf");
        const QString all = pages.join(QString());
        const int speedPage = PageOf(pages, QStringLiteral("SPEED DIAL LIST"));
        const int groupPage = PageOf(pages, QStringLiteral("GROUP DIAL LIST"));
        const int favoritePage = PageOf(pages, QStringLiteral("FAVORITE LIST"));
        QCOMPARE(speedPage, 0);
        QVERIFY(groupPage > speedPage);
        QCOMPARE(favoritePage, groupPage + 1);
        QCOMPARE(favoritePage, static_cast<int>(pages.size()) - 1);
        for (int n = 1; n <= kServerDestLastNumber; ++n)
            QVERIFY(all.contains(QStringLiteral("SD-") + Num(n, 3)));
        for (int n = 1; n <= 20; ++n) {
            QVERIFY(pages[groupPage].contains(QStringLiteral("GD-") + Num(n, 2)));
            QVERIFY(pages[favoritePage].contains(QStringLiteral("FA-") + Num(n, 2)));
        }
    }

    void selectedNumbersOnly()
    {
        ChooseLists(true, false, false, QStringLiteral("1,3,8-5"));
        const QStringList pages = printToPdf(FullLists(), "selected.pdf");
        QCOMPARE(pages.size(), 1);
        for (int n : {1, 3, 5, 6, 7, 8})
            QVERIFY(pages[0].contains(QStringLiteral("SD-") + Num(n, 3)));
        for (int n : {2, 4, 9, 250})
            QVERIFY(!pages[0].contains(QStringLiteral("SD-") + Num(n, 3)));
    }

    void tinyPaperIsRefusedWithoutPrinting_data()
    {
        QTest::addColumn<QSizeF>("millimetres");
        QTest::newRow("too narrow for the columns") << QSizeF(10, 297);
        QTest::newRow("too low for one row under the heads") << QSizeF(210, 12);
        QTest::newRow("a stamp") << QSizeF(5, 5);
    }

    void tinyPaperIsRefusedWithoutPrinting()
    {
        QFETCH(QSizeF, millimetres);
        ChooseLists(true, true, true);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = pdfPath("tiny.pdf");
        QFile::remove(path);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        CDialListPrinter job(FullLists());
        job.ReadSelection();
        QCOMPARE(job.PrintOn(printer), E_PRINT_PAPER_TOO_SMALL);
        QVERIFY(!QFile::exists(path));
    }

    // Said as the CSV and settings file saves say it: the file could not be written, not that a
    // printer refused the job.
    void aFileThatCannotBeWrittenIsReportedAsSuch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("in a folder that does not exist") << QStringLiteral("no-such-folder/list.pdf");
        QTest::newRow("where a folder is") << QStringLiteral("a-folder");
    }

    void aFileThatCannotBeWrittenIsReportedAsSuch()
    {
        QFETCH(QString, name);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("a-folder")));
        ChooseLists(true, false, false);
        const QString path = m_dir.filePath(name);
        qnk::PrintDialogScript script;
        script.pushPdf(path);
        CDialListPrinter printer(FullLists());
        QCOMPARE(printer.Print(nullptr), E_WRITE_FILE);
        QVERIFY(!QFileInfo(path).isFile());
    }

    // A session started without a login (from a service, or with a cleared environment) has
    // neither USER nor LOGNAME: the account's own name heads the list.
    void theSenderIsTheAccountWithoutTheLoginsEnvironment()
    {
        const passwd* account = ::getpwuid(::getuid());
        QVERIFY(account != nullptr);
        const QByteArray user = qgetenv("USER");
        const QByteArray logname = qgetenv("LOGNAME");
        qunsetenv("USER");
        qunsetenv("LOGNAME");
        ChooseLists(false, false, true);
        const QStringList pages = printToPdf(DialLists{}, "sender.pdf");
        qputenv("USER", user);
        qputenv("LOGNAME", logname);
        QVERIFY(!pages.isEmpty());
        const QString expected = QStringLiteral("NAME:") + QString::fromLocal8Bit(account->pw_name);
        QVERIFY2(pages[0].contains(expected), qPrintable(pages[0].left(400)));
    }

    // The system's dialog whole but for what the lists cannot use: the printer's properties
    // (paper size, orientation, the queue's options), copies with collation and printing into a
    // file; no selection, page range or current page.
    void thePrintDialogShowsThePrintersPropertiesButNoPageChoice()
    {
        ChooseLists(true, false, false);
        QWidget owner;
        bool seen = false;
        const auto driver = qnk::test::WhenShown<QPrintDialog>([&](QPrintDialog* dialog) {
            seen = true;
            const auto shown = [dialog](const char* name) {
                const QWidget* widget = dialog->findChild<QWidget*>(QLatin1String(name));
                return widget != nullptr && !widget->isHidden();
            };
            QVERIFY2(shown("properties"), "no Properties button");
            QVERIFY(shown("collate"));
            QVERIFY(shown("filename"));
            for (const char* pageChoice : {"gbPrintRange", "printSelection", "printCurrentPage"})
                QVERIFY2(!shown(pageChoice), pageChoice);
            QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintPageRange));
            dialog->reject();
        });
        CDialListPrinter printer(FullLists());
        QCOMPARE(printer.Print(&owner), QNK_OK);
        QVERIFY(seen);
    }

    void theMainWindowsPrintCommandReachesTheFlow()
    {
        ClearFeatureHooksForTest();
        RegisterDialPrintFeature();
        QVERIFY(bool(RegisteredDialPrintHooks().printDialListsFlow));
        ClearFeatureHooksForTest();
    }

    void cancelledDialogPrintsNothing()
    {
        ChooseLists(true, true, true);
        qnk::PrintDialogScript script;
        script.pushCancel();
        CDialListPrinter printer(FullLists());
        QCOMPARE(printer.Print(nullptr), QNK_OK);
        QCOMPARE(script.records().size(), std::size_t{1});
        QVERIFY(script.records()[0].options.testFlag(QAbstractPrintDialog::PrintToFile));
        QVERIFY(script.records()[0].options.testFlag(QAbstractPrintDialog::PrintShowPageSize));
        QVERIFY(!script.records()[0].options.testFlag(QAbstractPrintDialog::PrintSelection));
        QVERIFY(!script.records()[0].options.testFlag(QAbstractPrintDialog::PrintPageRange));
    }
};

QTEST_MAIN(DialListPrintTest)
#include "dial_list_print_qtest.moc"
