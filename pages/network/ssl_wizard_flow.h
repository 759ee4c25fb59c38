#pragma once
// The certificate wizard's steps without a widget: which page and controls each page code shows,
// where the buttons go, and what every button does to the wizard's page and installed state. The
// dialog (ssl_tls_info_dlg.h) is the host that carries the effects out on its windows and on the
// setting store; tests drive the flow with a recording host.
//
// A page code is one page bit ored with the installed state (1 installed, 2 not installed) in
// its low 16 bits. Every control row and page row of the wizard's table has a mask of the same
// form: a row belongs to a page when its mask shares a page bit with the code, and a control row
// is shown when it also shares a state bit.
#include <QDate>
#include <QRect>
#include <QString>
#include <QTime>
#include <array>
#include <cstdint>
#include <vector>

// WM_WIZARD_STEP, the progress page's step (wParam 1: the request text page follows), is the
// platform's, as every window message id is.
#include "platform/win_types.h"

namespace qnk::wizard {

inline constexpr std::uint32_t WIZ_STATE_INSTALLED = 0x1;
inline constexpr std::uint32_t WIZ_STATE_NOT_INSTALLED = 0x2;
inline constexpr std::uint32_t WIZ_STATE_BITS = 0x0000FFFF;
inline constexpr std::uint32_t WIZ_PAGE_BITS = 0xFFFF0000;

inline constexpr std::uint32_t WIZ_PAGE_INFO = 0x10000000;
inline constexpr std::uint32_t WIZ_PAGE_MENU = 0x20000000;
inline constexpr std::uint32_t WIZ_PAGE_REQUEST = 0x40000000;
inline constexpr std::uint32_t WIZ_PAGE_REQUEST_NEW = 0x00400000;
inline constexpr std::uint32_t WIZ_PAGE_STRENGTH = 0x80000000;
inline constexpr std::uint32_t WIZ_PAGE_MODE = 0x04000000;
inline constexpr std::uint32_t WIZ_PAGE_SELF_SIGNED = 0x08000000;
inline constexpr std::uint32_t WIZ_PAGE_INSTALL = 0x00800000;
inline constexpr std::uint32_t WIZ_PAGE_REQUEST_TEXT = 0x00010000;
inline constexpr std::uint32_t WIZ_PAGE_REMOVE = 0x01000000;
inline constexpr std::uint32_t WIZ_PAGE_REMOVE_CONFIRM = 0x02000000;
inline constexpr std::uint32_t WIZ_PAGE_CREATING = 0x00100000;
inline constexpr std::uint32_t WIZ_PAGE_CREATED = 0x00200000;

// The wizard's own controls.
inline constexpr int IDC_STI_NOT_INSTALLED = 2807;
inline constexpr int IDC_STI_SSL_TLS_VALUE = 2810;
inline constexpr int IDC_STI_STRENGTH_VALUE = 2812;
inline constexpr int IDC_STI_VALIDITY_VALUE = 2814;
inline constexpr int IDC_STI_ORGANIZATION_VALUE = 2816;
inline constexpr int IDC_STI_ORGANIZATION_UNIT_VALUE = 2818;
inline constexpr int IDC_STI_LOCALITY_VALUE = 2820;
inline constexpr int IDC_STI_STATE_PROVINCE_VALUE = 2822;
inline constexpr int IDC_STI_COUNTRY_VALUE = 2824;
inline constexpr int IDC_STI_EMAIL_VALUE = 2826;
inline constexpr int IDC_ST_SAVE = 3044;
inline constexpr int IDC_ST_SETTING = 2827;
inline constexpr int IDC_ST_BACK = 3040;
inline constexpr int IDC_ST_NEXT = 3041;
inline constexpr int IDC_ST_CREATE = 3045;
inline constexpr int IDC_ST_CLEAR = 3046;
inline constexpr int IDC_ST_OK = 3042;
inline constexpr int IDC_ST_CANCEL = 3043;

inline constexpr int kWizardModeSslTls = 0;
inline constexpr int kWizardModeCaCertificate = 1;

// A row of the wizard's table: a control (id > 0) with its text key, or a page (id 0) with its
// caption key; the end row has id -1.
struct WizardItem {
    int ctrlId;
    const char* key;
    std::uint32_t mask;
};

// The wizard's table in its order (also its text table and its tab order), end row included.
// Every wizard builds its own copy, so two runs never share what a run attaches to it.
std::vector<WizardItem> MakeWizardItems();

// The page bit of a page code and its state bits.
inline std::uint32_t PagePart(std::uint32_t code) { return code & WIZ_PAGE_BITS; }
inline std::uint32_t StatePart(std::uint32_t code) { return code & WIZ_STATE_BITS; }
// The page buttons that take the four slots, in slot order (Save keeps its own place).
bool IsSlotButton(int ctrlId);
bool IsWizardButton(int ctrlId);  // the slot buttons and Save

// What ShowPage makes of a page code.
struct WizardView {
    std::uint32_t page = 0;  // the page part
    QString captionKey;
    std::vector<std::pair<int, bool>> controls;    // control row -> shown (rows of the code)
    std::vector<std::pair<std::uint32_t, bool>> pages;  // page row (its code) -> shown
    std::vector<int> slotButtons;  // the shown slot buttons in slot order, left to right
    std::vector<int> tabOrder;     // the shown wizard buttons in table order
    QString okKey;                 // the text of the OK button
    bool closeEnabled = false;     // the window may be closed (title bar, Alt+F4, Esc)

