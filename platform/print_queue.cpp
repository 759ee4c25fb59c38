#include "platform/print_queue.h"

#include <QFile>

#ifdef QNK_HAVE_CUPS
#include <cups/cups.h>

#include <cstring>
#endif

namespace qnk {

#ifdef QNK_HAVE_CUPS

namespace {

// Owns an option array built with cupsAddOption.
class CupsOptionList {
public:
    CupsOptionList() = default;
    ~CupsOptionList() { cupsFreeOptions(m_count, m_options); }
    CupsOptionList(const CupsOptionList&) = delete;
    CupsOptionList& operator=(const CupsOptionList&) = delete;

    void add(const char* name, const char* value) { m_count = cupsAddOption(name, value, m_count, &m_options); }
    bool has(const char* name) const { return cupsGetOption(name, m_count, m_options) != nullptr; }
    int count() const { return m_count; }
    cups_option_t* options() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

// A connection of its own to the print server, so that a server that cannot be reached is
// reported as such (the shared default connection answers as if the queue did not exist).
class ServerConnection {
public:
    // Made without connecting (no time limit given), then connected, so that the error of a
    // failed connection is still there to be read.
    ServerConnection()
        : m_http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 0, nullptr))
    {
        if (!m_http) {
            m_error = QString::fromUtf8(cupsLastErrorString());
        } else if (httpReconnect2(m_http, kConnectMs, nullptr) != 0) {
            m_error = QString::fromLocal8Bit(std::strerror(httpError(m_http)));
            httpClose(m_http);
            m_http = nullptr;
        }
    }
    ~ServerConnection()
    {
        if (m_http)
            httpClose(m_http);
    }
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    http_t* get() const { return m_http; }
    const QString& error() const { return m_error; }

private:
    static constexpr int kConnectMs = 5000;
    http_t* m_http;
    QString m_error;
};

// Owns the one destination cupsGetNamedDest hands out.
class NamedDest {
public:
    NamedDest(http_t* http, const QByteArray& name, const QByteArray& instance)
        : m_dest(cupsGetNamedDest(http, name.constData(), instance.isEmpty() ? nullptr : instance.constData()))
    {
    }
    ~NamedDest() { cupsFreeDests(m_dest ? 1 : 0, m_dest); }
    NamedDest(const NamedDest&) = delete;
    NamedDest& operator=(const NamedDest&) = delete;

    const cups_dest_t* get() const { return m_dest; }

private:
    cups_dest_t* m_dest;
};

QString LastCupsError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

}  // namespace

PrintQueueAnswer SendPdfToQueue(const QString& queue, const QString& pdfPath, const QString& title,
                                const PrintJobOptions& options)
{
    const qsizetype slash = queue.indexOf(u'/');
    const QByteArray name = queue.left(slash).toUtf8();
    const QByteArray instance = slash < 0 ? QByteArray() : queue.mid(slash + 1).toUtf8();
    const ServerConnection server;
    if (!server.get())
        return {false, 0, server.error()};
    const NamedDest dest(server.get(), name, instance);
    if (!dest.get())
        return {false, 0, LastCupsError()};
    CupsOptionList jobOptions;
    for (const auto& [optionName, value] : options)
        jobOptions.add(optionName.constData(), value.constData());
    const cups_dest_t& saved = *dest.get();
    for (int i = 0; i < saved.num_options; ++i) {
        if (!jobOptions.has(saved.options[i].name))
            jobOptions.add(saved.options[i].name, saved.options[i].value);
    }
    const int jobId = cupsPrintFile2(server.get(), name.constData(), QFile::encodeName(pdfPath).constData(),
                                     title.toUtf8().constData(), jobOptions.count(), jobOptions.options());
    if (jobId <= 0)
        return {false, 0, LastCupsError()};
    return {true, jobId, {}};
}

#else

PrintQueueAnswer SendPdfToQueue(const QString&, const QString&, const QString&, const PrintJobOptions&)
{
    return {};
}

#endif

}  // namespace qnk
