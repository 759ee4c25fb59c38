#pragma once
// The main window's toolbar: one 42 x 42 image button per command row of g_ToolbarButtons, its
// text shown as the button's tooltip, and the separators between the groups.
// A button is shown and enabled (state 0), shown and disabled (1), or hidden (2); a separator
// whose group has no shown button is hidden with it.
//
// For the keyboard the toolbar is one stop of its window's Tab order: one enabled button at a time
// takes the focus from Tab, the arrow keys move the focus between the enabled buttons, and Space or
// Enter presses the focused one. A button that goes disabled or hidden while it has the focus
// hands it to the nearest enabled button.
#include <QIcon>
#include <QString>
#include <QToolBar>
#include <map>
#include <span>
#include <vector>

#include "core/result_codes.h"

class QAction;
class QKeyEvent;
class QToolButton;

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
    struct CommandState {
        int commandId;
        int state;
    };
    // Several buttons at once: those that become enabled first, so that the focus of one that
    // goes disabled or hidden can stay in the toolbar.
    void SetButtonStates(std::span<const CommandState> states);
    // Hides every separator whose buttons up to the next separator (or the end) are all hidden.
    void HideEmptySeparators();

    // The action of a row's command id (buttons and separators), or nullptr.
    QAction* ActionOf(int commandId) const;
    // The state SetButtonState last gave a button, or -1 for no such button.
    int ButtonState(int commandId) const;
    // Every row's action in table order.
    const std::vector<QAction*>& RowActions() const { return m_rowActions; }
    // The button Tab stops at, or null while no button is enabled.
    QToolButton* TabStop() const;

Q_SIGNALS:
    // A button was pressed (its command id).
    void commandTriggered(int commandId);

protected:
    // Tooltips only for buttons that are enabled and shown; the keys of a focused button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* ButtonOfRow(std::size_t row) const;
    bool Usable(std::size_t row) const;
    // The usable button nearest to row (row itself first, then forward, then back), or null.
    QToolButton* NearestUsable(std::size_t row, int direction = 1) const;
    std::size_t RowOf(const QWidget* button) const;
    bool HandleKey(QToolButton* button, QKeyEvent* key);
    // Exactly one usable button takes the focus from Tab: the one that has the focus, else the
    // last stop while it stays usable, else the nearest usable one.
    void KeepOneTabStop();

    std::vector<QIcon> m_icons;
    std::vector<QAction*> m_rowActions;
    std::vector<int> m_rowKinds;
    std::map<int, QAction*> m_byCommand;
    std::map<int, int> m_states;
    std::size_t m_stopRow = 0;
    bool m_initialised = false;
};
