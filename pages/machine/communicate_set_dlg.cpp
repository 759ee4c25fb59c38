/*
 * Binds the communication settings page to its stored items, text table and PBX prefix rule, then
 * after each load shows and enables its rows by the user page's stored fax country and the
 * application's dial mode. The state lists come from the page's table functions; this file only
 * applies them.
 */
#include "pages/machine/communicate_set_dlg.h"

#include "app/edit_rule.h"
#include "core/app.h"
#include "model/setting_store.h"
#include "pages/machine/communicate_set_tables.h"
#include "ui_communicate_set_dlg.h"

namespace {

// Each entry is shown or hidden and then enabled or disabled, in list order.
void ApplyStates(qnk::PageControls& controls, const std::vector<CommControlState>& states)
{
    for (const CommControlState& s : states) {
        controls.Show(s.ctrlId, s.shown);
        controls.Enable(s.ctrlId, s.enabled);
    }
}

}  // namespace

CCommunicateSetDlg::CCommunicateSetDlg(QWidget* parent)
    : CBoundPage(parent), m_ui(std::make_unique<Ui::CommunicateSetDlg>())
{
    SetupTemplate(*m_ui);
}

CCommunicateSetDlg::~CCommunicateSetDlg() = default;

const qnk::BindingTable& CCommunicateSetDlg::Bindings() const
{
    return CommunicateSetBindings();
}

const std::vector<qnk::ControlRule>& CCommunicateSetDlg::ControlRules() const
{
    // The prefix is only asked for on a PBX line.
    static const std::vector<qnk::ControlRule> rules{
        {{IDC_CS_PSTN, IDC_CS_PBX},
         {IDC_CS_PBX_PREFIX_LABEL, IDC_CS_PBX_PREFIX},
         [](const qnk::PageControls& controls) { return controls.IsChecked(IDC_CS_PBX); }},
    };
    return rules;
}

qnk::TextPolicy CCommunicateSetDlg::PageTextPolicy() const
{
    return qnk::TextPolicy{.noMaskColumn = true};
}

const DlgTextItem* CCommunicateSetDlg::TextItems() const
{
    return g_CommunicateSetTextItems;
}

void CCommunicateSetDlg::InitPageControls()
{
    // The prefix edit takes at most kPbxPrefixChars digits.
    qnk::ApplyEditRule(*this, {IDC_CS_PBX_PREFIX, kPbxPrefixChars, INPUT_TYPE_DIGITS});
}

void CCommunicateSetDlg::AfterLoad()
{
    // Read from the stored user settings, not from this page's controls.
    const int country = GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"));
    ApplyStates(Controls(), TelFaxRowStates(country));
    ApplyStates(Controls(), DialModeControlStates(theApp.m_nDialMode));
}
