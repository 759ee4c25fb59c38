#include "app/file_dialog_pause.h"

#include "core/app.h"

FileDialogPause::FileDialogPause() : m_wasPaused(theApp.GetSensePaused()), m_helpWasEnabled(theApp.m_bHelpEnabled)
{
    theApp.SetSensePaused(1);
    theApp.m_bHelpEnabled = 0;
}

FileDialogPause::~FileDialogPause()
{
    theApp.SetSensePaused(m_wasPaused);
    theApp.m_bHelpEnabled = m_helpWasEnabled;
}
