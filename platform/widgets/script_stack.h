#pragma once
// The scripts that stand in for the program's modal dialogs in tests: a script installs itself
// for its lifetime, and a newer one hides an older one until it goes (scripts are stack objects
// of a test, so they nest; one destroyed out of order is just forgotten). User-interface thread
// only.
#include <QApplication>
#include <QThread>
#include <algorithm>
#include <vector>

namespace qnk {

// Base of a script class Script (class FileDialogScript : public InstalledScript<FileDialogScript>).
template <typename Script>
class InstalledScript {
public:
    InstalledScript(const InstalledScript&) = delete;
    InstalledScript& operator=(const InstalledScript&) = delete;

    // The script in force, or nullptr.
    static Script* Current() { return Installed().empty() ? nullptr : Installed().back(); }

protected:
    InstalledScript() { Installed().push_back(static_cast<Script*>(this)); }
    ~InstalledScript()
    {
        auto& installed = Installed();
        const auto it = std::find(installed.rbegin(), installed.rend(), static_cast<Script*>(this));
        if (it != installed.rend())
            installed.erase(std::next(it).base());
    }

private:
    static std::vector<Script*>& Installed()
    {
        static std::vector<Script*> installed;
        return installed;
    }
};

// A real dialog needs the widget application and its thread; anywhere else nobody can answer.
inline bool CanShowModalDialogs()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace qnk
