// The certificate wizard's steps without widgets: every path through its pages, with the page,
// caption, packed buttons and tab order of each step, the installed state it ends with and what
// it asked its host to store; the buttons of every page; the slot packing; the validity text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "pages/network/ssl_wizard_flow.h"

using namespace qnk::wizard;

namespace {

// Records what the flow asks; the caption is the last one set either way.
class RecordingHost : public WizardHost {
public:
    // Counts each view applied and takes its caption key. SetCaptionKey overwrites the same field,
    // so caption holds whichever key was set last.
    void ApplyView(const WizardView& view) override
    {
        caption = view.captionKey;
        ++views;
    }
    void SetCaptionKey(const QString& key) override { caption = key; }
    void UpdateInfoView() override { ++infoUpdates; }
    // Reload and save requests go into the log as "reload NAME" and "save NAME". The log is
    // compared in order with the path's expected log.
    void ReloadPage(std::uint32_t page) override { log.push_back("reload " + Name(page)); }
    void SavePage(std::uint32_t page) override { log.push_back("save " + Name(page)); }
    // Logs the check before answering, so a refused check still shows as "check NAME". The path
    // test sets pageValid false for a single press only.
    bool ValidatePage(std::uint32_t page) override
    {
        log.push_back("check " + Name(page));
        return pageValid;
    }
    // As the progress page: the key of the page's text, kept for a page without one.
    void SetProgressText(std::uint32_t page) override
    {
        if (const QString key = ProgressTextKey(page); !key.isEmpty())
            progressText = key;
    }
    // Each posted step number is kept in order and compared with the path's postedSteps: {1} on
    // the request path and {0} on the self-signed path.
    void PostCreatingStep(int step) override { postedSteps.push_back(step); }
    void ResetSslSettings() override { log.push_back("reset"); }
    void ClearModeUsingSsl() override { log.push_back("clear mode"); }
    // Logs the installed state the flow passes ("menu 1" or "menu 2") and answers with menuChoice.
    // Its default of 0 acts as the unchecked menu, which keeps the wizard on the menu page.
    std::uint32_t MenuChoice(std::uint32_t installed) override
    {
        log.push_back("menu " + std::to_string(installed));
        return menuChoice;
    }
    void UpdateMenuChoices() override { log.push_back("menu choices"); }
    void ChooseCertificatePath() override { log.push_back("save path"); }
    void EndWizard() override { log.push_back("end"); }

    // Gives page codes readable names for failure messages and log lines. A code outside the map
    // prints as its number, so an unexpected page still shows.
    static std::string Name(std::uint32_t page)
    {
        static const std::map<std::uint32_t, std::string> names = {
            {WIZ_PAGE_INFO, "INFO"}, {WIZ_PAGE_MENU, "MENU"}, {WIZ_PAGE_REQUEST, "REQUEST"},
            {WIZ_PAGE_REQUEST_NEW, "REQUEST_NEW"}, {WIZ_PAGE_STRENGTH, "STRENGTH"}, {WIZ_PAGE_MODE, "MODE"},
            {WIZ_PAGE_SELF_SIGNED, "SELF_SIGNED"}, {WIZ_PAGE_INSTALL, "INSTALL"},
            {WIZ_PAGE_REQUEST_TEXT, "REQUEST_TEXT"}, {WIZ_PAGE_REMOVE, "REMOVE"},
            {WIZ_PAGE_REMOVE_CONFIRM, "REMOVE_CONFIRM"}, {WIZ_PAGE_CREATING, "CREATING"},
            {WIZ_PAGE_CREATED, "CREATED"}};
        auto it = names.find(page);
        return it == names.end() ? std::to_string(page) : it->second;
    }

