/*
 * Wires the dial panel to its host window and handles the two dial-kind radios. The constructor
 * connects New, Edit, Delete and the radios to the panel's handlers. It puts a filter on list 308
 * so the list never keeps a current row, and wraps the host's group list in a CGroupCheckList
 * whose check changes go to OnGroupCheckChanged. Each radio collapses the other page's tree node
 * and makes its own node current and expanded. Rules() builds a new DialListRules over the host's
 * lists on every call, so no rules object outlives a change.
 */
#include "dial/dial_panel.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include "core/app.h"
#include "core/text_format.h"
#include "core/text_table.h"
#include "dial/group_check_list.h"
#include "mainwnd/dial_panel_host.h"
#include "mainwnd/main_dlg_ids.h"
#include "model/page_types.h"

namespace {

// Keeps list 308 without a selection and without a focused row: the row a click, a key or a
// refill makes current loses that state at once. The keys that would move the current row
// scroll the list instead, so that it can still be read from the keyboard.
class NoCurrentRowFilter : public QObject {
public:
    // The filter is a child of the list, so Qt deletes it with the list. Turning off selection
    // alone would still leave a current row, so the currentChanged hook below is needed as well.
    explicit NoCurrentRowFilter(QTreeWidget* list) : QObject(list), m_list(list)
    {
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->installEventFilter(this);
        // A valid index is cleared at once. Clearing sends currentChanged again with an invalid
        // index, and the isValid test ends that second call there.
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
            if (current.isValid())
                m_list->selectionModel()->clearCurrentIndex();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses on the list itself are taken; every other event goes on as usual.
        if (watched != m_list || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Any modifier except the keypad flag (Shift+Down, Ctrl+End) lets the key through
        // unchanged, so keypad arrows act like plain ones.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        struct KeyScroll {
            int key;
            QAbstractSlider::SliderAction action;
        };
        static constexpr KeyScroll kKeyScrolls[] = {
            {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},   {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
            {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub}, {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
            {Qt::Key_Home, QAbstractSlider::SliderToMinimum},     {Qt::Key_End, QAbstractSlider::SliderToMaximum},
        };
        for (const KeyScroll& scroll : kKeyScrolls) {
            if (scroll.key == key->key()) {
                m_list->verticalScrollBar()->triggerAction(scroll.action);
                // The key is consumed, so the view never gets the chance to move its current row.
                return true;
            }
        }
        return false;
    }

private:
    QTreeWidget* m_list;
};

}  // namespace


QString GroupDisplayText(int group, const CGroupDialEntry* entry)
{
    // A null entry and an entry with an empty name field both fall back to DefaultGroupText.
    const QString name = entry ? DialFieldText(entry->m_szName, kDialNameSize) : QString();
    return name.isEmpty() ? DefaultGroupText(group) : name;
}

CDialPanel::CDialPanel(DialPanelHost& host) : m_host(host)
{
    Connect();
}

void CDialPanel::CheckGroupsOfNumber(int number) { CheckGroupsOfNumber(-1, nullptr, number); }

DialListRules CDialPanel::Rules() { return DialListRules(m_host.Dials()); }

void CDialPanel::Connect()
{
    // A control the host does not have, or one that is not a button, is skipped without error.
    auto clicked = [this](int id, void (CDialPanel::*handler)()) {
        if (auto* button = qobject_cast<QAbstractButton*>(m_host.PanelControl(id)))
            connect(button, &QAbstractButton::clicked, this, handler);
    };
    clicked(IDC_BUTTON_NEW, &CDialPanel::OnNewRegistration);
    clicked(IDC_BUTTON_EDIT, &CDialPanel::OnEditRegistration);
    clicked(IDC_BUTTON_DELETE, &CDialPanel::OnDeleteRegistration);
    clicked(IDC_RADIO_FAX_EMAIL, &CDialPanel::OnFaxEmail);
    clicked(IDC_RADIO_SCAN_TO_SERVER, &CDialPanel::OnScanToServer);
    // List 308 never shows a selection.
    if (m_host.DialList())
        new NoCurrentRowFilter(m_host.DialList());
    // m_groupList stays null when the host has no group list. CheckGroupsOfNumber tests for that,
    // and OnGroupCheckChanged is only connected when the list exists.
    if (m_host.GroupList()) {
        m_groupList = new CGroupCheckList(m_host.GroupList());
        connect(m_groupList, &CGroupCheckList::checkChanged, this, &CDialPanel::OnGroupCheckChanged);
    }
}

int CDialPanel::SelectedItemData() const
{
    return m_host.Tree() ? m_host.TreeItemData(m_host.Tree()->currentItem()) : 0;
}

void CDialPanel::OnFaxEmail() { ShowDialNode(PAGE_TYPE_FAX_EMAIL, PAGE_TYPE_SCAN_TO_SERVER); }

void CDialPanel::OnScanToServer() { ShowDialNode(PAGE_TYPE_SCAN_TO_SERVER, PAGE_TYPE_FAX_EMAIL); }

void CDialPanel::ShowDialNode(int nodeType, int otherNodeType)
{
    if (!m_host.Tree())
        return;
    // Repaints are held while one node collapses and the other is selected and expanded, so the
    // tree redraws once. When the node is missing, nothing changes.
    m_host.Tree()->setUpdatesEnabled(false);
    if (m_host.FindTreeItem(nodeType)) {
        if (QTreeWidgetItem* other = m_host.FindTreeItem(otherNodeType))
            other->setExpanded(false);
        // Making the node current runs the window's selection handler.
        m_host.Tree()->setCurrentItem(m_host.FindTreeItem(nodeType));
        // The selection change may rebuild rows: the node is looked up again.
        if (QTreeWidgetItem* node = m_host.FindTreeItem(nodeType))
            node->setExpanded(true);
    }
    m_host.Tree()->setUpdatesEnabled(true);
}
