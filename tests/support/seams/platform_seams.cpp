// The platform code's test seams (platform/printers.h); only tests link this.
#include "platform/printers.h"

namespace qnk {

void SetPrinterEnumeratorForTest(PrinterEnumerator* enumerator) {
    g_testEnumerator.store(enumerator);
}

}  // namespace qnk
