/*
 * Tests the rule that decides whether a local printer refuses direct printing, the listing of
 * local printers through a replaceable enumerator, the system enumerator under a time limit and,
 * when the CUPS header is present, the building of printers from CUPS destinations. The refusal
 * rule the table bears out holds when the device name is non-empty and the driver name starts with
 * it, case-sensitively, and the port starts with "usb" in any case. Listing tests install a fake
 * enumerator and the fixture removes it after each test.
 */
#include "platform/printers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#if __has_include(<cups/cups.h>)
#include "platform/printers_cups.h"
// Defined only when the CUPS header is found, and it gates the CUPS destination tests below.
#define QNK_TEST_CUPS 1
#endif

namespace qnk {
namespace {

const QString kDevice = QStringLiteral("TARVO RN-QT52");

// One row of the refusal table: printer driver and port, the device name checked against, and the
// expected answer.
struct RefusalCase {
    const char* label;
    const char* driver;
    const char* port;
    const char* device;
    bool refuses;
};

// By the rows: a driver that only begins part of the device name ("RN-QT" against "RN-QT52"), a
// case difference or a leading blank in the driver does not refuse. A port with "usb" anywhere but
// the start, or shorter than three letters, does not refuse. An empty device name never refuses,
// while a driver that extends the device name with a suffix such as " series" does refuse.
const RefusalCase kRefusalCases[] = {
    {"exact driver, USB port", "TARVO RN-QT52", "USB001", "TARVO RN-QT52", true},
    {"driver with suffix", "TARVO RN-QT52 Foomatic/pxlcolor", "USB002", "TARVO RN-QT52", true},
    {"lower-case usb", "TARVO RN-QT52", "usb003", "TARVO RN-QT52", true},
    {"mixed-case uSb", "TARVO RN-QT52", "uSb", "TARVO RN-QT52", true},
    {"CUPS usb URI", "TARVO RN-QT52 PCL", "usb://TARVO/RN-QT52?serial=A1", "TARVO RN-QT52", true},
    {"driver differs", "TARVO RN-QT50", "USB001", "TARVO RN-QT52", false},
    {"driver is a prefix of the device", "TARVO RN-QT", "USB001", "TARVO RN-QT52", false},
    {"driver case differs", "tarvo rn-qt52", "USB001", "TARVO RN-QT52", false},
    {"driver with leading blank", " TARVO RN-QT52", "USB001", "TARVO RN-QT52", false},
    {"network port", "TARVO RN-QT52", "ipp://host/printers/x", "TARVO RN-QT52", false},
    {"USB not at start", "TARVO RN-QT52", "file:USB", "TARVO RN-QT52", false},
    {"port too short", "TARVO RN-QT52", "US", "TARVO RN-QT52", false},
    {"port empty", "TARVO RN-QT52", "", "TARVO RN-QT52", false},
    {"driver empty", "", "USB001", "TARVO RN-QT52", false},
    {"device empty", "TARVO RN-QT52", "USB001", "", false},
    {"everything empty", "", "", "", false},
    {"other model's name", "VELDAR OSTRIVE dremla W71 series", "USB001",
     "VELDAR OSTRIVE dremla W71", true},
    {"W71 driver against W76 device", "VELDAR OSTRIVE dremla W71", "USB001",
     "VELDAR OSTRIVE dremla W76", false},
};

TEST(PrinterRefusesDirectPrint, TableOfCases) {
    for (const RefusalCase& c : kRefusalCases) {
        // LocalPrinter is built in the order printer name, driver name, port name, and the queue
        // name plays no part in the rule.
        const LocalPrinter printer{QStringLiteral("queue"), QString::fromUtf8(c.driver),
                                   QString::fromUtf8(c.port)};
        EXPECT_EQ(PrinterRefusesDirectPrint(printer, QString::fromUtf8(c.device)), c.refuses)
            << c.label;
    }
}

// TearDown restores the system enumerator even when an ASSERT ends a test early, so no later test
// calls through a pointer to a fake that has gone out of scope.
class ListLocalPrintersTest : public ::testing::Test {
protected:
    void TearDown() override { SetPrinterEnumeratorForTest(nullptr); }
};

// The stale entry checks that listing replaces the output rather than appending to it, and calls
// checks that the enumerator is asked exactly once.
TEST_F(ListLocalPrintersTest, UsesInstalledDoubleAndReplacesOutput) {
    FakePrinterEnumerator fake;
    fake.printers = {{QStringLiteral("Office"), QStringLiteral("Laser PS"), QStringLiteral("ipp://x")},
                     {QStringLiteral("Desk"), kDevice, QStringLiteral("usb://TARVO/RN-QT52")}};
    SetPrinterEnumeratorForTest(&fake);

    std::vector<LocalPrinter> out{{QStringLiteral("stale"), {}, {}}};
    ASSERT_TRUE(ListLocalPrinters(&out));
    EXPECT_EQ(fake.calls, 1);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].printerName, QStringLiteral("Office"));
    EXPECT_EQ(out[1].driverName, kDevice);
    EXPECT_TRUE(PrinterRefusesDirectPrint(out[1], kDevice));
}