    // These are the recorded effects that the tests compare after each press or at a path's end.
    QString caption;
    int views = 0;
    int infoUpdates = 0;
    std::vector<std::string> log;
    QString progressText;
    std::vector<int> postedSteps;
    // This is what MenuChoice answers. A step sets it, and it stays until a later step sets
    // another.
    std::uint32_t menuChoice = 0;
    // This is what ValidatePage answers: true, except during the one refused Next.
    bool pageValid = true;
};

// These Step.press values stand for a progress step, not a button. The path loop turns them into
// ProgressStep(0) and ProgressStep(1).
constexpr int kStep0 = -10;  // the progress page's step with wParam 0
constexpr int kStep1 = -11;  // ... with wParam 1

// Short names let each step of the path table fit on one line.
constexpr int SET = IDC_ST_SETTING, NXT = IDC_ST_NEXT, BCK = IDC_ST_BACK, CRT = IDC_ST_CREATE,
              CLR = IDC_ST_CLEAR, OK = IDC_ST_OK, CAN = IDC_ST_CANCEL, SAV = IDC_ST_SAVE;

// One press, and the state the wizard must show after it.
struct Step {
    int press;            // a button, or kStep0 / kStep1
    std::uint32_t menu;   // the menu's choice for this step (0: keep)
    std::uint32_t page;   // the page shown afterwards
    // The caption key expected after the press, whether the host got it from a view or from
    // SetCaptionKey.
    const char* caption;
    std::vector<int> buttons;  // packed, left to right
    // This is checked apart from the buttons, because the request text page packs only OK yet tabs
    // through Save and OK.
    std::vector<int> tabs;     // the wizard's tab stops in order
    // The installed state after the step: 1 for installed, 2 for not.
    int installed;
};

// One run of a fresh flow: the constructor's mode and stored state, the presses, and what the host
// must have recorded by the end.
struct WizardPath {
    const char* name;
    // Mode 1 runs under the CA captions (kCaInfo, kCaSet) and mode 0 under the SSL/TLS ones.
    int mode;
    int installed;
    std::vector<Step> steps;
    std::vector<std::string> log;  // what the host was asked to do, in order, after the start
    // The last non-empty progress key, or empty where no progress page showed a text.
    QString progressText;
    std::vector<int> postedSteps;
};

// Caption keys that recur across many steps.
const char* const kSslInfo = "STR_DLG_SSL_TLS_INFORMATION";
const char* const kCaInfo = "STR_DLG_CA_CERTIFICATE_INFO";
const char* const kMenu = "STR_DLG_SSL_TLS_SETTING";
const char* const kCaSet = "STR_DLG_CA_CERTIFICATE_SET";
const char* const kRemove = "STR_DLG_REMOVE_CERTIF";

// The table is built once on first use and shared by reference.
const std::vector<WizardPath>& Paths()
{
    // Each path starts on the information page. The installed column tracks the state: a confirmed
    // removal turns 1 into 2, a created self-signed certificate or a CA install turns 2 into 1,
    // and a cancelled removal leaves 1. A step with a menu value sets the host's choice before its
    // Next leaves the menu.
    static const std::vector<WizardPath> paths = {
        {"request then its text, installed", 0, 1,
         {{SET, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 1},
          {NXT, WIZ_PAGE_REQUEST, WIZ_PAGE_REQUEST, "STR_DLG_REQUEST_CERTIFICATE", {BCK, NXT, CAN}, {BCK, NXT, CAN}, 1},
          {NXT, 0, WIZ_PAGE_CREATING, "STR_DLG_CERTIF_CREATE_PROGRESS", {}, {}, 1},
          {kStep1, 0, WIZ_PAGE_REQUEST_TEXT, "STR_DLG_CERTIFCATE_REQUEST", {OK}, {SAV, OK}, 1},
          {SAV, 0, WIZ_PAGE_REQUEST_TEXT, "STR_DLG_CERTIFCATE_REQUEST", {OK}, {SAV, OK}, 1},
          {OK, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 1},
          {OK, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 1}},
         {"menu choices", "menu 1", "reload REQUEST", "check REQUEST", "save path", "save REQUEST", "end"},
         "STR_DLG_CCP_TXT_CERTIF_WILL_BE_CREATED", {1}},
        {"strength, installed", 0, 1,
         {{SET, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 1},
          {NXT, WIZ_PAGE_STRENGTH, WIZ_PAGE_STRENGTH, "STR_DLG_ENCRYP_STRENGTH_SETTING", {BCK, CRT, CAN}, {BCK, CRT, CAN}, 1},
          {CRT, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 1}},
         {"menu choices", "menu 1", "reload STRENGTH", "save STRENGTH"}, "", {}},
        {"remove, confirmed", 0, 1,
         {{SET, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 1},
          {NXT, WIZ_PAGE_REMOVE, WIZ_PAGE_REMOVE, kRemove, {BCK, OK, CAN}, {BCK, OK, CAN}, 1},
          {OK, 0, WIZ_PAGE_REMOVE_CONFIRM, kRemove, {OK, CAN}, {OK, CAN}, 1},
          {OK, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 2}},
         {"menu choices", "menu 1", "reset"}, "STR_DLG_RC_TXT_ARE_YOU_SURE", {}},
        {"remove, backed out and cancelled", 0, 1,
         {{SET, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 1},
          {NXT, WIZ_PAGE_REMOVE, WIZ_PAGE_REMOVE, kRemove, {BCK, OK, CAN}, {BCK, OK, CAN}, 1},
          {BCK, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 1},
          {NXT, 0, WIZ_PAGE_REMOVE, kRemove, {BCK, OK, CAN}, {BCK, OK, CAN}, 1},
          {OK, 0, WIZ_PAGE_REMOVE_CONFIRM, kRemove, {OK, CAN}, {OK, CAN}, 1},
          {CAN, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 1}},
         {"menu choices", "menu 1", "menu 1"}, "STR_DLG_RC_TXT_ARE_YOU_SURE", {}},
        {"mode: clear, then apply", 0, 1,
         {{SET, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 1},
          {NXT, WIZ_PAGE_MODE, WIZ_PAGE_MODE, "STR_DLG_MODE_USING_SSL_TLS", {BCK, CLR, OK, CAN}, {BCK, CLR, OK, CAN}, 1},
          {CLR, 0, WIZ_PAGE_MODE, "STR_DLG_MODE_USING_SSL_TLS", {BCK, CLR, OK, CAN}, {BCK, CLR, OK, CAN}, 1},
          {OK, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 1}},
         {"menu choices", "menu 1", "reload MODE", "clear mode", "reload MODE", "save MODE"}, "", {}},
        {"request refused by its check, then left", 0, 1,
         {{SET, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 1},
          {NXT, WIZ_PAGE_REQUEST, WIZ_PAGE_REQUEST, "STR_DLG_REQUEST_CERTIFICATE", {BCK, NXT, CAN}, {BCK, NXT, CAN}, 1},
          {-1, 0, WIZ_PAGE_REQUEST, "STR_DLG_REQUEST_CERTIFICATE", {BCK, NXT, CAN}, {BCK, NXT, CAN}, 1},
          {CAN, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 1}},
         {"menu choices", "menu 1", "reload REQUEST", "check REQUEST"}, "", {}},
        {"self-signed created, not installed", 0, 2,
         {{SET, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 2},
          {NXT, WIZ_PAGE_SELF_SIGNED, WIZ_PAGE_SELF_SIGNED, "STR_DLG_SELF_SIGNED_CERTIF_SET", {BCK, CRT, CAN}, {BCK, CRT, CAN}, 2},
          {CRT, 0, WIZ_PAGE_CREATING, "STR_DLG_CERTIF_CREATE_PROGRESS", {}, {}, 2},
          {kStep0, 0, WIZ_PAGE_CREATED, "STR_DLG_CREATE_SSL_CERTIFICATION", {OK}, {OK}, 2},
          {OK, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 1}},
         {"menu choices", "menu 2", "reload SELF_SIGNED", "check SELF_SIGNED", "save SELF_SIGNED"},
         "STR_DLG_CSC_TXT_CERTIF_IS_CREATED", {0}},
        {"new request, not installed", 0, 2,
         {{SET, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 2},
          {NXT, WIZ_PAGE_REQUEST_NEW, WIZ_PAGE_REQUEST_NEW, "STR_DLG_REQUEST_CERTIFICATE", {BCK, NXT, CAN}, {BCK, NXT, CAN}, 2},
          {NXT, 0, WIZ_PAGE_REQUEST_TEXT, "STR_DLG_CERTIFCATE_REQUEST", {OK}, {SAV, OK}, 2},
          {OK, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 2}},
         {"menu choices", "menu 2", "reload REQUEST_NEW", "check REQUEST_NEW", "reset"}, "", {}},
        {"install, then strength, not installed", 0, 2,
         {{SET, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 2},
          {NXT, WIZ_PAGE_INSTALL, WIZ_PAGE_INSTALL, "STR_DLG_INSTALL_CERTIFICATE", {BCK, NXT, CAN}, {BCK, NXT, CAN}, 2},
          {NXT, 0, WIZ_PAGE_STRENGTH, "STR_DLG_ENCRYP_STRENGTH_SETTING", {BCK, CRT, CAN}, {BCK, CRT, CAN}, 2},
          {BCK, 0, WIZ_PAGE_INSTALL, "STR_DLG_INSTALL_CERTIFICATE", {BCK, NXT, CAN}, {BCK, NXT, CAN}, 2},
          {NXT, 0, WIZ_PAGE_STRENGTH, "STR_DLG_ENCRYP_STRENGTH_SETTING", {BCK, CRT, CAN}, {BCK, CRT, CAN}, 2},
          {CRT, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 2}},
         {"menu choices", "menu 2", "reload STRENGTH", "reload STRENGTH", "save STRENGTH"}, "", {}},
        {"buttons a page does not show do nothing", 0, 1,
         {{NXT, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 1},
          {CRT, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 1},
          {SAV, 0, WIZ_PAGE_INFO, kSslInfo, {SET, OK}, {SET, OK}, 1},
          {SET, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 1},
          {OK, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 1},
          {kStep1, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 1}},
         {"menu choices"}, "", {}},
        {"no menu choice checked keeps the menu", 0, 1,
         {{SET, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 1},
          {NXT, 0, WIZ_PAGE_MENU, kMenu, {NXT, CAN}, {NXT, CAN}, 1}},
         {"menu choices", "menu 1"}, "", {}},
        {"CA certificate removed", 1, 1,
         {{SET, 0, WIZ_PAGE_MENU, kCaSet, {NXT, CAN}, {NXT, CAN}, 1},
          {NXT, WIZ_PAGE_REMOVE, WIZ_PAGE_REMOVE, kRemove, {BCK, OK, CAN}, {BCK, OK, CAN}, 1},
          {OK, 0, WIZ_PAGE_REMOVE_CONFIRM, kRemove, {OK, CAN}, {OK, CAN}, 1},
          {OK, 0, WIZ_PAGE_INFO, kCaInfo, {SET, OK}, {SET, OK}, 2}},
         {"menu choices", "menu 1"}, "STR_DLG_RC_TXT_ARE_YOU_SURE", {}},
        {"CA certificate installed, after a step back", 1, 2,
         {{SET, 0, WIZ_PAGE_MENU, kCaSet, {NXT, CAN}, {NXT, CAN}, 2},
          {NXT, WIZ_PAGE_INSTALL, WIZ_PAGE_INSTALL, "STR_DLG_INSTALL_CERTIFICATE", {BCK, NXT, CAN}, {BCK, NXT, CAN}, 2},
          {BCK, 0, WIZ_PAGE_MENU, kCaSet, {NXT, CAN}, {NXT, CAN}, 2},
          {NXT, 0, WIZ_PAGE_INSTALL, "STR_DLG_INSTALL_CERTIFICATE", {BCK, NXT, CAN}, {BCK, NXT, CAN}, 2},
          {NXT, 0, WIZ_PAGE_INFO, kCaInfo, {SET, OK}, {SET, OK}, 1},
          {OK, 0, WIZ_PAGE_INFO, kCaInfo, {SET, OK}, {SET, OK}, 1}},
         {"menu choices", "menu 2", "menu 2", "end"}, "", {}},
    };
    return paths;
}

// Joins the ids with a trailing space after each, so {3, 5} becomes "3 5 ". A mismatch then prints
// both lists readably.
std::string Ids(const std::vector<int>& ids)
{
    std::string text;
    for (int id : ids)
        text += std::to_string(id) + " ";
    return text;
}

}  // namespace

