#pragma once
// The local printer list with each printer's driver and port, as the print command needs it to
// keep the user from printing the dial list on the very machine being configured over USB.
#include <QString>
#include <memory>
#include <vector>

namespace qnk {

struct LocalPrinter {
    QString printerName;
    QString driverName; // CUPS "printer-make-and-model"
    QString portName;   // CUPS "device-uri", e.g. "usb://Maker/Model?serial=123"
};

class PrinterEnumerator {
public:
    virtual ~PrinterEnumerator() = default;
    // Replaces *out with the printers found. False when the print system could not be asked;
    // *out is then empty.
    virtual bool ListPrinters(std::vector<LocalPrinter>* out) = 0;
};

// The print system's own list (libcups when built with it, otherwise always empty).
std::unique_ptr<PrinterEnumerator> CreateSystemPrinterEnumerator();

// Tests install a double here; nullptr restores the system list. The caller keeps ownership
// and must clear the override before the double dies. Defined in the test-support library.
void SetPrinterEnumeratorForTest(PrinterEnumerator* enumerator);

// The enumerator that stands in for the print system's, or nullptr. The program's definition is
// weak and always gives nullptr; the test-support library's replaces it with the double
// SetPrinterEnumeratorForTest installed.
PrinterEnumerator* InstalledPrinterEnumerator();

// Lists through the installed enumerator when there is one, else through the system.
bool ListLocalPrinters(std::vector<LocalPrinter>* out);

// True when the printer is the configured machine itself on USB: its driver name begins with
// deviceName (exact case) and its port begins with "USB" in any case. A CUPS USB queue's device
// URI ("usb://...") passes the port test as it stands. An empty deviceName matches nothing.
bool PrinterRefusesDirectPrint(const LocalPrinter& printer, const QString& deviceName);

// A fixed list for tests, counting how often it was asked. Defined in the test-support library
// alone.
class FakePrinterEnumerator : public PrinterEnumerator {
public:
    std::vector<LocalPrinter> printers;
    bool succeed = true;
    int calls = 0;

    bool ListPrinters(std::vector<LocalPrinter>* out) override;
};

}  // namespace qnk
