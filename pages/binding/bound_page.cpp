#include "pages/binding/bound_page.h"

#include <set>

#include "core/text_table.h"

namespace {

// The loading flag of a page for the length of one load, whatever the load's hooks do.
class LoadingScope {
public:
    explicit LoadingScope(bool& flag) : m_flag(flag), m_before(flag) { m_flag = true; }
    ~LoadingScope() { m_flag = m_before; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

// A text of the text table, or a null text when the table has none (after the table's own
// message), so that the control keeps what it had.
QString LookUpText(const QString& key)
{
    QString text;
    if (!GetStringByKey(key, text))
        return {};
    return text.isNull() ? QString(QLatin1String("")) : text;
}

}  // namespace

CBoundPage::CBoundPage(QWidget* parent) : CTreePage(parent) {}

CBoundPage::~CBoundPage() = default;

void CBoundPage::CloseHiddenRows()
{
    // Until the scroll bars are set up the page's own size is its extent; they take it from there.
    const bool barsSetUp = !SavedWindowRect().isEmpty();
    // Scrolling moves the controls themselves; they keep their place in the scrolled content.
    const QPoint scrolled(-Scroller().Bar(Qt::Horizontal).pos, -Scroller().Bar(Qt::Vertical).pos);
    const QSize content = m_hiddenRows.Apply(TemplateControls(), barsSetUp ? SavedWindowRect().size() : size(), scrolled);
    if (barsSetUp)
        SetContentExtent(content);
    else
        resize(content);
}

const std::vector<qnk::VariantRule>& CBoundPage::VariantRules() const
{
    static const std::vector<qnk::VariantRule> none;
    return none;
}

const std::vector<qnk::ControlRule>& CBoundPage::ControlRules() const
{
    static const std::vector<qnk::ControlRule> none;
    return none;
}

bool CBoundPage::OnInitDialog()
{
    m_context = qnk::BindContext::FromApp();
    qnk::ApplyTextTable(TextItems(), PageTextPolicy(), m_controls, m_context, LookUpText);
    qnk::ApplyVariantRules(VariantRules(), m_controls, m_context);
    ApplyScale();
    InitPageControls();
    LoadSettings();
    InitScrollBars();
    return true;
}

void CBoundPage::DeclareHandlers()
{
    std::set<int> ids = qnk::ControlRuleTriggers(ControlRules());
    for (const qnk::Binding& row : Bindings().rows) {
        if (row.kind == qnk::BindKind::Slider && row.slider.labelCtrl != 0)
            ids.insert(row.ctrlId);
    }
    for (const int id : ids) {
        qnk::OnControlChanged(*this, id, [this, id] {
            UpdateControlRules();
            OnBoundControlChanged(id);
        });
    }
}

void CBoundPage::LoadSettings()
{
    const LoadingScope loading(m_loading);
    m_context = qnk::BindContext::FromApp();
    BeforeLoad();
    qnk::LoadBindings(Bindings(), m_controls, m_context, &m_state);
    UpdateControlRules();
    AfterLoad();
}

void CBoundPage::UpdateControlRules()
{
    qnk::ApplyControlRules(ControlRules(), m_controls);
    qnk::UpdateSliderLabels(Bindings(), m_controls, m_context);
}

QnkResult CBoundPage::ValidateSettings()
{
    m_nFailCtrlId = -1;
    int failCtrl = -1;
    const QnkResult code = qnk::ValidateBindings(Bindings(), m_controls, m_context, failCtrl, &m_state);
    if (code != QNK_OK) {
        m_nFailCtrlId = failCtrl;
        return code;
    }
    return ValidateMore();
}

void CBoundPage::WriteSettings()
{
    qnk::StoreBindings(Bindings(), m_controls, m_context, &m_state);
    AfterStore();
}
