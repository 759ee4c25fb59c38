#pragma once
// The 20-row group check list (row r stands for group r + 1) of the dial panel and of the speed-dial
// editor. A tree widget reports every change of an item's data, its text included, as one
// "changed" signal; this class remembers each row's check mark and reports only real check
// changes. A check the program sets through SetChecked is reported like a click (the editor's
// trial copy of the groups must follow it); SetChecksQuietly, the marks of a number's groups,
// and text changes are not.
#include <QObject>
#include <QString>
#include <array>

#include "dial/dial_list_rules.h"
#include "platform/reentry_guard.h"

class QTreeWidget;
class QTreeWidgetItem;

class CGroupCheckList : public QObject {
    Q_OBJECT

public:
    explicit CGroupCheckList(QTreeWidget* list);

    int RowCount() const;
    GroupChecks Checks() const;
    bool IsChecked(int row) const;
    // Row texts (the names a new group takes).
    std::array<QString, kGroupDialCount> Names() const;
    // Sets a row's text; the column widens to the widest row, so that names that differ only
    // towards their end never show as the same cut text (the list scrolls sideways instead).
    void SetRowText(int row, const QString& text);
    // Sets every row's text (row r the text at r) and fits the column once for all of them.
    void SetRowTexts(const std::array<QString, kGroupDialCount>& texts);

    // The program marks a number's groups: nothing is reported.
    void SetChecksQuietly(const GroupChecks& checks);
    // The program clears or sets one mark: reported as checkChanged when it changes.
    void SetChecked(int row, bool checked);
    // The program clears one mark without a report (a refused click).
    void ClearQuietly(int row);
    // The clicked row becomes the current, selected row.
    void SelectRow(int row);

Q_SIGNALS:
    void checkChanged(int row, bool checked);

private:
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void Remember();
    void FitNameColumn();

    QTreeWidget* m_list;
    std::array<bool, kGroupDialCount> m_marks{};
    // The name column's width as the list was filled; -1 until the first fit after a fill.
    int m_filledWidth = -1;
    qnk::ReentryGuard m_quiet;
};
