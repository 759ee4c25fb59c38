/*
 * Connects four settings pages to a single setting each, shown as a pair of radio buttons. Each
 * page has one row of g_RadioPairRules, found by page type. LoadRadioPair checks one radio of the
 * pair from the stored value. StoreRadioPair writes one of two values, depending on whether the
 * rule's store radio is checked. CRadioPairPage only passes its rule to these two functions.
 */
#include "mainwnd/radio_pair_page.h"

#include <algorithm>

#include "model/page_types.h"
#include "model/setting_store.h"
#include "platform/dialog_core.h"

// Memory direct and USB test the radio of 0, so that a pair with neither checked stores 1.
const RadioPairRule g_RadioPairRules[kRadioPairRuleCount] = {
    {PAGE_TYPE_REMOTE_MONITOR, "REMOTE_MONITOR_DLG", "ADMIN_S_REM_MONITOR_STATUS", 1951, 1952, 1951, 1951, 1, 0},
    {PAGE_TYPE_MEMORY_DIRECT, "MEMORY_DIRECT_DLG", "MEMORY_DIRECT", 1971, 1972, 1971, 1972, 0, 1},
    {PAGE_TYPE_CAMERA_DIRECT, "CAMERA_DIRECT_DLG", "CAMERA_DIRECT", 1991, 1992, 1991, 1991, 1, 0},
    {PAGE_TYPE_USB, "USB_SET_DLG", "USB_SET", 3081, 3082, 3082, 3081, 0, 1},
};

const RadioPairRule* RadioPairRuleFor(int pageType)
{
    // A linear scan over the four rows, so the first row whose type matches wins.
    for (const RadioPairRule& rule : g_RadioPairRules) {
        if (rule.pageType == pageType)
            return &rule;
    }
    return nullptr;
}

void LoadRadioPair(qnk::DialogCore& page, const RadioPairRule& rule)
{
    const int value = GetSettingInt(QString::fromLatin1(rule.section), QString::fromLatin1(rule.item));
    // The radio for 0 is whichever id is not nonZeroRadio. For example, memory direct has
    // nonZeroRadio 1971, so 1972 stands for 0. USB has nonZeroRadio 3082, so 3081 stands for 0.
    const int zeroRadio = rule.nonZeroRadio == rule.firstRadio ? rule.secondRadio : rule.firstRadio;
    // The range runs from the lower id to the higher one, so the order of the two ids in the rule
    // does not matter.
    page.CheckRadioButton(std::min(rule.firstRadio, rule.secondRadio), std::max(rule.firstRadio, rule.secondRadio),
                          value != 0 ? rule.nonZeroRadio : zeroRadio);
}

void StoreRadioPair(const qnk::DialogCore& page, const RadioPairRule& rule)
{
    // For example, USB has storeRadio 3081, so the value is 0 when 3081 is checked and 1
    // otherwise, including when neither radio is checked.
    const int value = page.IsDlgButtonChecked(rule.storeRadio) ? rule.valueWhenChecked : rule.valueOtherwise;
    SetSettingInt(QString::fromLatin1(rule.section), QString::fromLatin1(rule.item), value);
}

CRadioPairPage::CRadioPairPage(const RadioPairRule& rule, QWidget* parent) : CTreePage(parent), m_rule(rule) {}

void CRadioPairPage::LoadSettings()
{
    LoadRadioPair(*this, m_rule);
}

QnkResult CRadioPairPage::SaveSettings(QWidget** /*failingControl*/)
{
    // With no failing control id, FailingControl returns null.
    m_nFailCtrlId = -1;
    StoreRadioPair(*this, m_rule);
    return QNK_OK;
}