// A failing enumerator must leave the list empty even though it holds a printer and the output
// started non-empty.
TEST_F(ListLocalPrintersTest, FailingDoubleLeavesEmptyList) {
    FakePrinterEnumerator fake;
    fake.printers = {{QStringLiteral("Office"), {}, {}}};
    fake.succeed = false;
    SetPrinterEnumeratorForTest(&fake);

    std::vector<LocalPrinter> out{{QStringLiteral("stale"), {}, {}}};
    EXPECT_FALSE(ListLocalPrinters(&out));
    EXPECT_TRUE(out.empty());
}

// The system list must come back (possibly empty) without crashing when no scheduler runs. The
// call runs on its own thread so that a scheduler that accepts but never answers fails the
// test instead of hanging the suite.
TEST(SystemPrinterEnumerator, AnswersWithoutHanging) {
    struct Result {
        bool ok = false;
        std::vector<LocalPrinter> printers;
    };
    // The task is shared with the detached thread so that it stays alive if the test gives up
    // waiting and returns first.
    auto task = std::make_shared<std::packaged_task<Result()>>([] {
        Result r;
        r.ok = CreateSystemPrinterEnumerator()->ListPrinters(&r.printers);
        return r;
    });
    std::future<Result> future = task->get_future();
    // Detached, so a call that never returns cannot block the test from ending.
    std::thread([task] { (*task)(); }).detach();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready)
        << "printer enumeration did not answer";
    const Result r = future.get();
    // A failed listing must report no printers, and a successful one may report any number, each
    // with a name.
    if (!r.ok) {
        EXPECT_TRUE(r.printers.empty());
    }
    for (const LocalPrinter& p : r.printers) {
        EXPECT_FALSE(p.printerName.isEmpty());
    }
}

#ifdef QNK_TEST_CUPS

// Destinations built in memory, freed however the test ends.
class CupsDestList {
public:
    // Freeing in the destructor covers an ASSERT in add returning early.
    ~CupsDestList() { cupsFreeDests(count, dests); }
    void add(const char* name, const char* instance,
             std::initializer_list<std::pair<const char*, const char*>> options) {
        // cupsAddDest may reallocate the array and returns the new count, so the destination is
        // looked up again rather than kept from before.
        count = cupsAddDest(name, instance, count, &dests);
        cups_dest_t* dest = cupsGetDest(name, instance, count, dests);
        ASSERT_NE(dest, nullptr);
        for (const auto& [key, value] : options) {
            // cupsAddOption returns the new option count, which must be stored back on the
            // destination.
            dest->num_options = cupsAddOption(key, value, dest->num_options, &dest->options);
        }
    }
    int count = 0;
    cups_dest_t* dests = nullptr;
};

TEST(LocalPrintersFromCupsDests, TakesMakeAndModelAndDeviceUri) {
    CupsDestList list;
    list.add("Desk", nullptr,
             {{"printer-make-and-model", "TARVO RN-QT52 PCL"},
              {"device-uri", "usb://TARVO/RN-QT52?serial=A1"},
              {"printer-location", "room 2"}});
    // A second instance of "Desk" with its own options; the expected count of 3 shows that it does
    // not become a separate printer.
    list.add("Desk", "duplex", {{"sides", "two-sided-long-edge"}});
    // A destination with no options gives empty driver and port names.
    list.add("Bare", nullptr, {});
    list.add("B\xc3\xbcro", nullptr, {{"printer-make-and-model", "Laser \xc3\xa9"}});

    const std::vector<LocalPrinter> printers = LocalPrintersFromCupsDests(list.count, list.dests);
    ASSERT_EQ(printers.size(), 3u); // the "Desk/duplex" instance is the same queue
    auto find = [&](const QString& name) -> const LocalPrinter* {
        for (const LocalPrinter& p : printers) {
            if (p.printerName == name)
                return &p;
        }
        return nullptr;
    };
    const LocalPrinter* bare = find(QStringLiteral("Bare"));
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->driverName.isEmpty());
    EXPECT_TRUE(bare->portName.isEmpty());
    const LocalPrinter* office = find(QString::fromUtf8("B\xc3\xbcro"));
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->driverName, QString::fromUtf8("Laser \xc3\xa9"));
    const LocalPrinter* desk = find(QStringLiteral("Desk"));
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->driverName, QStringLiteral("TARVO RN-QT52 PCL"));
    EXPECT_EQ(desk->portName, QStringLiteral("usb://TARVO/RN-QT52?serial=A1"));
    EXPECT_TRUE(PrinterRefusesDirectPrint(*desk, kDevice));
}

// A null array yields an empty list even when the count claims three destinations.
TEST(LocalPrintersFromCupsDests, NoDestinations) {
    EXPECT_TRUE(LocalPrintersFromCupsDests(0, nullptr).empty());
    EXPECT_TRUE(LocalPrintersFromCupsDests(3, nullptr).empty());
}

#endif

}  // namespace
}  // namespace qnk
