// List 308 (the rows of the selected dial item) and the panel's state: buttons, radios, path text.
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <algorithm>

#include "app/page_helpers.h"
#include "core/app.h"
#include "dial/dial_panel.h"
#include "dial/group_check_list.h"
#include "mainwnd/dial_panel_host.h"
#include "mainwnd/main_dlg_ids.h"
#include "mainwnd/main_layout.h"
#include "mainwnd/path_text.h"
#include "model/page_types.h"
#include "model/setting_store.h"
#include "model/window_tables.h"
#include "platform/widgets/list_column_fit.h"
#include "platform/widgets/list_refill.h"

namespace {

// A text as the device would store it: characters without a device byte are dropped there.
QString AsDeviceText(const QString& text)
{
    // The buffer holds one byte per character plus a spare byte, all zero. The returned length
    // limits what is read back.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(text.size()) + 1, 0);
    const std::size_t length = StringToDeviceText(text, bytes.data(), bytes.size());
    return DeviceTextToString(bytes.data(), length);
}

struct ButtonStates {
    bool newOn = false;
    bool editOn = false;
    bool deleteOn = false;
};

// The button-state table of the panel.
ButtonStates ButtonStatesFor(int itemData, int rows)
{
    const bool hasRows = rows > 0;
    switch (DialItemKind(itemData)) {
    case DIAL_ITEM_FAVORITE:
        return {false, false, hasRows};
    case DIAL_ITEM_SPEED_DIAL:
        return {!hasRows, hasRows, hasRows};
    case DIAL_ITEM_GROUP:
        if (DialItemNumber(itemData) == 0)
            return {false, hasRows, false};
        return {false, hasRows, hasRows};
    default:
        break;
    }
    if (itemData == PAGE_TYPE_ADDRESS_BOOK || itemData == PAGE_TYPE_FAX_EMAIL || itemData == PAGE_TYPE_SCAN_TO_SERVER)
        return {true, false, false};
    return {};
}

QTreeWidgetItem* RowItem(const QString& number, const QString& name, const QString& address)
{
    return new QTreeWidgetItem(QStringList{number, name, address});
}

// A number's row: its entry's texts, or the number alone for a free number.
QTreeWidgetItem* SpeedDialRow(int number, const CSpeedDialEntry* entry)
{
    if (!entry)
        return RowItem(ThreeDigits(number), {}, {});
    return RowItem(ThreeDigits(entry->m_nNumber), DialFieldText(entry->m_szName, kDialNameSize),
                   DialFieldText(entry->m_szAddress, kDialAddressSize));
}

QTreeWidgetItem* ServerDestRow(int number, const CServerDestEntry* entry)
{
    if (!entry)
        return RowItem(ThreeDigits(number), {}, {});
    // A destination's address is a QString, so it passes through AsDeviceText to show what the
    // device would keep. A speed dial's address is a fixed-size field.
    return RowItem(ThreeDigits(entry->m_nNumber), DialFieldText(entry->m_szName, kDialNameSize),
                   AsDeviceText(entry->m_strAddress));
}

bool IsDialPageType(int pageType)
{
    // The top byte must equal 0x01, and at least one bit of PAGE_BITS_MASK must be set.
    return (pageType & 0xFF000000) == 0x01000000 && (pageType & PAGE_BITS_MASK) != 0;
}

}  // namespace

void CDialPanel::SetupDialListColumns()
{
    QTreeWidget* list = m_host.DialList();
    if (!list)
        return;
    // Only the table rows whose page mask fits the current page become columns. Their DPI-scaled
    // widths are kept as the minimum widths that FitDialListColumns enforces.
    qnk::ClearListForRefill(list);
    QStringList labels;
    std::vector<int> widths;
    for (const ListColumnItem& row : DialListColumnRows()) {
        if (ListColumnPageMaskApplies(row.pageMask, theApp.m_nCurPageType)) {
            labels << row.text;
            widths.push_back(ScaleByDpi(row.width));
        }
    }
    list->setColumnCount(static_cast<int>(labels.size()));
    list->setHeaderLabels(labels);
    list->setRootIsDecorated(false);
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (std::size_t i = 0; i < widths.size(); ++i)
        list->setColumnWidth(static_cast<int>(i), widths[i]);
    m_tableColumnWidths = widths;
}

void CDialPanel::FitDialListColumns()
{
    // A column is never narrower than the table gives it, and wide enough for its head and its
    // widest entry (the list then scrolls sideways).
    QTreeWidget* list = m_host.DialList();
    for (int column = 0; list && column < list->columnCount(); ++column) {
        const auto index = static_cast<std::size_t>(column);
        // A column beyond the table's widths has no minimum, so its contents alone decide its
        // width.
        const int table = index < m_tableColumnWidths.size() ? m_tableColumnWidths[index] : 0;
        list->setColumnWidth(column, std::max(qnk::ListColumnContentsWidth(list, column), table));
    }
}

