// The program's font holds whatever a desktop's platform theme does to fonts after start-up: the
// windows open then, and those opened later, draw in the program's font and cut no text.
#include <QApplication>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/startup.h"
#include "dial/dial_csv_full_lists.h"
#include "dial/sd_ftp_sub_regist_dlg.h"
#include "dial/select_pri_item_dlg.h"
#include "mainwnd/tree_page.h"
#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "support/desktop_font.h"
#include "support/program_case.h"
#include "support/readability.h"
#include "support/shown_page.h"

using namespace qnk::test;

namespace {

// A shown window and whatever keeps it alive.
struct Opened {
    std::shared_ptr<void> owner;
    QWidget* window = nullptr;
};

template <class Dialog, class... Args>
Opened OpenDialog(Args&&... args)
{
    auto dialog = std::make_shared<Dialog>(std::forward<Args>(args)...);
    dialog->Initialise();
    dialog->show();
    return {dialog, dialog.get()};
}

Opened OpenPage(int pageType)
{
    auto shown = std::make_shared<ShownPage<CTreePage>>(MakeTreePage(pageType), kPageHostWindow);
    shown->page.resize(shown->page.SavedWindowRect().size());
    return {shown, &shown->page};
}

// Windows whose texts fill their controls (the texts users saw cut under a desktop font).
struct WindowCase {
    const char* name;
    std::function<Opened()> open;
};
const WindowCase kWindows[] = {
    {"print selection", [] { return OpenDialog<CSelectPriItemDlg>(nullptr); }},
    {"scan-to-server editor", [] { return OpenDialog<CSdFtpSubRegistDlg>(nullptr, FullDialLists(true), 221); }},
    {"sound page", [] { return OpenPage(PAGE_TYPE_SOUND); }},
};

// What a user would see wrong: a widget in another font, a text cut.
QStringList Faults(const QWidget& window)
{
    return WidgetsNotInTheProgramsFont(window) + qnk::test::ui::CutTexts(window, false);
}

}  // namespace

class ApplicationFontTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qnk::ApplyApplicationLook(*qApp); }

    void init() { QVERIFY(StartPageCase({})); }
    void cleanup()
    {
        // Back to the program's font for the next case, had a step beaten it.
        qnk::ApplyApplicationFont(*qApp);
        ResetProgramState();
    }

    void aDesktopFontLeavesTheProgramsFont_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("step");  // -1: every step in turn
        for (int w = 0; w < static_cast<int>(std::size(kWindows)); ++w) {
            for (const DesktopFontStepName& step : DesktopFontSteps())
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kWindows[w].name), QLatin1String(step.name))))
                    << w << static_cast<int>(step.step);
            QTest::newRow(qPrintable(QStringLiteral("%1, every step").arg(QLatin1String(kWindows[w].name)))) << w << -1;
        }
    }
    void aDesktopFontLeavesTheProgramsFont()
    {
        QFETCH(int, window);
        QFETCH(int, step);
        const WindowCase& windowCase = kWindows[window];
        const Opened before = windowCase.open();
        QVERIFY(before.window);
        QVERIFY2(Faults(*before.window).isEmpty(), qPrintable(Faults(*before.window).join(QLatin1Char('\n'))));

        if (step < 0)
            ApplyDesktopFont();
        else
            ApplyDesktopFontStep(static_cast<DesktopFontStep>(step));
        // The window open while the theme changed its fonts.
        QStringList faults = Faults(*before.window);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("while open:\n") + faults.join(QLatin1Char('\n'))));
        QCOMPARE(QApplication::font(), qnk::ApplicationFont());
        // One opened afterwards.
        const Opened after = windowCase.open();
        faults = Faults(*after.window);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("opened after:\n") + faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ApplicationFontTest)
#include "application_font_qtest.moc"
