// The platform code's test seams (platform/printers.h, platform/file_writer.h); only tests link
// this. Each definition of a hook here replaces the program's weak one in every binary that links
// the file, which every test that installs a double, a user or a seam does.
#include <unistd.h>

#include <atomic>

#include "platform/file_writer.h"
#include "platform/printers.h"

namespace qnk {

namespace {

std::atomic<PrinterEnumerator*> g_testEnumerator{nullptr};

// The user a test puts in place (kNoUser: the effective user).
constexpr uid_t kNoUser = static_cast<uid_t>(-1);
std::atomic<uid_t> g_testUser{kNoUser};

const FileWriterSeams* g_fileWriterSeams = nullptr;

}  // namespace

void SetPrinterEnumeratorForTest(PrinterEnumerator* enumerator) {
    g_testEnumerator.store(enumerator);
}

PrinterEnumerator* InstalledPrinterEnumerator() {
    return g_testEnumerator.load();
}

bool FakePrinterEnumerator::ListPrinters(std::vector<LocalPrinter>* out) {
    ++calls;
    if (!succeed) {
        out->clear();
        return false;
    }
    *out = printers;
    return true;
}

uid_t FileWriterUser()
{
    const uid_t user = g_testUser.load();
    return user == kNoUser ? ::geteuid() : user;
}

FileWriterUserScope::FileWriterUserScope(uid_t user)
    : m_savedUser(g_testUser.load())
{
    g_testUser.store(user);
}

FileWriterUserScope::~FileWriterUserScope()
{
    g_testUser.store(m_savedUser);
}

const FileWriterSeams* InstalledFileWriterSeams()
{
    return g_fileWriterSeams;
}

FileWriterSeamScope::FileWriterSeamScope(FileWriterSeams seams)
    : m_seams(std::move(seams)), m_saved(g_fileWriterSeams)
{
    g_fileWriterSeams = &m_seams;
}

FileWriterSeamScope::~FileWriterSeamScope()
{
    g_fileWriterSeams = m_saved;
}

}  // namespace qnk