void CDialPanel::FillDialList()
{
    // Rows go in before the fit, because the fit measures their contents.
    FillDialRows();
    FitDialListColumns();
}

void CDialPanel::FillDialRows()
{
    QTreeWidget* list = m_host.DialList();
    if (!list)
        return;
    qnk::ClearListForRefill(list);
    // The rows go in at once: each insertion on its own would be a change of the list's model.
    QList<QTreeWidgetItem*> rows = DialRowsOf(SelectedItemData());
    list->addTopLevelItems(rows);
}

// Builds list 308's rows from the item kind. A favourite gives one row under its two-digit slot. A
// speed-dial item gives its entry's row or nothing. A group gives its members' rows. Each page
// node gives a row for every number, registered or free. Looking up a favourite can prune it,
// which changes the lists.
QList<QTreeWidgetItem*> CDialPanel::DialRowsOf(int data)
{
    QList<QTreeWidgetItem*> rows;
    DialListRules rules = Rules();
    const int number = DialItemNumber(data);
    switch (DialItemKind(data)) {
    case DIAL_ITEM_FAVORITE: {
        const CFavoriteEntry* favorite = rules.FindFavorite(number);
        if (!favorite)
            return rows;
        // A favourite whose target is gone is erased here and shows no row, so the panel sees zero
        // rows for it.
        if (!rules.FavoriteTargetExists(*favorite)) {
            rules.PruneDanglingFavorite(number);
            return rows;
        }
        if (favorite->m_nKind == kFavoriteKindGroup) {
            // FavoriteTargetExists has just confirmed the target, so the entry looked up in each
            // branch below is present.
            const CGroupDialEntry* group = rules.FindGroup(favorite->m_nNumber);
            rows << RowItem(TwoDigits(number), GroupDisplayText(group->m_nNumber, group), {});
        } else if (favorite->m_nNumber <= kSpeedDialCount) {
            const CSpeedDialEntry* entry = rules.FindSpeedDial(favorite->m_nNumber);
            rows << RowItem(TwoDigits(number), DialFieldText(entry->m_szName, kDialNameSize),
                            DialFieldText(entry->m_szAddress, kDialAddressSize));
        } else {
            const CServerDestEntry* entry = rules.FindServerDest(favorite->m_nNumber);
            rows << RowItem(TwoDigits(number), DialFieldText(entry->m_szName, kDialNameSize),
                            AsDeviceText(entry->m_strAddress));
        }
        return rows;
    }
    case DIAL_ITEM_SPEED_DIAL:
        if (number <= kSpeedDialCount) {
            if (const CSpeedDialEntry* entry = rules.FindSpeedDial(number))
                rows << SpeedDialRow(number, entry);
        } else if (const CServerDestEntry* entry = rules.FindServerDest(number)) {
            rows << ServerDestRow(number, entry);
        }
        return rows;
    case DIAL_ITEM_GROUP: {
        const CGroupDialEntry* group = rules.FindGroup(DialItemGroup(data));
        if (!group)
            return rows;
        std::vector<int> members = GroupMembers(*group);
        // GroupMembers gives the array order, so the rows are sorted here before they are added.
        std::sort(members.begin(), members.end());
        for (int member : members) {
            // A group node (number 0) lists every member; a member item lists only its own number.
            if (number != 0 && member != number)
                continue;
            // A member that is neither a speed dial nor a destination gets no row.
            if (const CSpeedDialEntry* entry = rules.FindSpeedDial(member))
                rows << SpeedDialRow(member, entry);
            else if (const CServerDestEntry* dest = rules.FindServerDest(member))
                rows << ServerDestRow(member, dest);
        }
        return rows;
    }
    default:
        break;
    }
    // Page nodes carry their page type as item data.
    if (data == PAGE_TYPE_FAX_EMAIL) {
        // Registered entries are sorted by number: one walk fills the 220 rows.
        auto next = rules.Lists().m_vecSpeedDial.cbegin();
        const auto end = rules.Lists().m_vecSpeedDial.cend();
        for (int n = 1; n <= kSpeedDialCount; ++n) {
            // Example: speed dials 2 and 5 are registered. n=1 finds 2, so row 1 is free. n=2
            // matches. n=3 steps past 2 to 5, so rows 3 and 4 are free, and n=5 matches.
            while (next != end && next->m_nNumber < n)
                ++next;
            rows << SpeedDialRow(n, next != end && next->m_nNumber == n ? &*next : nullptr);
        }
    } else if (data == PAGE_TYPE_SCAN_TO_SERVER) {
        auto next = rules.Lists().m_vecServerDest.cbegin();
        const auto end = rules.Lists().m_vecServerDest.cend();
        for (int n = kServerDestFirstNumber; n <= kServerDestLastNumber; ++n) {
            while (next != end && next->m_nNumber < n)
                ++next;
            rows << ServerDestRow(n, next != end && next->m_nNumber == n ? &*next : nullptr);
        }
    }
    return rows;
}