TEST(SslWizardFlowTest, EveryPathShowsThePagesCaptionsAndButtonsOfEachStep)
{
    for (const WizardPath& path : Paths()) {
        SCOPED_TRACE(path.name);
        // Each path gets its own host and flow, so logs, choices and states never carry over
        // between paths.
        RecordingHost host;
        WizardFlow flow(host, path.mode, path.installed);
        flow.Start();
        // Before any press, Start must show the information page under the mode's caption, with
        // Setting and OK, and must allow closing.
        EXPECT_EQ(flow.CurrentPage(), WIZ_PAGE_INFO);
        EXPECT_EQ(host.caption, path.mode == 1 ? kCaInfo : kSslInfo);
        EXPECT_EQ(flow.View().slotButtons, (std::vector<int>{SET, OK}));
        EXPECT_TRUE(flow.MayClose());
        for (std::size_t i = 0; i < path.steps.size(); ++i) {
            const Step& step = path.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            // A zero keeps the choice from an earlier step, so a Next after Back reaches the same
            // page again.
            if (step.menu != 0)
                host.menuChoice = step.menu;
            if (step.press == kStep0 || step.press == kStep1) {
                // The creating page posts progress steps rather than the user pressing them:
                // kStep1 passes 1 and kStep0 passes 0.
                flow.ProgressStep(step.press == kStep1 ? 1 : 0);
            } else if (step.press == -1) {
                host.pageValid = false;
                flow.Press(NXT);
                host.pageValid = true;
            } else {
                flow.Press(step.press);
            }
            // Pages are compared by name so a wrong page prints readably.
            EXPECT_EQ(RecordingHost::Name(flow.CurrentPage()), RecordingHost::Name(step.page));
            EXPECT_EQ(host.caption.toStdString(), step.caption);
            EXPECT_EQ(Ids(flow.View().slotButtons), Ids(step.buttons));
            EXPECT_EQ(Ids(flow.View().tabOrder), Ids(step.tabs));
            EXPECT_EQ(flow.Installed(), step.installed);
            // Only the information page lets the wizard close and enables its close control.
            EXPECT_EQ(flow.MayClose(), step.page == WIZ_PAGE_INFO);
            EXPECT_EQ(flow.View().closeEnabled, step.page == WIZ_PAGE_INFO);
            // Every other expected page must be among the view's shown page windows; the
            // information page shows none of them.
            EXPECT_TRUE(flow.View().IsPageShown(step.page) || step.page == WIZ_PAGE_INFO);
        }
        // The log is compared whole, so an extra or missing host request fails even where every
        // step's view matched.
        EXPECT_EQ(host.log, path.log);
        EXPECT_EQ(host.progressText.toStdString(), path.progressText.toStdString());
        EXPECT_EQ(host.postedSteps, path.postedSteps);
    }
}

