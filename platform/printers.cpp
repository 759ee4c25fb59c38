/*
 * Lists local printers with their driver and port, from libcups when built with it; otherwise the
 * list is empty and still counts as success. ListLocalPrinters asks the enumerator that
 * InstalledPrinterEnumerator returns when there is one, and otherwise a new system enumerator on
 * each call. This file's weak definition always returns nullptr, so a strong definition linked in
 * replaces it. PrinterRefusesDirectPrint then tests one listed printer against a device name.
 */
#include "platform/printers.h"

#ifdef QNK_HAVE_CUPS
#include "platform/printers_cups.h"
#endif

namespace qnk {

namespace {

#ifdef QNK_HAVE_CUPS

// Owns the array cupsGetDests2 hands out.
class CupsDests {
public:
    CupsDests() { m_count = cupsGetDests2(CUPS_HTTP_DEFAULT, &m_dests); }
    ~CupsDests() { cupsFreeDests(m_count, m_dests); }
    CupsDests(const CupsDests&) = delete;
    CupsDests& operator=(const CupsDests&) = delete;

    int count() const { return m_count; }
    const cups_dest_t* dests() const { return m_dests; }

private:
    cups_dest_t* m_dests = nullptr;
    int m_count = 0;
};

class CupsPrinterEnumerator : public PrinterEnumerator {
public:
    bool ListPrinters(std::vector<LocalPrinter>* out) override {
        out->clear();
        CupsDests dests;
        // A count of zero can mean either no queues or a failed request, so the last error decides
        // which.
        if (dests.count() > 0) {
            *out = LocalPrintersFromCupsDests(dests.count(), dests.dests());
            return true;
        }
        // A scheduler without queues answers "not found"; only a scheduler that could not be
        // reached or refused the request is a failure.
        const ipp_status_t status = cupsLastError();
        // Statuses below IPP_STATUS_ERROR_BAD_REQUEST are successes, so successful_ok gives true,
        // and so does not-found; a server error status gives false.
        return status < IPP_STATUS_ERROR_BAD_REQUEST || status == IPP_STATUS_ERROR_NOT_FOUND;
    }
};

// cupsGetOption gives null for a missing option, and fromUtf8 of null is an empty string.
QString CupsOption(const cups_dest_t& dest, const char* name) {
    return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

#else

class NoPrinterEnumerator : public PrinterEnumerator {
public:
    bool ListPrinters(std::vector<LocalPrinter>* out) override {
        out->clear();
        return true;
    }
};

#endif

}  // namespace

#ifdef QNK_HAVE_CUPS

std::vector<LocalPrinter> LocalPrintersFromCupsDests(int numDests, const cups_dest_t* dests) {
    std::vector<LocalPrinter> printers;
    // A null array gives an empty list whatever numDests says.
    if (dests == nullptr)
        return printers;
    for (int i = 0; i < numDests; ++i) {
        const cups_dest_t& dest = dests[i];
        // Instance entries are skipped because they share their queue's driver and port, and so
        // are unnamed entries.
        if (dest.name == nullptr || dest.name[0] == '\0' || dest.instance != nullptr)
            continue;
        LocalPrinter printer;
        printer.printerName = QString::fromUtf8(dest.name);
        printer.driverName = CupsOption(dest, "printer-make-and-model");
        printer.portName = CupsOption(dest, "device-uri");
        printers.push_back(std::move(printer));
    }
    return printers;
}

std::unique_ptr<PrinterEnumerator> CreateSystemPrinterEnumerator() {
    return std::make_unique<CupsPrinterEnumerator>();
}

#else

std::unique_ptr<PrinterEnumerator> CreateSystemPrinterEnumerator() {
    return std::make_unique<NoPrinterEnumerator>();
}

#endif

// Weak, so that a strong definition linked into the same program replaces this one.
__attribute__((weak)) PrinterEnumerator* InstalledPrinterEnumerator() {
    return nullptr;
}

bool ListLocalPrinters(std::vector<LocalPrinter>* out) {
    if (PrinterEnumerator* installed = InstalledPrinterEnumerator())
        return installed->ListPrinters(out);
    return CreateSystemPrinterEnumerator()->ListPrinters(out);
}

bool PrinterRefusesDirectPrint(const LocalPrinter& printer, const QString& deviceName) {
    if (deviceName.isEmpty())
        return false;
    return printer.driverName.startsWith(deviceName, Qt::CaseSensitive)
        && printer.portName.startsWith(QLatin1String("USB"), Qt::CaseInsensitive);
}

}  // namespace qnk
