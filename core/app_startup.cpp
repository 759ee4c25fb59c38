// Start-up and exit of the application object: the sequence that runs before, around and after
// the main dialog.
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "core/app.h"
#include "core/instance_mutex.h"
#include "core/switch_settings.h"
#include "core/text_table.h"
#include "core/variant_names.h"
#include "platform/notice.h"
#include "platform/user_settings_file.h"
#include "platform/startup_marks.h"
#include "platform/win_types.h"

int GetOsVersionClass()
{
    // There is no version query to make here; the program behaves as on the newest system it
    // knows, which is also the one whose visual theme is always on.
    return 4;
}

namespace {

// The program's folder holds the help file, named after the model.
QString HelpFilePath(std::uint16_t modelCode)
{
    if (!QCoreApplication::instance())
        return QString();
    const QString program = QCoreApplication::applicationFilePath();
    if (program.isEmpty())
        return QString();
    return QFileInfo(program).absolutePath() + QLatin1Char('/') + qnk::HelpNameForModel(modelCode) + QStringLiteral(".chm");
}

// The text table is not loaded yet, so the message is the program's own, like the table's.
void ReportLockFailure(const QString& reason)
{
    std::fprintf(stderr, "qnk: single-instance lock %s\n", qUtf8Printable(reason));
    const QString caption = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    qnk::ShowNotice(QStringLiteral("Can not create the single-instance lock %1.").arg(reason), caption,
                    MB_OK | MB_ICONERROR);
}

// Said once, before the main window: every read then gives its default (the service-man password
// none at all) and every write fails, and the file itself is left for the user to repair. The text table has no text for this, so it
// is the program's own.
void ReportUnreadableSettings(CMyRegistory& registry)
{
    if (!registry.KeyUnreadable())
        return;
    const auto location = qnk::SettingsLocationFromKeyPath(registry.KeyPath());
    const QString file = location ? qnk::SettingsFilePath(*location) : registry.KeyPath();
    std::fprintf(stderr, "qnk: settings file %s cannot be read; it is left as it is\n", qUtf8Printable(file));
    const QString caption = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    qnk::ShowNotice(QStringLiteral("The settings cannot be read; nothing will be remembered."), caption,
                    MB_OK | MB_ICONWARNING);
}

}  // namespace

bool CQNKApp::InitInstance()
{
    m_startupFailed = false;
    m_bThemeActive = 1;  // the widget style is always themed
    m_registry.SetKey(RegistryRoot::CurrentUser, qnk::RegistryKeyPathForModel(m_wModelCode));
    m_nOsVersionClass = GetOsVersionClass();

    InstanceMutex mutex;
    if (!CreateInstanceMutex(qnk::InstanceMutexNameForModel(m_wModelCode), mutex)) {
        if (mutex.errorString().isEmpty())
            return false;  // another copy of this variant runs: end silently
        // Not knowing whether another copy runs is no reason to stay silent: the user would see
        // nothing happen at all.
        ReportLockFailure(mutex.errorString());
        m_startupFailed = true;
        return false;
    }
    qnk::MarkStartup("instance lock");

    if (LoadStringTable(qnk::ShortNameForModel(m_wModelCode), m_dwVariantMask) != 0) {
        ReleaseInstanceMutex(mutex);
        m_startupFailed = true;
        return false;
    }
    qnk::MarkStartup("text table");

    const QString helpPath = HelpFilePath(m_wModelCode);
    if (!helpPath.isEmpty())
        m_strHelpFilePath = helpPath;
    m_bKeyboardCues = 1;  // access-key underlines always shown

    m_nDialMode = ApplySwitchSettings(m_abySwitch);
    ReportUnreadableSettings(m_registry);
    qnk::MarkStartup("setting tables");

    if (m_runMainDialog)
        m_runMainDialog();
    // The dialog is gone: nothing may point at it any more.
    m_pMainWnd = nullptr;
    m_pModalWnd = nullptr;
    ReleaseInstanceMutex(mutex);
    return false;
}

int CQNKApp::ExitInstance()
{
    // Help is shown by the desktop's own viewer, so there are no help windows of ours to close.
    return m_startupFailed ? 1 : 0;
}