// The page-by-page buttons of the wizard's table, for both installed states.
TEST(SslWizardFlowTest, EachPageShowsItsButtonsAndOnlyTheRequestTextShowsSave)
{
    struct Case {
        std::uint32_t page;
        std::vector<int> buttons;
        bool save;
    };
    const std::vector<Case> cases = {
        {WIZ_PAGE_INFO, {SET, OK}, false},
        {WIZ_PAGE_MENU, {NXT, CAN}, false},
        {WIZ_PAGE_REQUEST, {BCK, NXT, CAN}, false},
        {WIZ_PAGE_REQUEST_NEW, {BCK, NXT, CAN}, false},
        {WIZ_PAGE_INSTALL, {BCK, NXT, CAN}, false},
        {WIZ_PAGE_STRENGTH, {BCK, CRT, CAN}, false},
        {WIZ_PAGE_SELF_SIGNED, {BCK, CRT, CAN}, false},
        {WIZ_PAGE_MODE, {BCK, CLR, OK, CAN}, false},
        {WIZ_PAGE_REQUEST_TEXT, {OK}, true},
        {WIZ_PAGE_REMOVE, {BCK, OK, CAN}, false},
        {WIZ_PAGE_REMOVE_CONFIRM, {OK, CAN}, false},
        {WIZ_PAGE_CREATING, {}, false},
        {WIZ_PAGE_CREATED, {OK}, false},
    };
    const std::vector<WizardItem> items = MakeWizardItems();
    for (const Case& c : cases) {
        // Both stored states must give the same buttons, so the state bits never change what a
        // page packs.
        for (std::uint32_t state : {WIZ_STATE_INSTALLED, WIZ_STATE_NOT_INSTALLED}) {
            SCOPED_TRACE(RecordingHost::Name(c.page) + " state " + std::to_string(state));
            // The view is computed from the table alone, in mode 0, with the page code and the
            // state bits joined by OR.
            const WizardView view = ComputeWizardView(items, 0, c.page | state);
            EXPECT_EQ(Ids(view.slotButtons), Ids(c.buttons));
            EXPECT_EQ(view.IsShown(SAV), c.save);
            // Only the mode page relabels OK as Apply.
            EXPECT_EQ(view.okKey, c.page == WIZ_PAGE_MODE ? "STR_DLG_BTN_APPLY" : "STR_DLG_ST_BTN_OK");
            // Exactly the page's own window shows.
            for (const auto& [code, shown] : view.pages)
                EXPECT_EQ(shown, code == c.page) << RecordingHost::Name(code);
        }
    }
}