    bool IsShown(int ctrlId) const;
    bool IsPageShown(std::uint32_t pageCode) const;
};
// existingPages: the page rows whose window exists (a page row without a window is skipped).
WizardView ComputeWizardView(const std::vector<WizardItem>& items, int mode, std::uint32_t pageCode,
                             bool pagesExist = true);

// The buttons moved into the four slots: with n buttons (at most four) the last n slots, in
// order. Returns the rectangle of each button, in the buttons' order.
std::vector<QRect> PackButtonSlots(int buttonCount, const std::array<QRect, 4>& slots);

// The caption key of each page code's row; the information page's by mode.
QString PageCaptionKey(std::uint32_t page, int mode);
// The progress page's text for a page code; empty for the codes that leave it as it is.
QString ProgressTextKey(std::uint32_t page);
// The caption the CA-certificate wizard's information update gives, by the current page.
QString CaCaptionKey(std::uint32_t page);

// The validity shown on the information page: "start - end", the end the period in days after
// the start date (Gregorian calendar) with the start's time part. The start is "y/mm/dd
// hh:mm:ss"; missing parts read as 0 and a date that is no calendar date shows as it is.
QString ValidityText(const QString& startText, const QString& periodText);
// The start date as the self-signed page shows and stores it.
QString StartDateText(const QDate& date, const QTime& time);

// What the flow asks of its host. The host carries out each effect on its own windows and the
// setting store; nothing here changes either.
class WizardHost {
public:
    virtual ~WizardHost() = default;
    virtual void ApplyView(const WizardView& view) = 0;
    virtual void SetCaptionKey(const QString& key) = 0;  // the CA wizard's information update
    virtual void UpdateInfoView() = 0;                    // the information page's controls
    virtual void ReloadPage(std::uint32_t page) = 0;      // a page's controls from the store
    virtual void SavePage(std::uint32_t page) = 0;        // a page's controls into the store
    virtual bool ValidatePage(std::uint32_t page) = 0;    // false: the page has shown its message
    // The progress page's text for that page code; a code without one leaves it as it is.
    virtual void SetProgressText(std::uint32_t page) = 0;
    virtual void PostCreatingStep(int step) = 0;          // queue the progress page's step
    virtual void ResetSslSettings() = 0;
    virtual void ClearModeUsingSsl() = 0;
    virtual std::uint32_t MenuChoice(std::uint32_t installed) = 0;  // 0: none checked
    virtual void UpdateMenuChoices() = 0;
    virtual void ChooseCertificatePath() = 0;
    virtual void EndWizard() = 0;
};

class WizardFlow {
public:
    WizardFlow(WizardHost& host, int mode, int installed);

    int Mode() const { return m_nMode; }
    int Installed() const { return m_nInstalled; }
    std::uint32_t CurrentPage() const { return m_nCurPage; }
    const std::vector<WizardItem>& Items() const { return m_items; }
    const WizardView& View() const { return m_view; }

    // The set-up's first view: the information page.
    void Start();
    // A button of the wizard by its control id (Setting, Next, Back, Cancel, Create, Clear, OK,
    // Save); a button the current page does not show does nothing.
    void Press(int ctrlId);
    // The progress page's step, once its pause is over and the wizard still shows CREATING.
    void ProgressStep(int step);
    // The window may close (only on the information page).
    bool MayClose() const { return m_nCurPage == WIZ_PAGE_INFO; }

private:
    void ShowPage(std::uint32_t pageCode, int step);
    void GoTo(std::uint32_t page, int step = 0);
    void ReloadCurrentPage();
    void UpdateInfoView();

    void OnSetting();
    void OnNext();
    void OnBack();
    void OnCancel();
    void OnCreate();
    void OnClear();
    void OnOk();

    WizardHost& m_host;
    std::vector<WizardItem> m_items;
    WizardView m_view;
    int m_nMode;
    int m_nInstalled;
    std::uint32_t m_nCurPage = WIZ_PAGE_INFO;
};

}  // namespace qnk::wizard
