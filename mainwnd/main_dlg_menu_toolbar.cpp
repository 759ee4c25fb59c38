// The menu bar with the rows of the menu table and the About command, the accelerators, the
// toolbar, and which items and buttons exist and are enabled in the current state.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>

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
    m_fileMenu->setObjectName(QStringLiteral("fileMenu"));
    m_helpMenu = m_menuBar->addMenu(QString());
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));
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
            action->setObjectName(QStringLiteral("menuItem%1").arg(id));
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
        m_aboutAction->setObjectName(QStringLiteral("menuItem%1").arg(IDM_ABOUTBOX));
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
    // Each key is its menu item's own shortcut, so that the menu shows it beside the item and one
    // press runs the command once. The window holds the items as well: a service-man item's key
    // works while the item is out of the menu, and a greyed item takes no key.
    for (const Accelerator& a : kAccelerators) {
        QAction* item = MenuAction(a.commandId);
        if (!item)
            continue;
        item->setShortcut(QKeySequence(a.keys));
        item->setShortcutContext(Qt::WindowShortcut);
        addAction(item);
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
    // Tab from the toolbar is the window's own routing, as from every other control.
    m_toolBar.installEventFilter(this);
    for (QAction* action : m_toolBar.RowActions()) {
        if (QWidget* button = m_toolBar.widgetForAction(action))
            button->installEventFilter(this);
    }
    PutToolbarFirstInTabOrder();
    m_toolBar.show();
    m_toolBar.raise();
    m_bToolbarCreated = true;
    PlaceToolbarRow(ClientRect());
}

void CQNKDlg::PutToolbarFirstInTabOrder()
{
    // The toolbar lies first in the window's Z order, so it is the first stop of its Tab order:
    // its buttons go right after the window itself in the focus chain. Qt orders only widgets
    // that take the focus, and moves none in front of the window's first child, so the window
    // and the buttons take it for the moment; the toolbar keeps its own stop afterwards.
    std::vector<QWidget*> chain{this};
    for (QAction* action : m_toolBar.RowActions()) {
        if (auto* button = qobject_cast<QToolButton*>(m_toolBar.widgetForAction(action)))
            chain.push_back(button);
    }
    std::vector<Qt::FocusPolicy> policies;
    for (QWidget* w : chain) {
        policies.push_back(w->focusPolicy());
        w->setFocusPolicy(Qt::TabFocus);
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    for (std::size_t i = 0; i < chain.size(); ++i)
        chain[i]->setFocusPolicy(policies[i]);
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
                action->setEnabled(true);  // only an item in the menu and greyed stops its key
                row.presence = MENU_ABSENT;
            }
        }
        if (row.presence == MENU_PRESENT) {
            row.enableState = MenuItemEnableState(row);
            action->setEnabled(row.enableState == MENU_FLAG_ENABLED);
        }
    }
    if (m_bToolbarCreated) {
        std::vector<CMyToolBar::CommandState> states;
        for (const ToolbarButtonItem& button : ToolbarButtonRows()) {
            if (button.kind == TB_KIND_BUTTON)
                states.push_back({button.commandId, ToolbarButtonState(button.commandId)});
        }
        m_toolBar.SetButtonStates(states);
        m_toolBar.HideEmptySeparators();
    }
    update();
}
