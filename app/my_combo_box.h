#pragma once
// The program's drop-down list: filled with items (app/combo_items.h) in the order of a choice
// table and selected by stored value; items with an empty text are separator lines, which
// the mouse and the keys of the open list cannot choose and the arrow keys of the closed box skip;
// a drop-down that closes with nothing selected selects again the item last selected by value;
// the wheel turns it only while it has the focus.
//
// Templates use it by promotion: <class>CMyComboBox</class><extends>QComboBox</extends>
// <header>app/my_combo_box.h</header>. Its user choice is the dialog's OnSelChange (activated).
#include <QComboBox>

class QAbstractItemView;
#include <vector>

struct ComboItem;

class CMyComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CMyComboBox(QWidget* parent = nullptr);

    // The index SelectByItemData last selected; -1 until then.
    int m_nLastSel = -1;

    // Puts the items into the box: 1 when they differed from the box's and replaced them (nothing
    // is selected afterwards), 0 when they were the same (the box stays as it was).
    int FillFromItems(const std::vector<ComboItem>& items);
    // FillFromItems with g_ComboItemList, which is emptied in every case.
    int FillFromItemList();
    // The drop-down is at least as wide as the widest item text plus a scroll bar and 8.
    void FitDroppedWidth();
    // Selects the first item whose data is value and remembers its index: the item count. When
    // none has it: item 0 is selected and remembered, -1. No item at all: -1.
    int SelectByItemData(int value);
    // The item data of item index, or -1.
    int ItemData(int index) const;

    void showPopup() override;
    void hidePopup() override;
    // The drop-down list, made (with the separator rules) if it is not made yet. Most boxes are
    // never opened, so each makes its list when it is first needed rather than when it is made.
    QAbstractItemView* view() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* key) override;

private:
    void PrepareList() const;

    bool m_listPrepared = false;
    int m_pendingDroppedWidth = -1;  // the least width of the list, fitted before it was made
};

// Whether the box's drop-down list is open, without making a list that was never made.
bool IsDropDownListOpen(const QComboBox* combo);
