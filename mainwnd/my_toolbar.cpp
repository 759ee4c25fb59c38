#include "mainwnd/my_toolbar.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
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
    if (m_initialised)
        return QNK_OK;
    m_initialised = true;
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
                button->installEventFilter(this);
            }
            m_states[id] = TB_STATE_ENABLED;
        } else {
            return E_WINDOW_SETUP;
        }
        action->setData(row.commandId);
        m_rowActions.push_back(action);
        m_rowKinds.push_back(row.kind);
        m_byCommand[row.commandId] = action;
    }
    return QNK_OK;
}

void CMyToolBar::SetButtonState(int state, int commandId)
{
    auto it = m_states.find(commandId);
    if (it == m_states.end())
        return;
    QAction* action = m_byCommand[commandId];
    it->second = state;
    action->setEnabled(state == TB_STATE_ENABLED);
    action->setVisible(state != TB_STATE_HIDDEN);
}

void CMyToolBar::HideEmptySeparators()
{
    for (std::size_t i = 0; i < m_rowActions.size(); ++i) {
        if (m_rowKinds[i] != TB_KIND_SEPARATOR)
            continue;
        bool anyShown = false;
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
    return it == m_states.end() ? -1 : it->second;
}

bool CMyToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* button = qobject_cast<QToolButton*>(watched);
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
    return QToolBar::eventFilter(watched, event);
}