TEST(SslWizardFlowTest, InformationPageShowsTheFieldsByStateAndTheCaWizardOnlyItsOneText)
{
    const std::vector<WizardItem> items = MakeWizardItems();
    // The information page's certificate field controls.
    const std::vector<int> fields = {2808, 2810, 2811, 2812, 2813, 2814, 2815, 2816, 2817,
                                     2818, 2819, 2820, 2821, 2822, 2823, 2824, 2825, 2826};
    struct Case {
        int mode;
        std::uint32_t state;
        bool fieldsShown;
        bool notInstalledShown;
    };
    // Only the installed SSL/TLS wizard shows the fields. The not-installed text shows in every
    // other case, including the installed CA wizard.
    for (const Case& c : {Case{0, 1, true, false}, Case{0, 2, false, true}, Case{1, 1, false, true},
                          Case{1, 2, false, true}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " state " + std::to_string(c.state));
        const WizardView view = ComputeWizardView(items, c.mode, WIZ_PAGE_INFO | c.state);
        for (int id : fields)
            EXPECT_EQ(view.IsShown(id), c.fieldsShown) << id;
        EXPECT_EQ(view.IsShown(IDC_STI_NOT_INSTALLED), c.notInstalledShown);
        EXPECT_EQ(Ids(view.slotButtons), Ids({SET, OK}));
        // No page window shows on the information page, in any mode or state.
        for (const auto& [code, shown] : view.pages)
            EXPECT_FALSE(shown) << RecordingHost::Name(code);
    }
}

