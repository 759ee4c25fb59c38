/*
 * Defines the single application object and its start values. The constructor takes the model code
 * and variant mask from the build configuration, then SetStartValues resets the other members,
 * including a copy of the shipped switch block. The three flags shared with the sense thread are
 * read and written only under their own mutexes, and TestAndSetSensePaused claims the pause flag
 * in one locked step.
 */
#include "core/app.h"

#include <algorithm>

#include "build_config.h"

namespace {

// The switch block a device ships with; the application starts from it until a download
// replaces it, so start-up derives its settings from these bytes.
constexpr std::uint8_t kDefaultSwitchBlock[SWITCH_BLOCK_SIZE] = {
    0x01, 0x00, 0x86, 0x0C, 0x00, 0x00, 0x07, 0x60, 0x00, 0xA1, 0x20, 0x80, 0x10, 0x12, 0x00, 0x03,
    0x00, 0x01, 0x78, 0xE0, 0x80, 0x07, 0x04, 0x02, 0x02, 0x00, 0x00, 0xA7, 0x14, 0x40, 0x2A, 0x0D,
    0x40, 0x00, 0xA0, 0x8A, 0x00, 0x21, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0xA8,
    0x01, 0x09, 0x00, 0x00, 0x00, 0xA8, 0x21, 0x09, 0x10, 0x00, 0x2A, 0x00, 0x0F, 0x00, 0x80, 0x00,
};

}  // namespace

CQNKApp theApp;

const std::uint8_t* DefaultSwitchBlock()
{
    return kDefaultSwitchBlock;
}

int DialModeFromSwitch(const std::uint8_t* switchBlock)
{
    // Without a block the mode is 1, the same as m_nDialMode's start value.
    if (!switchBlock)
        return 1;
    // The tests run in order, so a set 0x20 bit in byte 10 yields 0 whatever bytes 63 and 4 hold;
    // byte 10 = 0x00, byte 63 = 0x00 and byte 4 = 0x04 yields 2.
    if (switchBlock[10] & 0x20)
        return 0;
    if (switchBlock[63] & 0x10)
        return 1;
    return (switchBlock[4] & 0x04) ? 2 : 3;
}

CQNKApp::CQNKApp()
    : m_wModelCode(qnk::build::kModelCode), m_dwVariantMask(qnk::build::kVariantMask)
{
    SetStartValues();
}

CQNKApp::~CQNKApp() = default;

void CQNKApp::SetStartValues()
{
    m_dwHelpCookie = 0;
    m_dwState = 0;
    m_nCurPageType = 0;
    m_nLastTreeItem = 0;
    m_bThemeActive = 0;
    m_bKnownModel = 1;
    m_bHasTray2 = 1;
    m_bHasTray3 = 1;
    m_bKeyboardCues = 0;
    m_nEnergySaveFlag = 0;
    m_bDevInfoByte4 = 1;
    m_wDevInfoWord5 = 0x100;
    m_nOsVersionClass = 0;
    // These go through the setters, so even these writes take the same locks as every other
    // access.
    SetSensePaused(0);
    SetSensePolling(0);
    SetClosing(0);
    m_nDialMode = 1;
    std::copy(std::begin(kDefaultSwitchBlock), std::end(kDefaultSwitchBlock), std::begin(m_abySwitch));
    m_pModalWnd = nullptr;
    m_strServiceManPass.clear();
    m_bHelpEnabled = 1;
    m_pMainWnd = nullptr;
    m_pActiveWnd = nullptr;
    m_strHelpFilePath.clear();
    m_startupFailed = false;
}

void CQNKApp::SetSensePaused(int value)
{
    std::lock_guard<std::mutex> lock(m_csSensePaused);
    m_bSensePaused = value;
}

void CQNKApp::SetSensePolling(int value)
{
    std::lock_guard<std::mutex> lock(m_csSensePolling);
    m_bSensePolling = value;
}

int CQNKApp::GetSensePaused()
{
    std::lock_guard<std::mutex> lock(m_csSensePaused);
    return m_bSensePaused;
}

int CQNKApp::GetSensePolling()
{
    std::lock_guard<std::mutex> lock(m_csSensePolling);
    return m_bSensePolling;
}

int CQNKApp::GetClosing()
{
    std::lock_guard<std::mutex> lock(m_csClosing);
    return m_bClosing;
}

void CQNKApp::SetClosing(int value)
{
    std::lock_guard<std::mutex> lock(m_csClosing);
    m_bClosing = value;
}

bool CQNKApp::TestAndSetSensePaused()
{
    std::lock_guard<std::mutex> lock(m_csSensePaused);
    // The check and the set happen under one lock, so of two callers racing here only one gets
    // true.
    if (m_bSensePaused)
        return false;
    m_bSensePaused = 1;
    return true;
}

