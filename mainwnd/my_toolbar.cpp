/*
 * Builds the main toolbar from ToolbarButtonRows: separators become drawn spacer widgets, and
 * buttons become icon-only actions that emit commandTriggered with their command id. Per-row
 * vectors (m_rowActions, m_rowKinds) and per-command maps (m_byCommand, m_states) describe the
 * rows, and SetButtonStates updates states, enabling and visibility. At most one usable button is
 * the Tab stop (m_stopRow). An event filter on every button moves the focus with the arrow keys,
 * clicks on Enter and shows tooltips as plain text. InitButtons must run before the other calls
 * find any rows.
 */
#include "mainwnd/my_toolbar.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>

#include "app/page_helpers.h"
#include "model/window_tables.h"
#include "platform/widgets/dlg_item.h"

namespace {

inline constexpr int kToolbarControlId = 0xE800;
inline constexpr int kButtonImageSize = 42;

// A separator of the row's width with an etched line down its middle.
class ToolbarSeparator : public QWidget {
public:
    ToolbarSeparator(int width, QWidget* parent) : QWidget(parent)
    {
        setFixedWidth(width);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int x = width() / 2;
        p.setPen(palette().color(QPalette::Mid));
        // A Mid line with a Light line one pixel right of it gives the etched look, inset 4 from
        // the top and 5 from the bottom.
        p.drawLine(x, 4, x, height() - 5);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(x + 1, 4, x + 1, height() - 5);
    }
};

}  // namespace

CMyToolBar::CMyToolBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("mainToolBar"));
    qnk::SetCtrlId(this, kToolbarControlId);
    setMovable(false);
    setFloatable(false);
    // The buttons show their images only; each text is the button's tooltip (and its accessible
    // name), so that every button of every mode fits the window's narrowest width.
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(ScaleByDpi(kButtonImageSize), ScaleByDpi(kButtonImageSize)));
    setContentsMargins(2, 2, 2, 2);
}

CMyToolBar::~CMyToolBar() = default;

QnkResult CMyToolBar::InitButtons()
{
    // Set before the rows are built, so a second call, even after a failure below, returns OK
    // without adding rows.
    if (m_initialised)
        return QNK_OK;
    m_initialised = true;
    // Counts buttons only, so m_icons pairs with button rows in order. With rows separator,
    // button, button and one icon, the first button gets m_icons[0] and the second an empty icon.
    std::size_t image = 0;
    for (const ToolbarButtonItem& row : ToolbarButtonRows()) {
        QAction* action = nullptr;
        if (row.kind == TB_KIND_SEPARATOR) {
            action = addWidget(new ToolbarSeparator(ScaleByDpi(row.width), this));
        } else if (row.kind == TB_KIND_BUTTON) {
            const QIcon icon = image < m_icons.size() ? m_icons[image] : QIcon();
            ++image;
            action = addAction(icon, row.text);
            action->setToolTip(row.text);
            action->setIconText(row.text);
            const int id = row.commandId;
            connect(action, &QAction::triggered, this, [this, id] { Q_EMIT commandTriggered(id); });
            if (QWidget* button = widgetForAction(action)) {
                button->setObjectName(QStringLiteral("toolButton%1").arg(id));
                button->setAccessibleName(row.text);
                button->setFocusPolicy(Qt::NoFocus);  // KeepOneTabStop gives one of them Tab
                button->installEventFilter(this);
            }
            // Only button commands enter m_states, so SetButtonStates ignores separator ids.
            m_states[id] = TB_STATE_ENABLED;
        } else {
            return E_WINDOW_SETUP;
        }
        action->setData(row.commandId);
        m_rowActions.push_back(action);
        m_rowKinds.push_back(row.kind);
        // A later row with the same command id replaces the earlier entry here.
        m_byCommand[row.commandId] = action;
    }
    KeepOneTabStop();
    return QNK_OK;
}

void CMyToolBar::SetButtonState(int state, int commandId)
{
    const CommandState one{commandId, state};
    SetButtonStates(std::span<const CommandState>(&one, 1));
}

void CMyToolBar::SetButtonStates(std::span<const CommandState> states)
{
    std::vector<QAction*> goingOff;
    for (const CommandState& s : states) {
        auto it = m_states.find(s.commandId);
        // Commands that are not buttons are skipped.
        if (it == m_states.end())
            continue;
        it->second = s.state;
        QAction* action = m_byCommand[s.commandId];
        if (s.state == TB_STATE_ENABLED) {
            action->setVisible(true);
            action->setEnabled(true);
        } else {
            // Disabling waits until the focus has moved, so the focused button is still enabled
            // when its heir is chosen.
            goingOff.push_back(action);
        }
    }
    // Qt would give the focus of a button it disables to the next control of the window.
    QWidget* focus = window()->focusWidget();
    const std::size_t focusRow = RowOf(focus);
    if (focusRow < m_rowActions.size() && !Usable(focusRow)) {
        // m_states is already updated, so the leaving button counts as unusable and NearestUsable
        // looks past it.
        if (QToolButton* heir = NearestUsable(focusRow)) {
            heir->setFocusPolicy(Qt::TabFocus);
            heir->setFocus(Qt::OtherFocusReason);
        }
    }
    for (QAction* action : goingOff) {
        // Read back from m_states, so a command listed twice in one call takes its last state.
        const int state = m_states[action->data().toInt()];
        action->setEnabled(false);
        // A disabled button stays visible; only TB_STATE_HIDDEN hides it.
        action->setVisible(state != TB_STATE_HIDDEN);
    }
    KeepOneTabStop();
}

