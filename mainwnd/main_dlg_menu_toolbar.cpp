// The menu bar with the rows of the menu table and the About command, the accelerators, the
// toolbar, and which items and buttons exist and are enabled in the current state.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "app/window_table_state.h"
#include "core/app.h"
#include "core/text_table.h"
#include "mainwnd/main_dlg.h"
#include "model/window_tables.h"

namespace {

struct Accelerator {
    QKeyCombination keys;
    int commandId;
};

// Accelerator table 102.
const Accelerator kAccelerators[] = {
    {Qt::CTRL | Qt::Key_O, ID_FILE_OPEN},   {Qt::CTRL | Qt::Key_S, ID_FILE_SAVE},
    {Qt::CTRL | Qt::Key_I, ID_DIAL_IMPORT}, {Qt::CTRL | Qt::Key_E, ID_DIAL_EXPORT},
    {Qt::CTRL | Qt::Key_P, ID_FILE_PRINT},  {Qt::ALT | Qt::Key_F4, ID_APP_EXIT},
};

}  // namespace

void CQNKDlg::CreateMenuBar()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("mainMenuBar"));
    m_menuBar->setNativeMenuBar(false);
    m_fileMenu = m_menuBar->addMenu(QString());
    m_helpMenu = m_menuBar->addMenu(QString());
    const auto rows = MenuTableRows();
    m_menuActions.assign(rows.size(), nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MenuTableItem& row = rows[i];
        if (row.position == MENU_TITLE_POSITION)
            continue;
        QMenu* menu = row.menuIndex == MENU_FILE ? m_fileMenu : m_helpMenu;
        auto* action = new QAction(this);
        action->setData(row.commandId);
        if (row.insertFlags & MENU_FLAG_SEPARATOR) {
            action->setSeparator(true);
        } else {
            const int id = row.commandId;
            connect(action, &QAction::triggered, this, [this, id] { RunMenuCommand(id); });
        }
        menu->addAction(action);
        m_menuActions[i] = action;
    }
    // The About command ends the Help menu, after a separator, when it has a text.
    QString about;
    if (GetStringByKey(QStringLiteral("STR_MENU_ABOUT"), about) && !about.isEmpty()) {
        m_helpMenu->addSeparator();
        m_aboutAction = m_helpMenu->addAction(about);
        m_aboutAction->setData(IDM_ABOUTBOX);
        connect(m_aboutAction, &QAction::triggered, this, [this] { RunMenuCommand(IDM_ABOUTBOX); });
    }
    const int menuHeight = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, width(), menuHeight);
    // The menu sits above the client area the template describes.
    for (QWidget* control : TemplateControls())
        control->move(control->pos() + QPoint(0, menuHeight));
    resize(width(), height() + menuHeight);
}

void CQNKDlg::ApplyMenuTexts()
{
    const auto rows = MenuTableRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MenuTableItem& row = rows[i];
        QMenu* menu = row.menuIndex == MENU_FILE ? m_fileMenu : m_helpMenu;
        if (!menu)
            continue;
        if (row.position == MENU_TITLE_POSITION)
            menu->setTitle(row.text);
        else if (m_menuActions[i] && !m_menuActions[i]->isSeparator())
            m_menuActions[i]->setText(row.text);
    }
}

void CQNKDlg::CreateAccelerators()
{
    for (const Accelerator& a : kAccelerators) {
        auto* shortcut = new QShortcut(QKeySequence(a.keys), this);
        shortcut->setContext(Qt::WindowShortcut);
        const int id = a.commandId;
        connect(shortcut, &QShortcut::activated, this, [this, id] {
            if (AcceleratorAllowed(id))
                RunMenuCommand(id);
        });
        m_accelerators.push_back(shortcut);
    }
    // F1: the help file's default topic, unless help is switched off for the moment.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] {
        if (theApp.m_bHelpEnabled)
            OnHelpTopics();
    });
    m_accelerators.push_back(help);
}

bool CQNKDlg::AcceleratorAllowed(int commandId) const
{
    // An accelerator does nothing while its menu item is in the menu and greyed.
    const auto rows = MenuTableRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].commandId == commandId && rows[i].presence == MENU_PRESENT && m_menuActions[i])
            return m_menuActions[i]->isEnabled();
    }
    return true;
}

void CQNKDlg::RunMenuCommand(int commandId)
{
    SendCommand(commandId);
}

QAction* CQNKDlg::MenuAction(int commandId) const
{
    if (commandId == IDM_ABOUTBOX)
        return m_aboutAction;
    const auto rows = MenuTableRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].commandId == commandId && commandId != 0)
            return m_menuActions[i];
    }
    return nullptr;
}

void CQNKDlg::CreateToolBar()
{
    m_toolBar.setParent(this);
    m_toolBar.SetButtonIcons(m_toolbarIcons);
    if (m_toolBar.InitButtons() != QNK_OK) {
        m_nSetupResult = E_WINDOW_SETUP;
        return;
    }
    connect(&m_toolBar, &CMyToolBar::commandTriggered, this, [this](int id) { SendCommand(id); });
    m_toolBar.installEventFilter(this);
    m_toolBar.show();
    m_toolBar.raise();
    m_bToolbarCreated = true;
    PlaceToolbarRow(ClientRect());
}

void CQNKDlg::UpdateMenuAndToolbar()
{
    const auto rows = MenuTableRows();
    QAction* insertBefore = MenuAction(MENU_INSERT_BEFORE_COMMAND);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        MenuTableItem& row = rows[i];
        QAction* action = m_menuActions[i];
        if (!action || row.menuIndex != MENU_FILE)
            continue;
        if (row.stateMask & MENU_SERVICE_MAN_ONLY) {
            const int wanted = MenuItemPresence(row);
            if (wanted == MENU_PRESENT && row.presence == MENU_ABSENT) {
                m_fileMenu->insertAction(insertBefore, action);
                row.presence = MENU_PRESENT;
            } else if (wanted == MENU_ABSENT && row.presence == MENU_PRESENT) {
                m_fileMenu->removeAction(action);
                row.presence = MENU_ABSENT;
            }
        }
        if (row.presence == MENU_PRESENT) {
            row.enableState = MenuItemEnableState(row);
            action->setEnabled(row.enableState == MENU_FLAG_ENABLED);
        }
    }
    if (m_bToolbarCreated) {
        for (const ToolbarButtonItem& button : ToolbarButtonRows()) {
            if (button.kind == TB_KIND_BUTTON)
                m_toolBar.SetButtonState(ToolbarButtonState(button.commandId), button.commandId);
        }
        m_toolBar.HideEmptySeparators();
    }
    update();
}
