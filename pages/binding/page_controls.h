#pragma once
// What the binding layer needs of a page's controls, by control id, with no widget in sight: the
// dialog core stands behind it in the program (DialogCoreControls), a fake in tests. Every call on
// an id the page does not have does nothing and reads as empty, unchecked, hidden, -1.
#include <QString>
#include <vector>

#include "app/combo_items.h"

namespace qnk {

class DialogCore;

class PageControls {
public:
    virtual ~PageControls() = default;

    virtual bool Has(int id) const = 0;

    // Check boxes and radio buttons. Unchecking a radio may leave its group with none checked.
    virtual bool IsChecked(int id) const = 0;
    virtual void SetChecked(int id, bool checked) = 0;

    // Edits and labels; a label shows the text as plain text.
    virtual QString Text(int id) const = 0;
    virtual void SetText(int id, const QString& text) = 0;

    // Combo boxes: the items replace every earlier one and nothing is selected afterwards.
    virtual void SetComboItems(int id, const std::vector<ComboItem>& items) = 0;
    virtual int ComboCount(int id) const = 0;
    virtual int ComboItemData(int id, int index) const = 0;  // -1 past the end
    virtual int ComboIndex(int id) const = 0;                // -1: nothing selected
    virtual void SetComboIndex(int id, int index) = 0;       // -1 clears the selection

    // Sliders (trackbars).
    virtual void SetSliderRange(int id, int minimum, int maximum) = 0;
    virtual int SliderPos(int id) const = 0;
    virtual void SetSliderPos(int id, int pos) = 0;

    // The control's own show and enable state (WS_VISIBLE, WS_DISABLED), whatever its parents'.
    virtual bool IsShown(int id) const = 0;
    virtual void Show(int id, bool show) = 0;
    virtual bool IsEnabled(int id) const = 0;
    virtual void Enable(int id, bool enable) = 0;
};

// The program's controls: a page's or dialog's template widgets. Combo items go through the shared
// item list (so their texts pass the ANSI code page as everywhere else); a combo box that is a
// CMyComboBox remembers the selection as its SelectByItemData would.
class DialogCoreControls final : public PageControls {
public:
    explicit DialogCoreControls(DialogCore& dialog) : m_dialog(dialog) {}

    bool Has(int id) const override;
    bool IsChecked(int id) const override;
    void SetChecked(int id, bool checked) override;
    QString Text(int id) const override;
    void SetText(int id, const QString& text) override;
    void SetComboItems(int id, const std::vector<ComboItem>& items) override;
    int ComboCount(int id) const override;
    int ComboItemData(int id, int index) const override;
    int ComboIndex(int id) const override;
    void SetComboIndex(int id, int index) override;
    void SetSliderRange(int id, int minimum, int maximum) override;
    int SliderPos(int id) const override;
    void SetSliderPos(int id, int pos) override;
    bool IsShown(int id) const override;
    void Show(int id, bool show) override;
    bool IsEnabled(int id) const override;
    void Enable(int id, bool enable) override;

private:
    DialogCore& m_dialog;
};

}  // namespace qnk