// A stored state other than 1 (installed) reads as not installed: the information page keeps its
// buttons and text, the menu leads where a not-installed certificate leads, and the state goes
// back as 2.
TEST(SslWizardFlowTest, AnyStoredStateButInstalledReadsAsNotInstalled)
{
    for (int mode : {0, 1}) {
        // All these values must read as 2. The value 0x10001 shows that a low bit of 1 with higher
        // bits set still does not mean installed.
        for (int stored : {0, 3, -1, 0x10001, 2}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " stored " + std::to_string(stored));
            RecordingHost host;
            WizardFlow flow(host, mode, stored);
            flow.Start();
            EXPECT_EQ(flow.Installed(), 2);
            EXPECT_EQ(Ids(flow.View().slotButtons), Ids({SET, OK}));
            EXPECT_TRUE(flow.View().IsShown(IDC_STI_NOT_INSTALLED));
            // The install page is where a not-installed certificate leads, and the log must show
            // the menu was asked with state 2.
            host.menuChoice = WIZ_PAGE_INSTALL;
            flow.Press(SET);
            flow.Press(NXT);
            EXPECT_NE(std::find(host.log.begin(), host.log.end(), "menu 2"), host.log.end());
            EXPECT_EQ(flow.CurrentPage(), WIZ_PAGE_INSTALL);
        }
    }
}

