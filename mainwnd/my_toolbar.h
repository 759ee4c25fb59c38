#pragma once
// The main window's toolbar: one 42 x 42 image button per command row of g_ToolbarButtons, its
// text shown as the button's tooltip, and the separators between the groups.
// A button is shown and enabled (state 0), shown and disabled (1), or hidden (2); a separator
// whose group has no shown button is hidden with it.
#include <QIcon>
#include <QString>
#include <QToolBar>
#include <map>
#include <vector>

#include "core/result_codes.h"

class QAction;

class CMyToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit CMyToolBar(QWidget* parent = nullptr);
    ~CMyToolBar() override;

    // The images of the buttons, in the order of the button rows (separators have none); each
    // icon carries its normal, hot and disabled pixmaps. Call before InitButtons.
    void SetButtonIcons(std::vector<QIcon> icons) { m_icons = std::move(icons); }

    // Builds the buttons and separators from the table rows (texts must be filled); 0, or
    // E_WINDOW_SETUP when a row cannot become a button. Runs once.
    QnkResult InitButtons();
    // TB_STATE_ENABLED, TB_STATE_DISABLED or TB_STATE_HIDDEN for the button of commandId.
    void SetButtonState(int state, int commandId);
    // Hides every separator whose buttons up to the next separator (or the end) are all hidden.
    void HideEmptySeparators();

    // The action of a row's command id (buttons and separators), or nullptr.
    QAction* ActionOf(int commandId) const;
    // The state SetButtonState last gave a button, or -1 for no such button.
    int ButtonState(int commandId) const;
    // Every row's action in table order.
    const std::vector<QAction*>& RowActions() const { return m_rowActions; }

Q_SIGNALS:
    // A button was pressed (its command id).
    void commandTriggered(int commandId);

protected:
    // Tooltips only for buttons that are enabled and shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QIcon> m_icons;
    std::vector<QAction*> m_rowActions;
    std::vector<int> m_rowKinds;
    std::map<int, QAction*> m_byCommand;
    std::map<int, int> m_states;
    bool m_initialised = false;
};
