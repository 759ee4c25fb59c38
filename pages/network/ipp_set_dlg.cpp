/*
 * Runs the IPP settings dialog on CNetworkDialog. Setup names the text table, scale key and
 * buttons, and Bindings supplies IppSetBindings. SetUpControls applies the edit limits and seeds
 * the password that KeepAcceptedText tracks. AfterLoad copies the device's name and place for a
 * known model and fills the job-size text. LayOut hides the rows the variant lacks and restacks
 * the rest through StackIppRows. Refused checks the shown edits in order and stops at the first
 * one it refuses.
 */
#include "pages/network/ipp_set_dlg.h"

#include <QLineEdit>

#include "app/edit_rule.h"
#include "app/input_check.h"
#include "app/my_edit.h"
#include "core/app.h"
#include "core/text_table.h"
#include "model/setting_store.h"
#include "pages/binding/accepted_text.h"
#include "pages/network/ipp_tables.h"
#include "pages/network/network_bindings.h"
#include "pages/network/network_layout.h"
#include "pages/network/wsd_logout_tables.h"
#include "ui_ipp_set_dlg.h"

using namespace qnk::net;

namespace {

// Edits limited to 127 printable characters in SetUpControls.
constexpr int kEditIds[] = {IDC_IPP_PRINTER_NAME, IDC_IPP_PRINTER_LOCATION, IDC_IPP_PRINTER_INFO, IDC_IPP_MORE_INFO,
                            IDC_IPP_PRINTER_URI, IDC_IPP_DRIVER_INSTALLER, IDC_IPP_MAKE_AND_MODEL,
                            IDC_IPP_MANUFACTURER_INFO, IDC_IPP_OPERATOR_MESSAGE, IDC_IPP_REALM};
// Edits limited to 20 printable characters; the password edit is also made a password edit.
constexpr int kShortEditIds[] = {IDC_IPP_USER_NAME, IDC_IPP_PASSWORD};

// The first row of kind 1 or 2 with the id, or -1.
int LayoutRowOf(int ctrlId)
{
    // g_IppSetRowKinds runs parallel to g_IppSetText, so the same index gives a row's kind. The
    // caption row has id 0 and kind 0 and never matches, so an id of 0 returns -1.
    for (int i = 0; !IsDlgTextEnd(g_IppSetText[i]); ++i) {
        if (g_IppSetText[i].ctrlId == ctrlId && g_IppSetRowKinds[i] != 0)
            return i;
    }
    return -1;
}

}  // namespace

CIppSetDlg::CIppSetDlg(QWidget* parent) : CNetworkDialog(parent), m_ui(std::make_unique<Ui::IppSetDlg>())
{
    SetupTemplate(*m_ui);
}

CIppSetDlg::~CIppSetDlg() = default;

CNetworkDialog::DialogSetup CIppSetDlg::Setup() const
{
    return {g_IppSetText, "STR_RATIO_DLG_IPP_SETTING", IDC_IPP_OK, IDC_IPP_CANCEL, RowShow::ByMask};
}

const qnk::BindingTable& CIppSetDlg::Bindings() const
{
    return IppSetBindings();
}

void CIppSetDlg::DeclareHandlers()
{
    CNetworkDialog::DeclareHandlers();
    // m_strLastPassword holds the text KeepAcceptedText works from, and IsLoading() is passed at
    // every change.
    OnChange(IDC_IPP_PASSWORD, [this] { qnk::KeepAcceptedText(*this, IDC_IPP_PASSWORD, m_strLastPassword, IsLoading()); });
}

void CIppSetDlg::SetUpControls()
{
    // Seeds the last accepted password from the edit's current text before any change handler runs
    // on it.
    m_strLastPassword = GetDlgItemText(IDC_IPP_PASSWORD);
    for (int id : kEditIds)
        qnk::ApplyEditRule(*this, {id, 127, INPUT_TYPE_PRINTABLE});
    for (int id : kShortEditIds)
        qnk::ApplyEditRule(*this, {id, 20, INPUT_TYPE_PRINTABLE});
    qnk::MakePasswordEdit(GetDlgItemAs<CMyEdit>(IDC_IPP_PASSWORD));
}