QToolButton* CMyToolBar::TabStop() const
{
    QToolButton* stop = ButtonOfRow(m_stopRow);
    // Null once the stop row is no longer usable.
    return stop && Usable(m_stopRow) ? stop : nullptr;
}

QToolButton* CMyToolBar::ButtonOfRow(std::size_t row) const
{
    // Null for separators and for rows out of range.
    if (row >= m_rowActions.size() || m_rowKinds[row] != TB_KIND_BUTTON)
        return nullptr;
    return qobject_cast<QToolButton*>(widgetForAction(m_rowActions[row]));
}

bool CMyToolBar::Usable(std::size_t row) const
{
    // The toolbar shows a button some time after its action is made visible: only a button
    // already shown takes the focus.
    const QToolButton* button = ButtonOfRow(row);
    if (!button || button->isHidden())
        return false;
    const auto it = m_states.find(m_rowActions[row]->data().toInt());
    return it != m_states.end() && it->second == TB_STATE_ENABLED;
}

QToolButton* CMyToolBar::NearestUsable(std::size_t row, int direction) const
{
    const auto count = static_cast<std::ptrdiff_t>(m_rowActions.size());
    const auto start = static_cast<std::ptrdiff_t>(row);
    // Searches from the row itself in one direction, then from it the other way. For rows 0 to 4,
    // start 2 and direction +1: 2, 3, 4, then 2, 1, 0. A start past the end finds nothing.
    for (int way : {direction, -direction}) {
        for (std::ptrdiff_t r = start; r >= 0 && r < count; r += way) {
            if (Usable(static_cast<std::size_t>(r)))
                return ButtonOfRow(static_cast<std::size_t>(r));
        }
    }
    return nullptr;
}

std::size_t CMyToolBar::RowOf(const QWidget* button) const
{
    for (std::size_t row = 0; button && row < m_rowActions.size(); ++row) {
        if (m_rowKinds[row] == TB_KIND_BUTTON && widgetForAction(m_rowActions[row]) == button)
            return row;
    }
    // The row count stands for no row, for a null widget and for any widget that is not a button.
    return m_rowActions.size();
}

void CMyToolBar::KeepOneTabStop()
{
    const std::size_t focusRow = RowOf(window()->focusWidget());
    QToolButton* stop = nullptr;
    // A focused usable button keeps the stop; otherwise the nearest usable button to the previous
    // stop takes it.
    if (focusRow < m_rowActions.size() && Usable(focusRow))
        stop = ButtonOfRow(focusRow);
    else
        stop = NearestUsable(m_stopRow);
    if (stop)
        m_stopRow = RowOf(stop);
    for (std::size_t row = 0; row < m_rowActions.size(); ++row) {
        if (QToolButton* button = ButtonOfRow(row))
            button->setFocusPolicy(button == stop ? Qt::TabFocus : Qt::NoFocus);
    }
}

bool CMyToolBar::HandleKey(QToolButton* button, QKeyEvent* key)
{
    const std::size_t row = RowOf(button);
    if (row >= m_rowActions.size() || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        const bool back = key->key() == Qt::Key_Left || key->key() == Qt::Key_Up;
        // The next enabled button that way, round to the other end after the last.
        const std::size_t count = m_rowActions.size();
        for (std::size_t step = 1; step < count; ++step) {
            // Wraps at both ends: with 5 rows, Left from row 0 tries row 4 first.
            const std::size_t to = back ? (row + count - step) % count : (row + step) % count;
            if (Usable(to)) {
                QToolButton* next = ButtonOfRow(to);
                m_stopRow = to;
                next->setFocusPolicy(Qt::TabFocus);
                next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
                KeepOneTabStop();
                break;
            }
        }
        // Arrow keys are consumed even when no other button is usable.
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As Space does: the button's own click, which runs its command.
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    default:
        return false;
    }
}

void CMyToolBar::HideEmptySeparators()
{
    for (std::size_t i = 0; i < m_rowActions.size(); ++i) {
        if (m_rowKinds[i] != TB_KIND_SEPARATOR)
            continue;
        bool anyShown = false;
        // A separator stays visible only if an action between it and the next separator, or the
        // end, is visible.
        for (std::size_t j = i + 1; j < m_rowActions.size() && m_rowKinds[j] != TB_KIND_SEPARATOR; ++j)
            anyShown = anyShown || m_rowActions[j]->isVisible();
        m_rowActions[i]->setVisible(anyShown);
    }
}

QAction* CMyToolBar::ActionOf(int commandId) const
{
    const auto it = m_byCommand.find(commandId);
    return it == m_byCommand.end() ? nullptr : it->second;
}

int CMyToolBar::ButtonState(int commandId) const
{
    const auto it = m_states.find(commandId);
    // -1 for a command the toolbar has no button for.
    return it == m_states.end() ? -1 : it->second;
}

bool CMyToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (auto* button = qobject_cast<QToolButton*>(watched); button && HandleKey(button, static_cast<QKeyEvent*>(event)))
            return true;
    }
    // The focus came by the program, or a button was shown or hidden: Tab stops at a usable one.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::Show || event->type() == QEvent::Hide)
        KeepOneTabStop();
    if (event->type() == QEvent::ToolTip) {
        auto* button = qobject_cast<QToolButton*>(watched);
        // A disabled button shows no tip.
        if (button && !button->isEnabled())
            return true;
        if (button) {
            // A tip is shown as rich text whenever it looks like markup; the table's text is
            // shown as written instead (no tags obeyed, no image fetched).
            const QString tip = button->toolTip();
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                                   Qt::convertFromPlainText(tip, Qt::WhiteSpacePre), button);
            return true;
        }
    }
    // Other events go on to QToolBar's handling.
    return QToolBar::eventFilter(watched, event);
}
