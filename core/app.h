#pragma once
// The application object: the build's identity, the program-wide state word, the device switch
// block, facts about the connected device, and the three flags the UI and sense threads share.
#include <QString>
#include <cstdint>
#include <functional>
#include <mutex>

#include "core/registry.h"
#include "core/result_codes.h"

class QWidget;

inline constexpr std::uint32_t STATE_CONNECTED = 0x10;
inline constexpr std::uint32_t STATE_CSV_DATA = 0x20;
inline constexpr std::uint32_t STATE_DEVICE_DATA = 0x40;
inline constexpr std::uint32_t STATE_DAT_DATA = 0x80;
inline constexpr std::uint32_t STATE_ANY_DATA = 0xe0;
inline constexpr std::uint32_t STATE_SERVICE_MAN = 0x1000;

inline constexpr std::uint32_t VARIANT_SERVICE_MAN_MASK = 0x700;
inline constexpr std::uint32_t VARIANT_NAMED_MASK = 0xff00;
inline constexpr std::uint32_t VARIANT_GENERIC_MASK = 0x00ff;

inline constexpr std::size_t SWITCH_BLOCK_SIZE = 64;

class CQNKApp {
public:
    CQNKApp();
    ~CQNKApp();
    CQNKApp(const CQNKApp&) = delete;
    CQNKApp& operator=(const CQNKApp&) = delete;

    // Start-up and exit. InitInstance runs the main dialog modally and returns false when done.
    bool InitInstance();
    // 0, or 1 when the start-up was abandoned because the UI text table could not be loaded or the
    // single-instance lock could not be made.
    int ExitInstance();

    // Creates the main dialog, points m_pMainWnd and m_pModalWnd at it and runs it modally.
    // The main dialog lives above this layer, so the program's start-up installs it here before
    // InitInstance runs; tests install one that closes at once. Empty: InitInstance runs no dialog.
    using MainDialogRunner = std::function<void()>;
    MainDialogRunner m_runMainDialog;

    // Shows the text of a result code as a message box (core/widgets/coded_message_box.cpp, so
    // only code that links qnk_core_widgets calls it; the table is core/coded_message.cpp).
    // insert: the text for the message's one placeholder; a null QString (the default) for none.
    // detail: words from outside the program (a print server's reason), shown below the text.
    int ShowCodedMessage(QnkResult code, QWidget* owner, unsigned style, const QString& insert = QString(),
                         const QString& detail = QString());

    void SetSensePaused(int value);
    void SetSensePolling(int value);
    int GetSensePaused();
    int GetSensePolling();
    int GetClosing();
    void SetClosing(int value);
    // Sets m_bSensePaused when it was clear, in one step under its lock; false when it was set.
    bool TestAndSetSensePaused();

    // Tests set another variant's identity, and put every member back to its constructor value;
    // both are defined in the test-support library, which the program does not link.
    void SetIdentityForTest(std::uint16_t modelCode, std::uint32_t variantMask);
    void ResetForTest();

    std::uint32_t m_dwHelpCookie = 0;
    std::uint32_t m_dwState = 0;
    int m_nCurPageType = 0;
    int m_nLastTreeItem = 0;
    std::uint8_t m_bThemeActive = 0;
    int m_bKnownModel = 1;
    int m_bHasTray2 = 1;
    int m_bHasTray3 = 1;
    int m_bKeyboardCues = 0;
    int m_nEnergySaveFlag = 0;
    int m_bDevInfoByte4 = 1;
    std::uint16_t m_wDevInfoWord5 = 0x100;
    int m_nOsVersionClass = 0;
    CMyRegistory m_registry;

    int m_bSensePaused = 0;
    std::mutex m_csSensePaused;
    std::mutex m_csSensePolling;
    int m_bSensePolling = 0;
    std::mutex m_csClosing;
    int m_bClosing = 0;

    int m_nDialMode = 1;
    std::uint8_t m_abySwitch[SWITCH_BLOCK_SIZE] = {};
    QWidget* m_pModalWnd = nullptr;
    QString m_strServiceManPass;
    std::uint16_t m_wModelCode;
    std::uint32_t m_dwVariantMask;
    int m_bHelpEnabled = 1;

    // Framework members the program uses.
    QWidget* m_pMainWnd = nullptr;
    QWidget* m_pActiveWnd = nullptr;
    QString m_strHelpFilePath;

private:
    void SetStartValues();
    bool m_startupFailed = false;
};

extern CQNKApp theApp;

// The dial mode rule over a switch block: 0, 1, 2 or 3.
int DialModeFromSwitch(const std::uint8_t* switchBlock);
// The switch block a fresh application object holds.
const std::uint8_t* DefaultSwitchBlock();
// The operating-system class start-up stores in m_nOsVersionClass.
int GetOsVersionClass();