void CIppSetDlg::AfterLoad()
{
    if (Context().knownModel) {
        // A known model announces the device's own name and place.
        const QString machine = QString::fromLatin1(kWsdMachineSection);
        SetDlgItemText(IDC_IPP_PRINTER_NAME, GetSettingString(machine, QString::fromLatin1(kMachineNameItem)));
        SetDlgItemText(IDC_IPP_PRINTER_LOCATION, GetSettingString(machine, QString::fromLatin1(kMachinePlaceItem)));
    }
    // The job size is read directly from the store rather than through the binding table. It is
    // shown with grouped digits followed by the unit text, so 1048576 becomes "1,048,576" plus the
    // unit.
    const int jobSize = GetSettingInt(QStringLiteral("IPP_SET_DLG"), QString::fromLatin1(kIppJobSizeItem));
    SetDlgItemText(IDC_IPP_JOB_SIZE, GroupedDigits(jobSize) + StringByKey(QString::fromLatin1(kIppJobSizeUnitKey)));
    // Each time AfterLoad runs, these four edits are made read-only exactly when the model is
    // known and editable otherwise. A control that is not a QLineEdit is skipped.
    for (int id : {IDC_IPP_PRINTER_NAME, IDC_IPP_PRINTER_LOCATION, IDC_IPP_PRINTER_INFO, IDC_IPP_PRINTER_URI}) {
        if (auto* edit = GetDlgItemAs<QLineEdit>(id))
            edit->setReadOnly(Context().knownModel);
    }
}

void CIppSetDlg::LayOut()
{
    std::vector<CtrlLayoutItem> entries;
    for (QWidget* child : TemplateControls()) {
        // A child with no ctrlId property reads as 0, which matches only the kind-0 caption row.
        // LayoutRowOf then returns -1, and the child is neither hidden nor moved.
        const int id = child->property("ctrlId").toInt();
        const int row = LayoutRowOf(id);
        if (row < 0)
            continue;
        // The job-size label and value are always hidden here, whatever the variant mask says.
        const bool shown = id != IDC_IPP_JOB_SIZE_LABEL && id != IDC_IPP_JOB_SIZE &&
                           DlgTextRowApplies(g_IppSetText[row], Context().variantMask);
        child->setHidden(!shown);
        if (shown) {
            const QRect r = child->geometry();
            // The edges are stored as left, top, right and bottom, where right is left plus width
            // and bottom is top plus height.
            entries.push_back({id, r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), g_IppSetRowKinds[row]});
        }
    }
    const QWidget* top = GetDlgItem(IDC_IPP_PRINT);
    // Stacking starts at the top of the print checkbox, or at 0 if that control is missing.
    const StackResult stacked = StackIppRows(entries, top ? top->y() : 0, IDC_IPP_OK, IDC_IPP_CANCEL);
    for (const LayoutMove& move : stacked.moves)
        GetDlgItem(move.ctrlId)->move(move.topLeft);
    resize(width(), stacked.clientHeight);
}

bool CIppSetDlg::Refused()
{
    // A hidden edit is never refused. A shown edit is refused when its text fails the printable
    // check, or when it is empty and emptyRefused is set.
    const auto refused = [this](int id, bool emptyRefused) {
        if (!IsShown(id))
            return false;
        const QString text = GetDlgItemText(id);
        return !IsValidInputText(text, INPUT_TYPE_PRINTABLE) || (emptyRefused && text.isEmpty());
    };
    std::vector<int> checked;
    // The name, place and info edits are checked only in variants that have a VARIANT_GENERIC_MASK
    // bit.
    if (Context().variantMask & VARIANT_GENERIC_MASK)
        checked = {IDC_IPP_PRINTER_NAME, IDC_IPP_PRINTER_LOCATION, IDC_IPP_PRINTER_INFO};
    for (int id : {IDC_IPP_MORE_INFO, IDC_IPP_DRIVER_INSTALLER, IDC_IPP_MAKE_AND_MODEL, IDC_IPP_MANUFACTURER_INFO,
                   IDC_IPP_OPERATOR_MESSAGE, IDC_IPP_PRINTER_URI})
        checked.push_back(id);
    // The first refused edit, in list order, ends the check, so RefuseAt reports one control at a
    // time.
    for (int id : checked) {
        if (refused(id, false))
            return RefuseAt(E_INVALID_RANGE_VALUE, id);
    }
    // Known models also refuse an empty user name, password or realm.
    if (Context().knownModel) {
        for (int id : {IDC_IPP_USER_NAME, IDC_IPP_PASSWORD, IDC_IPP_REALM}) {
            if (refused(id, true))
                return RefuseAt(E_INVALID_RANGE_VALUE, id);
        }
    }
    return false;
}