void CDialPanel::UpdateDialPanel(int itemData)
{
    // An item no longer in the tree is replaced by theApp.m_nLastTreeItem. The row count read
    // below comes from the last FillDialList, so this must run after it.
    if (!m_host.FindTreeItem(itemData))
        itemData = theApp.m_nLastTreeItem;
    const int kind = DialItemKind(itemData);
    const int number = DialItemNumber(itemData);
    const int rows = m_host.DialList() ? m_host.DialList()->topLevelItemCount() : 0;
    const int pageType = theApp.m_nCurPageType;
    const bool pick = pageType == PAGE_TYPE_FAX_EMAIL || pageType == PAGE_TYPE_SCAN_TO_SERVER;

    // List 313 is shown only for a registered speed dial 1-220, or for a group's member item that
    // has a row.
    const bool groupsShown = rows > 0 && ((kind == DIAL_ITEM_SPEED_DIAL && number >= 1 && number <= kSpeedDialCount) ||
                                          (kind == DIAL_ITEM_GROUP && number > 0));
    m_host.ShowPanelControl(IDC_GROUP_LIST_CAPTION, groupsShown);
    m_host.ShowPanelControl(IDC_GROUP_LIST, groupsShown);

    // The radios show the current page, and they can be changed only on the fax/e-mail and
    // scan-to-server pages.
    if (pageType == PAGE_TYPE_SCAN_TO_SERVER)
        m_host.CheckPanelRadio(IDC_RADIO_FAX_EMAIL, IDC_RADIO_SCAN_TO_SERVER, IDC_RADIO_SCAN_TO_SERVER);
    else if (pageType == PAGE_TYPE_FAX_EMAIL)
        m_host.CheckPanelRadio(IDC_RADIO_FAX_EMAIL, IDC_RADIO_SCAN_TO_SERVER, IDC_RADIO_FAX_EMAIL);
    for (int id : {IDC_DIAL_KIND_FRAME, IDC_RADIO_FAX_EMAIL, IDC_RADIO_SCAN_TO_SERVER})
        m_host.EnablePanelControl(id, pick);

    QString path;
    // The path joins the ancestors' texts with backslashes, root first; the item's own text is
    // left out.
    if (const QTreeWidgetItem* item = m_host.FindTreeItem(itemData)) {
        for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            path = QLatin1Char('\\') + up->text(0) + path;
    }
    qnk::SetPathText(qobject_cast<QLabel*>(m_host.PanelControl(qnk::kPathTextId)), QLatin1Char('\\') + path);

    // Only dial page types enable the path, list 308 and list 313.
    const bool dialPage = IsDialPageType(pageType);
    for (int id : {qnk::kPathCaptionId, qnk::kPathTextId, IDC_DIAL_LIST, IDC_GROUP_LIST_CAPTION, IDC_GROUP_LIST})
        m_host.EnablePanelControl(id, dialPage);

    // The first row of list 313 is made current only when the panel moves to another item, so
    // refreshing the same item keeps the user's row.
    if (itemData != m_nLastPanelItem && m_host.GroupList()) {
        if (QTreeWidgetItem* first = m_host.GroupList()->topLevelItem(0)) {
            m_host.SetSyncingGroupList(true);
            m_host.GroupList()->setCurrentItem(first);
            first->setSelected(true);
            m_host.GroupList()->scrollToItem(first);
            m_host.SetSyncingGroupList(false);
        }
        m_nLastPanelItem = itemData;
    }

    m_host.ReapplyKeyboardCues();
    const ButtonStates states = ButtonStatesFor(itemData, rows);
    m_host.EnablePanelControl(IDC_BUTTON_NEW, states.newOn);
    m_host.EnablePanelControl(IDC_BUTTON_EDIT, states.editOn);
    m_host.EnablePanelControl(IDC_BUTTON_DELETE, states.deleteOn);
}

void CDialPanel::CheckGroupsOfNumber(int itemData, CGroupCheckList* list, int number)
{
    if (!list)
        list = m_groupList;
    if (!list)
        return;
    // When the given item has left the tree, the number is taken from the currently selected item
    // instead.
    if (itemData != -1 && !m_host.FindTreeItem(itemData))
        number = DialItemNumber(SelectedItemData());
    // The flag makes OnGroupCheckChanged ignore any check signals raised while the marks are set.
    m_bSettingGroupChecks = true;
    list->SetChecksQuietly(Rules().GroupsOfNumber(number));
    m_bSettingGroupChecks = false;
}
