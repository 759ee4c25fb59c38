/*
 * Keeps the page table as one constant array and derives everything else from it: compile-time
 * checks of its slot and step columns, the process-wide g_PageTable with its closing end row, and
 * the slot orders for loading, storing and creation. Lookups by type or by slot scan the array
 * from the start, so the first matching row wins. The load and store orders are sorted once, on
 * their first call, and kept for the life of the process.
 */
#include "mainwnd/page_descriptors.h"

#include <algorithm>

#include "model/page_types.h"

namespace {

using S = PageSlot;
using C = PageCreation;

// Loading and storing follow member order, except that the USB pair comes last, after the
// configuration page's fill; the counter page lays itself out and is neither loaded nor stored.
// Creation follows the table (fax transmit before fax receive).
// clang-format off
constexpr PageDescriptor kPageDescriptors[kPageTableRows] = {
    //  page type                       slot                  creation       load store focus
    {PAGE_GROUP_SETTINGS,           S::None,              C::NoPage,     0,   0,    false},
    {PAGE_TYPE_ACCESSIBILITY,       S::None,              C::NoPage,     0,   0,    false},
    {PAGE_TYPE_SOUND,               S::SoundSet,          C::ServiceMan, 1,   1,    false},
    {PAGE_TYPE_LCD_CONTRAST,        S::LcdContrast,       C::ServiceMan, 2,   2,    false},
    {PAGE_TYPE_KEY_SPEED,           S::KeySpeed,          C::ServiceMan, 3,   3,    false},
    {PAGE_TYPE_MACHINE,             S::MachineSet,        C::ServiceMan, 4,   4,    true},
    {PAGE_TYPE_PAPER,               S::PaperSet,          C::ServiceMan, 5,   5,    false},
    {PAGE_TYPE_ADMIN_GROUP,         S::None,              C::NoPage,     0,   0,    false},
    {PAGE_TYPE_ADMIN_NUMBER,        S::AdminNumber,       C::ServiceMan, 6,   6,    true},
    {PAGE_TYPE_REMOTE_MONITOR,      S::RemoteMonitor,     C::ServiceMan, 7,   7,    false},
    {PAGE_TYPE_TCPIP,               S::TcpIpSet,          C::ServiceMan, 8,   8,    true},
    {PAGE_TYPE_EMAIL,               S::EmailSet,          C::ServiceMan, 9,   9,    true},
    {PAGE_TYPE_LDAP,                S::LdapSet,           C::ServiceMan, 10,  10,   true},
    {PAGE_TYPE_MEMORY_DIRECT,       S::MemoryDirect,      C::ServiceMan, 11,  11,   false},
    {PAGE_TYPE_CAMERA_DIRECT,       S::CameraDirect,      C::ServiceMan, 12,  12,   false},
    {PAGE_TYPE_USB,                 S::UsbSet,            C::ServiceMan, 23,  22,   false},
    {PAGE_TYPE_COMMUNICATION,       S::CommunicateSet,    C::ServiceMan, 13,  13,   true},
    {PAGE_TYPE_USER,                S::UserSet,           C::ServiceMan, 14,  14,   true},
    {PAGE_TYPE_AUTO_REDIAL,         S::AutoRedial,        C::ServiceMan, 15,  15,   true},
    {PAGE_TYPE_COPY,                S::CopySet,           C::ServiceMan, 16,  16,   false},
    {PAGE_TYPE_FAX_TX,              S::FaxTxSet,          C::ServiceMan, 18,  18,   false},
    {PAGE_TYPE_FAX_RX,              S::FaxRxSet,          C::ServiceMan, 17,  17,   true},
    {PAGE_TYPE_REPORT,              S::ReportSet,         C::ServiceMan, 19,  19,   false},
    {PAGE_TYPE_SCAN,                S::ScanSet,           C::ServiceMan, 20,  20,   false},
    {PAGE_TYPE_CAMERA_DIRECT_PRINT, S::CameraDirectPrint, C::ServiceMan, 21,  21,   false},
    {PAGE_GROUP_INFO,               S::None,              C::NoPage,     0,   0,    false},
    {PAGE_TYPE_COUNTER,             S::Counter,           C::AtSetUp,    0,   0,    false},
    {PAGE_TYPE_MACHINE_CONFIG,      S::MachineConfig,     C::AtSetUp,    22,  0,    false},
};
// clang-format on

// Every slot has exactly one row, and the steps of each walk run 1, 2, ... without a gap.
constexpr bool EverySlotHasOneRow()
{
    // Slots are counted by enum index, 0 to kPageSlotCount - 1, so PageSlot::None sits past that
    // range and the group rows sharing it are left unchecked.
    for (std::size_t slot = 0; slot < kPageSlotCount; ++slot) {
        int rows = 0;
        for (const PageDescriptor& d : kPageDescriptors)
            rows += static_cast<std::size_t>(d.slot) == slot ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return true;
}

// Counts the rows with a non-zero step, then requires each of 1..count exactly once; the 23 load
// steps must be 1..23, so a doubled 5 leaves some number missing and fails.
template <class Step>
constexpr bool StepsAreAPermutation(Step step)
{
    int count = 0;
    for (const PageDescriptor& d : kPageDescriptors)
        count += step(d) != 0 ? 1 : 0;
    for (int n = 1; n <= count; ++n) {
        int rows = 0;
        for (const PageDescriptor& d : kPageDescriptors)
            rows += step(d) == n ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return true;
}

// A row added or a step renumbered that breaks either rule stops the build here instead of
// misordering LoadAllPages or StoreAllPages at run time.
static_assert(EverySlotHasOneRow());
static_assert(StepsAreAPermutation([](const PageDescriptor& d) { return d.loadStep; }));
static_assert(StepsAreAPermutation([](const PageDescriptor& d) { return d.storeStep; }));

// Gives each row its page type in table order with no page yet, then closes the list with a
// PAGE_TYPE_NO_PAGE end row; being constexpr, it fills g_PageTable at compile time.
constexpr std::array<PageEntry, kPageTableRows + 1> BuildPageTable()
{
    std::array<PageEntry, kPageTableRows + 1> table{};
    for (std::size_t i = 0; i < kPageTableRows; ++i)
        table[i] = {kPageDescriptors[i].pageType, nullptr};
    table[kPageTableRows] = {PAGE_TYPE_NO_PAGE, nullptr};
    return table;
}

template <class Step>
std::vector<PageSlot> SlotsByStep(Step step)
{
    std::vector<const PageDescriptor*> rows;
    for (const PageDescriptor& d : kPageDescriptors) {
        if (step(d) != 0)
            rows.push_back(&d);
    }
    // Sorting turns the step column into an order: USB, load step 23, comes after machine
    // configuration at 22 although its row is earlier. Steps are unique, as checked above, so the
    // sort's instability cannot reorder anything.
    std::sort(rows.begin(), rows.end(), [&](const PageDescriptor* a, const PageDescriptor* b) { return step(*a) < step(*b); });
    std::vector<PageSlot> slots;
    for (const PageDescriptor* d : rows)
        slots.push_back(d->slot);
    return slots;
}

}  // namespace

// constinit requires constant initialisation, so the table is filled before any dynamic
// initialiser could read it.
constinit std::array<PageEntry, kPageTableRows + 1> g_PageTable = BuildPageTable();

std::span<const PageDescriptor> PageDescriptors()
{
    return kPageDescriptors;
}

const PageDescriptor* DescriptorOfType(int pageType)
{
    for (const PageDescriptor& d : kPageDescriptors) {
        if (d.pageType == pageType)
            return &d;
    }
    return nullptr;
}

std::size_t PageTableRowOfSlot(PageSlot slot)
{
    if (slot == PageSlot::None)
        return kPageTableRows;  // the end row: group nodes share no slot
    // A slot with no row also yields the end row index, which PageTypeOfSlot turns into
    // PAGE_TYPE_NO_PAGE.
    for (std::size_t i = 0; i < kPageTableRows; ++i) {
        if (kPageDescriptors[i].slot == slot)
            return i;
    }
    return kPageTableRows;
}

int PageTypeOfSlot(PageSlot slot)
{
    const std::size_t row = PageTableRowOfSlot(slot);
    return row < kPageTableRows ? kPageDescriptors[row].pageType : PAGE_TYPE_NO_PAGE;
}

const std::vector<PageSlot>& SlotsInLoadOrder()
{
    // A function-local static is built once, on first call, and its initialisation is thread-safe,
    // so callers may keep the returned reference.
    static const std::vector<PageSlot> slots = SlotsByStep([](const PageDescriptor& d) { return d.loadStep; });
    return slots;
}

const std::vector<PageSlot>& SlotsInStoreOrder()
{
    static const std::vector<PageSlot> slots = SlotsByStep([](const PageDescriptor& d) { return d.storeStep; });
    return slots;
}

std::vector<PageSlot> SlotsCreated(PageCreation creation)
{
    std::vector<PageSlot> slots;
    for (const PageDescriptor& d : kPageDescriptors) {
        // The None test keeps group rows out; for AtSetUp this gives Counter, then MachineConfig.
        if (d.creation == creation && d.slot != PageSlot::None)
            slots.push_back(d.slot);
    }
    return slots;
}

bool IsNodeWithoutPage(int pageType)
{
    // These types have no row, so they are answered before the lookup; any other type without a
    // row gives false.
    if (pageType == PAGE_TYPE_NONE || pageType == PAGE_GROUP_DIAL || pageType == PAGE_TYPE_NO_PAGE)
        return true;
    const PageDescriptor* d = DescriptorOfType(pageType);
    return d && d->creation == PageCreation::NoPage;
}
