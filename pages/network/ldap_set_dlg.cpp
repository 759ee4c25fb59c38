/*
 * Runs the LDAP page on top of CBoundPage, which drives it through the tables it returns: the
 * bindings, texts, variant rules and control rules from ldap_set_tables. InitPageControls sets up
 * the edits and the server address control, and DeclareHandlers adds a password check to the base
 * handlers. In the named variants, AfterLoad blanks the address control and AfterStore writes an
 * empty server name, whatever the table did. While the search-method list is open, key handling
 * leaves keys to it.
 */
#include "pages/network/ldap_set_dlg.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

#include "app/my_combo_box.h"
#include "app/my_edit.h"
#include "app/net_address_ctrl.h"
#include "model/setting_store.h"
#include "pages/binding/accepted_text.h"
#include "pages/network/ldap_set_tables.h"
#include "pages/network/network_bindings.h"
#include "ui_ldap_set_dlg.h"

using namespace qnk::net;

// m_ui is created in the initializer list, so it already exists when SetupTemplate builds the
// template's widgets into it.
CLdapSetDlg::CLdapSetDlg(QWidget* parent) : CBoundPage(parent), m_ui(std::make_unique<Ui::LdapSetDlg>())
{
    SetupTemplate(*m_ui);
}

CLdapSetDlg::~CLdapSetDlg() = default;

const qnk::BindingTable& CLdapSetDlg::Bindings() const
{
    return LdapSetBindings();
}

const DlgTextItem* CLdapSetDlg::TextItems() const
{
    return g_LdapSetText;
}

const std::vector<qnk::VariantRule>& CLdapSetDlg::VariantRules() const
{
    return LdapVariantRules();
}

const std::vector<qnk::ControlRule>& CLdapSetDlg::ControlRules() const
{
    // Chooses one of the two cached rule sets by the context's variant mask; the named set has no
    // rule for the server edit.
    return LdapControlRules(IsNamedVariant(Context().variantMask));
}

void CLdapSetDlg::InitPageControls()
{
    // Takes the password edit's current text as the first accepted value, before any change
    // notification can compare against it.
    m_strLastPassword = GetDlgItemText(IDC_LDAP_PASSWORD);
    qnk::ApplyEditRules(*this, g_LdapEditRows);
    // The limit equals the server edit's 64 in g_LdapEditRows, so both address fields take the
    // same length.
    LimitText(IDC_LDAP_SERVER_ADDRESS, kLdapServerAddressLimit);
    // The mask and tab target are set only when the control is found as a CMyNetAddressCtrl; with
    // a null result both are skipped.
    if (auto* address = GetDlgItemAs<CMyNetAddressCtrl>(IDC_LDAP_SERVER_ADDRESS)) {
        address->m_dwClassMask = kLdapServerAddressMask;
        address->m_pTabTarget = this;
    }
}

void CLdapSetDlg::DeclareHandlers()
{
    CBoundPage::DeclareHandlers();
    // IsLoading() goes to the helper so that text the page sets while filling its controls is not
    // treated as typed text; m_strLastPassword is the state the helper keeps between changes.
    OnChange(IDC_LDAP_PASSWORD, [this] { qnk::KeepAcceptedText(*this, IDC_LDAP_PASSWORD, m_strLastPassword, IsLoading()); });
}

void CLdapSetDlg::AfterLoad()
{
    // The named variants always show the address control empty, whatever server name is stored.
    if (IsNamedVariant(Context().variantMask))
        SetDlgItemText(IDC_LDAP_SERVER_ADDRESS, QString());
}

void CLdapSetDlg::AfterStore()
{
    // Writes an empty server name for the named variants, because their table row for the server
    // edit applies only to generic variants.
    if (IsNamedVariant(Context().variantMask))
        SetSettingString(QString::fromLatin1(kLdapSection), QString::fromLatin1(kLdapServerItem), QString());
}

bool CLdapSetDlg::PreTranslatePageKey(QObject* target, QKeyEvent* key)
{
    // While the search-method list is open it takes every key itself.
    if (key->type() == QEvent::KeyPress) {
        // The control may be missing or of another type; the pointer is passed on as it is.
        const auto* method = GetDlgItemAs<QComboBox>(IDC_LDAP_SEARCH_METHOD);
        if (IsDropDownListOpen(method))
            return false;
    }
    // Any other event, or a key while the list is closed, gets the base page's handling.
    return CBoundPage::PreTranslatePageKey(target, key);
}