// A window that several codes share is shown by its code's row and left alone by the others, so
// the progress page stays shown on each of its four codes and the request page on both of its.
TEST(SslWizardFlowTest, SharedPageWindowsAreLeftToTheRowOfTheCodeShown)
{
    const std::vector<WizardItem> items = MakeWizardItems();
    const std::uint32_t progress[] = {WIZ_PAGE_REMOVE, WIZ_PAGE_REMOVE_CONFIRM, WIZ_PAGE_CREATING, WIZ_PAGE_CREATED};
    // Each of the four shared codes must have exactly one entry in view.pages, its own, while the
    // others get none. The caption must be that page's own mode 0 caption.
    for (std::uint32_t page : progress) {
        const WizardView view = ComputeWizardView(items, 0, page | 1);
        int rows = 0;
        for (const auto& [code, shown] : view.pages) {
            for (std::uint32_t other : progress)
                rows += code == other ? 1 : 0;
        }
        EXPECT_EQ(rows, 1) << RecordingHost::Name(page);
        EXPECT_EQ(view.captionKey, PageCaptionKey(page, 0));
    }
    // The request pair is tried in both orders: the shown code's window is shown, and the other
    // code has no entry at all.
    for (auto [page, other] : {std::pair{WIZ_PAGE_REQUEST, WIZ_PAGE_REQUEST_NEW}, std::pair{WIZ_PAGE_REQUEST_NEW, WIZ_PAGE_REQUEST}}) {
        const WizardView view = ComputeWizardView(items, 0, page | 1);
        EXPECT_TRUE(view.IsPageShown(page));
        for (const auto& [code, shown] : view.pages)
            EXPECT_NE(code, other);
    }
}

TEST(SslWizardFlowTest, TwoWizardsHaveTablesOfTheirOwn)
{
    RecordingHost hostA;
    RecordingHost hostB;
    WizardFlow a(hostA, 0, 1);
    WizardFlow b(hostB, 0, 1);
    // Different data addresses show that each flow builds its own copy of the item table.
    EXPECT_NE(a.Items().data(), b.Items().data());
    EXPECT_EQ(a.Items().size(), 27u + 12u + 1u);  // controls, pages, end row
    EXPECT_EQ(a.Items().back().ctrlId, -1);
}

TEST(SslWizardFlowTest, ButtonsTakeTheLastSlotsInOrder)
{
    const std::array<QRect, 4> slots = {QRect(10, 200, 80, 26), QRect(100, 200, 80, 26), QRect(190, 200, 80, 26),
                                        QRect(280, 200, 80, 26)};
    struct Case {
        int count;
        std::vector<int> slotIndexes;
    };
    // A count n takes the last n slots. A count of 5 is capped at all four slots, and 0 or -1
    // place nothing.
    for (const Case& c : {Case{0, {}}, Case{1, {3}}, Case{2, {2, 3}}, Case{3, {1, 2, 3}}, Case{4, {0, 1, 2, 3}},
                          Case{5, {0, 1, 2, 3}}, Case{-1, {}}}) {
        const std::vector<QRect> placed = PackButtonSlots(c.count, slots);
        ASSERT_EQ(placed.size(), c.slotIndexes.size()) << c.count;
        for (std::size_t i = 0; i < placed.size(); ++i)
            EXPECT_EQ(placed[i], slots[static_cast<std::size_t>(c.slotIndexes[i])]) << c.count;
        // Left to right, and the last button always ends at the right edge.
        for (std::size_t i = 1; i < placed.size(); ++i)
            EXPECT_LT(placed[i - 1].right(), placed[i].left());
        if (!placed.empty()) {
            EXPECT_EQ(placed.back(), slots[3]);
        }
    }
}

