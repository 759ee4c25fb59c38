#pragma once
// The main window shown non-modally against the in-process simulated device, with time that moves
// only when a test says so, every message box scripted, and the program-wide state reset around
// each test. Shared by the main window's Qt tests.
#include <QAction>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "core/app.h"
#include "core/text_table.h"
#include "core/variant_names.h"
#include "device/record_stream.h"
#include "mainwnd/feature_hooks.h"
#include "mainwnd/main_dlg.h"
#include "mainwnd/tree_page_registry.h"
#include "model/setting_store.h"
#include "model/window_tables.h"
#include "platform/clock.h"
#include "platform/widgets/dialog_base.h"
#include "platform/widgets/message_box.h"
#include "platform/usb/sim_firmware.h"
#include "platform/usb/sim_host.h"
#include "program/feature_registration.h"
#include "support/program_case.h"

namespace qnk::test {

class MainWindowRig {
public:
    MainWindowRig() : firmware(std::make_shared<usb::SimFirmware>()) {}
    ~MainWindowRig() { Close(); }

    // Creates, sets up and shows the window (as the program's start-up would, without the modal
    // loop) on a link to the simulated device.
    CQNKDlg& Open()
    {
        theApp.m_bThemeActive = 1;
        theApp.m_bKeyboardCues = 1;
        link = std::make_unique<CUsbLink>(std::make_unique<usb::SimHost>(firmware));
        link->SetClocks(&senseClock, &commandClock);
        dlg = std::make_unique<CQNKDlg>(*link);
        theApp.m_pMainWnd = dlg.get();
        theApp.m_pModalWnd = dlg.get();
        dlg->Initialise();
        dlg->show();
        return *dlg;
    }

    void Close()
    {
        dlg.reset();
        link.reset();  // ends the session and joins the sense thread
        theApp.m_pMainWnd = nullptr;
        theApp.m_pModalWnd = nullptr;
    }

    // The link the open window works.
    CUsbLink& Link() { return *link; }
    // True once the window has been told to end (the Exit command, a fatal code): the end it posts
    // has been taken.
    bool Ended()
    {
        QCoreApplication::processEvents();
        return dlg->IsEnded();
    }

    // Runs a command as its menu item, toolbar button or accelerator would.
    void Command(int id) { dlg->SendCommand(id); }
    // Connect and download, answering every box with OK.
    void ConnectAndDownload()
    {
        Connect();
        Command(ID_TB_DOWNLOAD);
    }
    // Connect, then let the sense thread make its first poll, which follows the connect at once;
    // it then sleeps until the test moves its clock, so no poll lands inside what a test counts
    // or in the middle of a fault the test sets up.
    void Connect()
    {
        Command(ID_TB_CONNECT);
        if (link->HasSenseThread())
            senseClock.waitForSleepers(1);
    }

    std::vector<QString> BoxTexts() const
    {
        std::vector<QString> texts;
        for (const MessageBoxRecord& r : boxes.records())
            texts.push_back(r.text);
        return texts;
    }
    bool ShowedText(const char* key) const
    {
        const QString text = StringByKey(QString::fromLatin1(key));
        for (const QString& t : BoxTexts()) {
            if (t == text)
                return true;
        }
        return false;
    }

    std::shared_ptr<usb::SimFirmware> firmware;
    qnk::TestClock senseClock{false};  // the sense thread polls only when the test advances it
    qnk::TestClock commandClock{true}; // pauses of the commands pass at once
    MessageBoxScript boxes;
    // After the clocks its pipes wait on, so that it goes first.
    std::unique_ptr<CUsbLink> link;
    std::unique_ptr<CQNKDlg> dlg;
};

// The window's toolbar, menus and menu items, found by their object names.
inline CMyToolBar& ToolBarOf(const CQNKDlg& dlg)
{
    auto* bar = dlg.findChild<CMyToolBar*>(QStringLiteral("mainToolBar"));
    Q_ASSERT(bar);
    return *bar;
}
inline QMenu* FileMenuOf(const CQNKDlg& dlg) { return dlg.findChild<QMenu*>(QStringLiteral("fileMenu")); }
inline QMenu* HelpMenuOf(const CQNKDlg& dlg) { return dlg.findChild<QMenu*>(QStringLiteral("helpMenu")); }
// The menu item of a command, in its menu or not (null for none).
inline QAction* MenuItemOf(const CQNKDlg& dlg, int commandId)
{
    return dlg.findChild<QAction*>(QStringLiteral("menuItem%1").arg(commandId));
}
// Whether a link command runs: the window shows the wait cursor for it.
inline bool ShowsWaitCursor()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

inline bool Connected() { return (theApp.m_dwState & STATE_CONNECTED) != 0; }

// The texts of the visible items of a menu, separators as "-".
inline QStringList MenuShape(const QMenu* menu)
{
    QStringList shape;
    for (const QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        shape << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return shape;
}

inline QStringList TopLevelTexts(const QTreeWidget* tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

inline int CountTreeItems(const QTreeWidget* tree)
{
    int count = 0;
    std::vector<const QTreeWidgetItem*> pending;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        pending.push_back(tree->topLevelItem(i));
    while (!pending.empty()) {
        const QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        ++count;
        for (int i = 0; i < item->childCount(); ++i)
            pending.push_back(item->child(i));
    }
    return count;
}

}  // namespace qnk::test
