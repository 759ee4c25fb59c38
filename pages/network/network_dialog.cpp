/*
 * Base for the modal network dialogs. OnInitDialog applies the text table, scales the dialog,
 * loads the binding table between the SetUpControls and AfterLoad hooks, and then calls LayOut.
 * OnOk runs Refused, then the table's validation, then stores the table and calls AfterStore.
 * Cancel ends the dialog and stores nothing. CloseUpHiddenLines lets a dialog laid out in lines
 * drop the space left by hidden rows.
 */
#include "pages/network/network_dialog.h"

#include "app/page_scaling.h"
#include "core/app.h"
#include "core/widgets/text_table_widgets.h"
#include "pages/binding/hidden_row_layout.h"
#include "platform/win_types.h"

// Records each control's rectangle and whether it is shown, then moves each control vertically to
// the top of its closed-up rectangle; the x position is kept. Nothing moves when no height was
// freed.
int CloseUpHiddenLines(const std::vector<QWidget*>& controls)
{
    std::vector<qnk::BandControl> placed;
    for (const QWidget* control : controls)
        placed.push_back({control->geometry(), !control->isHidden()});
    const qnk::ClosedBands closed = qnk::CloseHiddenBands(placed, qnk::BandRule::DialogLines);
    for (std::size_t i = 0; i < controls.size() && closed.freed != 0; ++i)
        controls[i]->move(controls[i]->x(), closed.rects[i].top());
    return closed.freed;
}

CNetworkDialog::CNetworkDialog(QWidget* parent) : DialogBase(parent) {}

CNetworkDialog::~CNetworkDialog() = default;

const std::vector<qnk::ControlRule>& CNetworkDialog::ControlRules() const
{
    static const std::vector<qnk::ControlRule> none;
    return none;
}

void CNetworkDialog::DeclareHandlers()
{
    const DialogSetup setup = Setup();
    SetOkButton(setup.okId);
    OnCommand(setup.okId, [this] { OnOk(); });
    OnCommand(setup.cancelId, [this] { EndDialog(IDCANCEL); });
    // The rules are handed over as a callback, so the override in effect when the rules are
    // applied is the one used.
    m_bound.DeclareControlRules([this]() -> const std::vector<qnk::ControlRule>& { return ControlRules(); });
}

bool CNetworkDialog::OnInitDialog()
{
    DialogBase::OnInitDialog();
    const DialogSetup setup = Setup();
    ApplyTexts(setup);
    if (setup.scaleKey)
        ScaleByTextTable(this, QString::fromLatin1(setup.scaleKey));
    m_bound.Load(Bindings(), [this] { SetUpControls(); }, [this] { AfterLoad(); });
    // LayOut comes after loading, so it sees the show state left by the texts and AfterLoad.
    LayOut();
    return true;
}

void CNetworkDialog::ApplyTexts(const DialogSetup& setup)
{
    const std::uint32_t variantMask = qnk::BindContext::FromApp().variantMask;
    for (const DlgTextItem* row = setup.texts; row && !IsDlgTextEnd(*row); ++row) {
        const bool applies = DlgTextRowApplies(*row, variantMask);
        // Rows with a null or empty key get no text; with textsWhateverMask set, text is applied
        // even when the row's mask does not match.
        if (row->key && row->key[0] != '\0' && (applies || setup.textsWhateverMask))
            SetTextByKey(this, QString::fromLatin1(row->key), row->ctrlId);
        // A row with control id 0 only sets text and takes no part in show or enable state.
        if (row->ctrlId == 0)
            continue;
        switch (setup.rows) {
        case RowShow::TextOnly:
            break;
        case RowShow::ByMask:
            ShowItem(row->ctrlId, applies);
            EnableItem(row->ctrlId, applies);
            break;
        case RowShow::HideByMask:
            if (row->variantMask != 0)
                ShowItem(row->ctrlId, applies);
            break;
        }
    }
}

void CNetworkDialog::OnOk()
{
    // The dialog's own checks run first; if Refused returns true, the table is not validated and
    // the dialog stays open.
    if (Refused())
        return;
    // The dialog's own checks know its fields; the table's close the rest (a typed text the
    // device cannot hold is refused rather than cut).
    if (m_bound.Validate(Bindings()) != QNK_OK)
        return;
    // AfterStore runs after the table has stored its items, so it can overwrite any of them.
    m_bound.Store(Bindings());
    AfterStore();
    EndDialog(IDOK);
}

void CNetworkDialog::CloseUpHiddenRows()
{
    // The window becomes as much less tall as the controls moved up.
    if (const int shrink = CloseUpHiddenLines(TemplateControls()); shrink != 0)
        resize(width(), height() - shrink);
}

bool CNetworkDialog::RefuseAt(QnkResult code, int ctrlId)
{
    return m_bound.RefuseAt(code, ctrlId);
}
