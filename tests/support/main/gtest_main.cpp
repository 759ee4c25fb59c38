// The entry point of every GoogleTest binary: makes each run hermetic before any test starts,
// so no test reads or writes the developer's own settings, runtime files or data folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/qnk-test-XXXXXX"));
    if (!home.isValid())
        return 2;
    const QByteArray root = QFile::encodeName(home.path());
    for (const char* sub : {"/config", "/data", "/cache", "/runtime"})
        QDir().mkpath(home.path() + QString::fromLatin1(sub));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (root + "/runtime").constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QNK_SYSTEM_DIR", QNK_BINARY_DIR "/bin", 0);
    unsetenv("QNK_SIMULATED_DEVICE");

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
