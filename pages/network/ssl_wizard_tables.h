#pragma once
// The certificate wizard's pages as data: their text tables, the menu's choices, the strength and
// mode choices, the subject fields with their input rules, and the bindings of each page to the
// items of "SSL_TLS_DLG". Nothing here knows a widget, so the checks run over fake controls.
#include <cstdint>
#include <vector>

#include "app/input_check.h"
#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

namespace qnk::wizard {

// The menu page's radio buttons: the state they are offered in and the page they lead to.
struct MenuChoice {
    int ctrlId;
    const char* key;
    std::uint32_t state;
    std::uint32_t leadsTo;
};
const std::vector<MenuChoice>& SslMenuChoices();  // the SSL/TLS wizard's seven
const std::vector<MenuChoice>& CaMenuChoices();   // the CA-certificate wizard's two
// The page the checked choice leads to among the choices of the state; 0 when none is checked.
std::uint32_t NextPageOfMenu(const std::vector<MenuChoice>& choices, std::uint32_t installed,
                             const PageControls& controls);

// A subject field of the request and self-signed pages.
enum class SubjectRule { NotBlank, TwoCharacters, Period };
struct SubjectField {
    const char* item;
    int requestId;     // 0: not on the request page
    int selfSignedId;
    int limit;
    InputType inputType;
    SubjectRule rule;
};
const std::vector<SubjectField>& SubjectFields();  // in check order, the period last

// The check of one field: the text passes its input type and its rule, else the code of an
// invalid value.
BindCheck SubjectCheck(const SubjectField& field);

inline constexpr int IDC_RC_COMMON_NAME = 2911;
inline constexpr int IDC_SSCS_COMMON_NAME = 2871;
inline constexpr int IDC_SSCS_START_DATE = 2885;
inline constexpr int IDC_SSCS_PERIOD = 2887;
inline constexpr int IDC_SSCS_STRENGTH = 2890;
inline constexpr int IDC_ESS_STRENGTH = 3001;
inline constexpr int IDC_MUS_MODE = 3021;
inline constexpr int IDC_CCP_TEXT = 3050;
inline constexpr int IDC_CR_TEXT = 2950;
inline constexpr int IDC_IC_TEXT = 2980;

extern const ComboValueItem g_EncrypStrengthChoices[];
extern const ComboValueItem g_ModeUsingSslChoices[];
inline constexpr const char* kSslSection = "SSL_TLS_DLG";

// Bindings of the pages that load and store items.
const BindingTable& SslRequestBindings();
const BindingTable& SslSelfSignedBindings();
const BindingTable& SslStrengthBindings();
const BindingTable& SslModeBindings();

// Text tables (no mask column: every row applies).
extern const DlgTextItem g_SslMenuTexts[];
extern const DlgTextItem g_CaMenuTexts[];
extern const DlgTextItem g_SslRequestTexts[];
extern const DlgTextItem g_SslSelfSignedTexts[];
extern const DlgTextItem g_SslStrengthTexts[];
extern const DlgTextItem g_SslModeTexts[];
extern const DlgTextItem g_SslRequestTextTexts[];
extern const DlgTextItem g_SslInstallTexts[];
extern const DlgTextItem g_SslProgressTexts[];
// The wizard's own table as a text table (its control rows with a key).
const DlgTextItem* SslWizardTexts();

}  // namespace qnk::wizard
