/*
 * Runs a CUPS scheduler of its own for print tests. A temporary folder gets its own configuration,
 * links to the system's helper folders, and a shell backend that writes each job's document, title
 * and options into an out folder. The constructor picks a free loopback port, writes the setup,
 * starts cupsd and waits until it listens or exits; on failure, the error text gives the reason.
 * The job readers then wait for the files the backend leaves, and stop or the destructor ends the
 * scheduler.
 */
#include "support/private_print_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/wait_until.h"

namespace qnk::test {

namespace {

const QString kScheduler = QStringLiteral("/usr/sbin/cupsd");
const QString kSystemServerBin = QStringLiteral("/usr/lib/cups");

// A port nobody listens on now (the kernel's choice).
int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    // Binding to port 0 lets the kernel choose an unused port, which getsockname reads back. Any
    // failure returns 0, which the constructor treats as an error.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool Accepts(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    // A completed connect means the scheduler is listening; the probe socket is closed at once.
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

bool WriteText(const QString& path, const QByteArray& text, QFile::Permissions permissions = {})
{
    QFile file(path);
    // A short write counts as failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return false;
    file.close();
    // Permissions are set only when some were asked for; an empty set leaves the file as it was
    // created.
    return permissions == QFile::Permissions{} || file.setPermissions(permissions);
}

// Keeps each job's document, options and title beside each other in the folder its device URI names.
constexpr char kCaptureBackend[] = R"(#!/bin/sh
[ $# -eq 0 ] && { echo 'direct capture "Unknown" "Capture"'; exit 0; }
dir="${DEVICE_URI#capture:}"
printf '%s\n' "$5" > "$dir/job-$1.options"
printf '%s\n' "$3" > "$dir/job-$1.title.part" && mv "$dir/job-$1.title.part" "$dir/job-$1.title"
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$dir/job-$1.pdf.part" && mv "$dir/job-$1.pdf.part" "$dir/job-$1.pdf"
)";

}  // namespace

bool PrivatePrintServer::IsInstalled()
{
    return QFileInfo(kScheduler).isExecutable();
}

PrivatePrintServer::PrivatePrintServer(const QString& queue) : m_queue(queue)
{
    if (!IsInstalled()) {
        m_error = QStringLiteral("the print scheduler (cups-daemon) is not installed");
        return;
    }
    m_port = FreePort();
    if (!m_dir.isValid() || m_port == 0 || !writeSetup()) {
        m_error = QStringLiteral("the server's folders could not be made");
        return;
    }
    const QString root = m_dir.path();
    m_scheduler.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -f keeps cupsd in the foreground, so this QProcess owns it and terminate reaches it. -c and
    // -s point it at the private configuration files.
    m_scheduler.start(kScheduler, {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/conf/cupsd.conf"),
                                   QStringLiteral("-s"), root + QStringLiteral("/conf/cups-files.conf")});
    if (!m_scheduler.waitForStarted()) {
        m_error = QStringLiteral("the scheduler did not start");
        return;
    }
    // The wait also ends if the scheduler exits, so a dead process is not waited on. Running is
    // true only if the port answered and the process still runs.
    m_running = WaitUntil([this] { return Accepts(m_port) || m_scheduler.state() != QProcess::Running; }) &&
                m_scheduler.state() == QProcess::Running;
    if (!m_running) {
        // The scheduler's error log from the private log folder is appended, so the failure
        // message carries the scheduler's own reason.
        QFile log(root + QStringLiteral("/log/error_log"));
        m_error = QStringLiteral("the scheduler did not listen: ") +
                  (log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString());
    }
}

PrivatePrintServer::~PrivatePrintServer()
{
    stop();
}

bool PrivatePrintServer::writeSetup()
{
    const QString root = m_dir.path();
    for (const char* folder : {"conf", "spool", "cache", "state", "tmp", "log", "out", "bin/backend"}) {
        if (!QDir().mkpath(root + u'/' + QLatin1String(folder)))
            return false;
    }
    // Run as root, the scheduler hands jobs to its own unprivileged user: that user must reach
    // the backend and the output folder.
    if (::geteuid() == 0) {
        if (::chmod(QFile::encodeName(root).constData(), 0755) != 0 ||
            ::chmod(QFile::encodeName(root + QStringLiteral("/out")).constData(), 0777) != 0)
            return false;
    }
    // bin/backend is a real folder that holds only the capture script. The other helper folders
    // are symbolic links to the system's own.
    for (const char* helpers : {"daemon", "filter", "notifier", "monitor"}) {
        if (!QFile::link(kSystemServerBin + u'/' + QLatin1String(helpers), root + QStringLiteral("/bin/") + QLatin1String(helpers)))
            return false;
    }
    const QByteArray r = QFile::encodeName(root);
    // Browsing, authentication and the web interface are off. The default policy has no deny rule,
    // and job values are not hidden.
    const QByteArray cupsd = "Listen 127.0.0.1:" + QByteArray::number(m_port) +
                             "\nLogLevel warn\nBrowsing No\nDefaultAuthType None\nWebInterface No\n"
                             "<Policy default>\nJobPrivateAccess all\nJobPrivateValues none\n"
                             "SubscriptionPrivateAccess all\nSubscriptionPrivateValues none\n"
                             "<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n";
    const QByteArray files = "ServerRoot " + r + "/conf\nServerBin " + r + "/bin\nRequestRoot " + r +
                             "/spool\nCacheDir " + r + "/cache\nStateDir " + r + "/state\nTempDir " + r +
                             "/tmp\nErrorLog " + r + "/log/error_log\nAccessLog " + r + "/log/access_log\nPageLog " +
                             r + "/log/page_log\n";
    // The queue's device URI is "capture:" followed by the out folder; the backend strips the
    // prefix to find where to write.
    const QByteArray printers = "<Printer " + m_queue.toUtf8() + ">\nDeviceURI capture:" + r +
                                "/out\nState Idle\nAccepting Yes\nShared No\n</Printer>\n";
    return WriteText(root + QStringLiteral("/conf/cupsd.conf"), cupsd) &&
           WriteText(root + QStringLiteral("/conf/cups-files.conf"), files) &&
           WriteText(root + QStringLiteral("/conf/printers.conf"), printers) &&
           WriteText(root + QStringLiteral("/bin/backend/capture"), kCaptureBackend,
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                         QFile::ReadOther | QFile::ExeOther);
}

QString PrivatePrintServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

bool PrivatePrintServer::runOnQueue(const QString& command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // The command is given -h with the server's address and then the queue name. It succeeds only
    // on a normal exit with code 0.
    process.start(command, {QStringLiteral("-h"), address(), m_queue});
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void PrivatePrintServer::stop()
{
    if (m_scheduler.state() == QProcess::NotRunning)
        return;
    // terminate asks first. A scheduler still running after the default wait is killed, then
    // reaped.
    m_scheduler.terminate();
    if (!m_scheduler.waitForFinished())
        m_scheduler.kill();
    m_scheduler.waitForFinished();
    m_running = false;
}

QString PrivatePrintServer::jobDocumentPath(int jobId) const
{
    return m_dir.filePath(QStringLiteral("out/job-%1.pdf").arg(jobId));
}

QByteArray PrivatePrintServer::jobDocument(int jobId) const
{
    const QString path = jobDocumentPath(jobId);
    // The backend writes under a .part name and renames the file, so the file exists only once it
    // is complete. A file still missing after the wait gives a null array.
    if (!WaitUntil([&path] { return QFile::exists(path); }))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PrivatePrintServer::jobTitle(int jobId) const
{
    const QString path = m_dir.filePath(QStringLiteral("out/job-%1.title").arg(jobId));
    if (!WaitUntil([&path] { return QFile::exists(path); }))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QString PrivatePrintServer::jobOptions(int jobId) const
{
    // The backend writes the options before the title, so once the title exists, the options file
    // is already there.
    if (jobTitle(jobId).isNull())
        return {};
    QFile file(m_dir.filePath(QStringLiteral("out/job-%1.options").arg(jobId)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

int PrivatePrintServer::lastPrintedJob() const
{
    int highest = 0;
    const QStringList documents = QDir(m_dir.filePath(QStringLiteral("out")))
                                      .entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
    // For "job-12.pdf", which is 10 characters, mid(4, 10 - 8) takes "12". The result is the
    // highest id found, or 0 when the out folder has no job document.
    for (const QString& name : documents)
        highest = std::max(highest, name.mid(4, name.size() - 8).toInt());
    return highest;
}

}  // namespace qnk::test