TEST(SslWizardFlowTest, ValidityRunsTheGregorianCalendar)
{
    struct Case {
        const char* start;
        const char* period;
        const char* shown;
    };
    // From 2011/03/30, 365 days land on 2012/03/29 because 2012/02/29 lies between. From
    // 2099/12/31, 3650 days cross the leap days of 2104 and 2108 but none in 2100, ending two days
    // short of 2109/12/31. The odd inputs below pin the current output. A start text without a
    // date is shown as given. A year beyond int shows the end year as 2147483647. An empty period
    // adds nothing, and a missing day is written as 00.
    const Case cases[] = {
        {"2011/03/30 12:00:00", "365", "2011/03/30 12:00:00 - 2012/03/29 12:00:00"},
        {"2011/12/31 08:00:00", "1", "2011/12/31 08:00:00 - 2012/01/01 08:00:00"},
        {"2012/02/28 00:00:01", "1", "2012/02/28 00:00:01 - 2012/02/29 00:00:01"},
        {"2011/04/25 10:10:10", "10", "2011/04/25 10:10:10 - 2011/05/05 10:10:10"},
        {"2011/08/01 23:59:59", "30", "2011/08/01 23:59:59 - 2011/08/31 23:59:59"},
        {"2011/12/01 01:02:03", "30", "2011/12/01 01:02:03 - 2011/12/31 01:02:03"},
        // 2100 is no leap year.
        {"2100/02/28 09:00:00", "1", "2100/02/28 09:00:00 - 2100/03/01 09:00:00"},
        {"2099/12/31 09:00:00", "3650", "2099/12/31 09:00:00 - 2109/12/29 09:00:00"},
        {"2000/02/28 09:00:00", "1", "2000/02/28 09:00:00 - 2000/02/29 09:00:00"},
        // Texts that hold no date: shown, never a failure or a hang.
        {"", "1", ""},
        {"garbage", "1", "garbage - 0/00/00"},
        {"2011/13/40 10:00:00", "5", "2011/13/40 10:00:00 - 2011/13/40 10:00:00"},
        {"99999999999/01/01 10:00:00", "1", "99999999999/01/01 10:00:00 - 2147483647/01/02 10:00:00"},
        {"2011/03/30 12:00:00", "99999999999", "2011/03/30 12:00:00 - 5881621/10/07 12:00:00"},
        {"2011/03/30 12:00:00", "", "2011/03/30 12:00:00 - 2011/03/30 12:00:00"},
        {"2011/3", "1", "2011/3 - 2011/03/00"},
    };
    // Each case feeds the start and period texts as Latin-1 and compares the whole shown text.
    for (const Case& c : cases)
        EXPECT_EQ(ValidityText(QString::fromLatin1(c.start), QString::fromLatin1(c.period)).toStdString(), c.shown)
            << c.start << " + " << c.period;
}

TEST(SslWizardFlowTest, StartDateIsPaddedAsTheSelfSignedPageShowsIt)
{
    // Every part is zero-padded to two digits, so March becomes "03" and 9:05:07 becomes
    // "09:05:07".
    EXPECT_EQ(StartDateText(QDate(2011, 3, 30), QTime(9, 5, 7)), "2011/03/30 09:05:07");
    EXPECT_EQ(StartDateText(QDate(2026, 12, 15), QTime(23, 0, 0)), "2026/12/15 23:00:00");
}
