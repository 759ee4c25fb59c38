#include "dial/group_check_list.h"

#include <QTreeWidget>
#include <algorithm>

#include "platform/widgets/list_column_fit.h"


CGroupCheckList::CGroupCheckList(QTreeWidget* list) : QObject(list), m_list(list)
{
    Remember();
    connect(m_list, &QTreeWidget::itemChanged, this, &CGroupCheckList::OnItemChanged);
    // The window fills the list again after a download: the marks are read again.
    QAbstractItemModel* model = m_list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &CGroupCheckList::Remember);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CGroupCheckList::Remember);
    connect(model, &QAbstractItemModel::modelReset, this, &CGroupCheckList::Remember);
    // Filled again: the next fit starts from the width the new fill gives.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { m_filledWidth = -1; });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { m_filledWidth = -1; });
}

int CGroupCheckList::RowCount() const
{
    return std::min(m_list->topLevelItemCount(), kGroupDialCount);
}

void CGroupCheckList::Remember()
{
    // The list's model is cleared while the list itself is being destroyed (it is then no longer
    // a tree widget): nothing is left to remember.
    if (!qobject_cast<QTreeWidget*>(parent()))
        return;
    for (int row = 0; row < kGroupDialCount; ++row)
        m_marks[static_cast<std::size_t>(row)] = IsChecked(row);
}

bool CGroupCheckList::IsChecked(int row) const
{
    const QTreeWidgetItem* item = row >= 0 && row < RowCount() ? m_list->topLevelItem(row) : nullptr;
    return item && item->checkState(0) == Qt::Checked;
}

GroupChecks CGroupCheckList::Checks() const
{
    GroupChecks checks{};
    for (int row = 0; row < kGroupDialCount; ++row)
        checks[static_cast<std::size_t>(row)] = IsChecked(row);
    return checks;
}

std::array<QString, kGroupDialCount> CGroupCheckList::Names() const
{
    std::array<QString, kGroupDialCount> names;
    for (int row = 0; row < RowCount(); ++row)
        names[static_cast<std::size_t>(row)] = m_list->topLevelItem(row)->text(0);
    return names;
}

void CGroupCheckList::SetRowText(int row, const QString& text)
{
    if (row < 0 || row >= RowCount())
        return;
    m_list->topLevelItem(row)->setText(0, text);
    FitNameColumn();
}

void CGroupCheckList::SetRowTexts(const std::array<QString, kGroupDialCount>& texts)
{
    for (int row = 0; row < RowCount(); ++row)
        m_list->topLevelItem(row)->setText(0, texts[static_cast<std::size_t>(row)]);
    FitNameColumn();
}

void CGroupCheckList::FitNameColumn()
{
    // As wide as the widest name shown, narrower again when long names give way to short ones
    // (else a sideways bar stays where every name fits), never narrower than the width the list
    // was filled with.
    if (m_filledWidth < 0)
        m_filledWidth = m_list->columnWidth(0);
    const int needed = std::max(m_filledWidth, qnk::ListColumnWidestCell(m_list, 0));
    if (needed != m_list->columnWidth(0))
        m_list->setColumnWidth(0, needed);
}

void CGroupCheckList::SetChecksQuietly(const GroupChecks& checks)
{
    qnk::ReentryGuard::Scope quiet(m_quiet);
    for (int row = 0; row < RowCount(); ++row)
        m_list->topLevelItem(row)->setCheckState(0, checks[static_cast<std::size_t>(row)] ? Qt::Checked : Qt::Unchecked);
    Remember();
}

void CGroupCheckList::SetChecked(int row, bool checked)
{
    if (row >= 0 && row < RowCount())
        m_list->topLevelItem(row)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void CGroupCheckList::ClearQuietly(int row)
{
    qnk::ReentryGuard::Scope quiet(m_quiet);
    SetChecked(row, false);
    Remember();
}

void CGroupCheckList::SelectRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    m_list->setCurrentItem(item);
    item->setSelected(true);
}

void CGroupCheckList::OnItemChanged(QTreeWidgetItem* item, int column)
{
    if (column != 0)
        return;
    const int row = m_list->indexOfTopLevelItem(item);
    if (row < 0 || row >= kGroupDialCount)
        return;
    const bool checked = item->checkState(0) == Qt::Checked;
    bool& mark = m_marks[static_cast<std::size_t>(row)];
    if (checked == mark)
        return;  // a text or other data change, or the mark it already had
    mark = checked;
    if (!m_quiet.Active())
        Q_EMIT checkChanged(row, checked);
}
