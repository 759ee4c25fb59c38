#pragma once
// The page host's pages as one table: a row for each node of the settings and information groups,
// in page-table order, saying which member slot holds its page, when the host creates it, where
// LoadAllPages and StoreAllPages take it and whether its failing control takes the focus. The
// host walks this table; g_PageTable, the process-wide list of created pages, is built from it.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

class CTreePage;

// The host's page objects, in member order (the order DestroyPages walks).
enum class PageSlot {
    SoundSet, LcdContrast, KeySpeed, MachineSet, PaperSet, AdminNumber, RemoteMonitor, TcpIpSet,
    EmailSet, LdapSet, MemoryDirect, CameraDirect, UsbSet, CommunicateSet, UserSet, AutoRedial,
    CopySet, FaxRxSet, FaxTxSet, ReportSet, ScanSet, CameraDirectPrint, Counter, MachineConfig,
    None,  // a group node: it has no page
};
inline constexpr std::size_t kPageSlotCount = 24;

// When the host creates a page's window; pages of one kind are created in table order, each
// only while every earlier one succeeded.
enum class PageCreation {
    NoPage,      // a group node
    AtSetUp,     // the information pages, when the host starts
    ServiceMan,  // the settings pages: the host's on entering service-man mode, each made when first needed
};

struct PageDescriptor {
    int pageType;
    PageSlot slot;
    PageCreation creation;
    int loadStep;       // place (from 1) in LoadAllPages; 0: not loaded there
    int storeStep;      // place (from 1) in StoreAllPages; 0: not stored there
    bool focusOnError;  // FocusErrorControl puts the focus on the page's failing control
};

inline constexpr std::size_t kPageTableRows = 28;
// The rows in page-table order.
std::span<const PageDescriptor> PageDescriptors();
// The row of exactly this page type, or null (dial pages, 0, -1 and unknown types).
const PageDescriptor* DescriptorOfType(int pageType);
// The row of a slot: its index in PageDescriptors() and in g_PageTable; the end row's index
// (kPageTableRows) for PageSlot::None.
std::size_t PageTableRowOfSlot(PageSlot slot);
// The page type of a slot.
int PageTypeOfSlot(PageSlot slot);
// The slots in the order LoadAllPages and StoreAllPages take them.
const std::vector<PageSlot>& SlotsInLoadOrder();
const std::vector<PageSlot>& SlotsInStoreOrder();
// The slots of one creation kind, in creation order.
std::vector<PageSlot> SlotsCreated(PageCreation creation);
// The page-table rows that are nodes without a page, and the types that have no row at all but
// are nodes without a page too (no selection, the dial group, -1): the host shows the connection
// state for them.
bool IsNodeWithoutPage(int pageType);

struct PageEntry {
    int pageType;
    CTreePage* page;  // null until the host creates that page's window
};
// One row per descriptor, then the end row (type -1).
extern std::array<PageEntry, kPageTableRows + 1> g_PageTable;
