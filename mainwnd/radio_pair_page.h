#pragma once
// The pages that hold one setting as two radio buttons (remote monitor, memory direct, camera
// direct, USB). Loading checks one radio of the pair from the item; storing writes the item from
// the pair and never fails. Each page has its own rule; note the USB pair, whose first radio
// stands for 0.
#include <QString>

#include "mainwnd/tree_page.h"

namespace qnk {
class DialogCore;
}

struct RadioPairRule {
    int pageType;
    const char* section;
    const char* item;
    int firstRadio;    // the pair's ids, first starts the group
    int secondRadio;
    int nonZeroRadio;  // checked when the item is not 0; the other one when it is 0
    int storeRadio;    // storing: the item is valueWhenChecked when this radio is checked,
    int valueWhenChecked;  // else valueOtherwise (also when neither is checked)
    int valueOtherwise;
};

inline constexpr int kRadioPairRuleCount = 4;
extern const RadioPairRule g_RadioPairRules[kRadioPairRuleCount];
// The rule of a radio-pair page type, or null.
const RadioPairRule* RadioPairRuleFor(int pageType);

// Checks the radio of the item's value and unchecks the other.
void LoadRadioPair(qnk::DialogCore& page, const RadioPairRule& rule);
// Writes the item from the pair.
void StoreRadioPair(const qnk::DialogCore& page, const RadioPairRule& rule);

class CRadioPairPage : public CTreePage {
    Q_OBJECT

public:
    // rule must outlive the page (a row of g_RadioPairRules).
    explicit CRadioPairPage(const RadioPairRule& rule, QWidget* parent = nullptr);

    const RadioPairRule& Rule() const { return m_rule; }

    void LoadSettings() override;
    // Applies the rule and returns 0; there is never a failing control.
    QnkResult SaveSettings(QWidget** failingControl) override;

private:
    const RadioPairRule& m_rule;
};
