#include "pages/network/network_dialog.h"

#include <QLineEdit>

#include "app/page_scaling.h"
#include "core/app.h"
#include "core/text_table.h"
#include "pages/binding/hidden_row_layout.h"
#include "platform/win_types.h"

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

void CNetworkDialog::DeclareHandlers()
{
    const DialogSetup setup = Setup();
    OnCommand(setup.okId, [this] { OnOk(); });
    OnCommand(setup.cancelId, [this] { EndDialog(IDCANCEL); });
}

bool CNetworkDialog::OnInitDialog()
{
    DialogBase::OnInitDialog();
    m_context = qnk::BindContext::FromApp();
    const DialogSetup setup = Setup();
    ApplyTexts(setup);
    if (setup.scaleKey)
        ScaleByTextTable(this, QString::fromLatin1(setup.scaleKey));
    m_loading = true;
    SetUpControls();
    qnk::LoadBindings(Bindings(), m_controls, m_context, &m_state);
    AfterLoad();
    m_loading = false;
    LayOut();
    return true;
}

void CNetworkDialog::ApplyTexts(const DialogSetup& setup)
{
    for (const DlgTextItem* row = setup.texts; row && !IsDlgTextEnd(*row); ++row) {
        const bool applies = DlgTextRowApplies(*row, m_context.variantMask);
        if (row->key && row->key[0] != '\0' && (applies || setup.textsWhateverMask))
            SetTextByKey(this, QString::fromLatin1(row->key), row->ctrlId);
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
    if (Refused())
        return;
    // The dialog's own checks know its fields; the table's close the rest (a typed text the
    // device cannot hold is refused rather than cut).
    int failCtrl = -1;
    if (const QnkResult code = qnk::ValidateBindings(Bindings(), m_controls, m_context, failCtrl, &m_state);
        code != QNK_OK) {
        RefuseAt(code, failCtrl);
        return;
    }
    qnk::StoreBindings(Bindings(), m_controls, m_context, &m_state);
    AfterStore();
    EndDialog(IDOK);
}

void CNetworkDialog::CloseUpHiddenRows()
{
    if (const int shrink = CloseUpHiddenLines(TemplateControls()); shrink != 0)
        resize(width(), height() - shrink);
}

bool CNetworkDialog::RefuseAt(QnkResult code, int ctrlId)
{
    theApp.ShowCodedMessage(code, this, MB_OK);
    if (auto* edit = GetDlgItemAs<QLineEdit>(ctrlId)) {
        edit->setFocus();
        edit->selectAll();  // the caret ends at the text's end, in view
    } else if (QWidget* control = GetDlgItem(ctrlId)) {
        control->setFocus();
    }
    return true;
}
