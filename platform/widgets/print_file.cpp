#include "platform/widgets/print_file.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/private_folder.h"
#include "platform/regular_file_read.h"

namespace qnk {

namespace {

// Far above any list the program prints.
constexpr qint64 kMaxPrintFileBytes = qint64(1) << 30;

QString ScratchFile(const QTemporaryDir& scratch)
{
    return scratch.filePath(QStringLiteral("print.pdf"));
}

}  // namespace

PrintFile::PrintFile(QPrinter& printer) : m_printer(printer), m_chosen(printer.outputFileName())
{
    if (m_chosen.isEmpty())
        return;
    m_status = ResolveFileWriteTarget(m_chosen).status;
    if (m_status != FileWriteStatus::Ok)
        return;
    // Private to the user, so nobody can swap the scratch file while Qt prints into it.
    m_scratch = MakeScratchFolder({PrivateRuntimeFolder(), QDir::tempPath()}, QLatin1String(".print"));
    if (!m_scratch) {
        m_status = FileWriteStatus::CannotWrite;
        return;
    }
    printer.setOutputFileName(ScratchFile(*m_scratch));
}

PrintFile::~PrintFile()
{
    if (m_scratch)
        m_printer.setOutputFileName(m_chosen);
}

FileWriteStatus PrintFile::Commit()
{
    if (m_chosen.isEmpty() || m_status != FileWriteStatus::Ok)
        return m_status;
    const FileReadResult printed = ReadRegularFile(ScratchFile(*m_scratch), kMaxPrintFileBytes);
    if (printed.status != FileReadStatus::Ok)
        return FileWriteStatus::CannotWrite;
    // A printed list holds no secret: it keeps the umask's mode, or that of a file printed over.
    return WriteWholeFile(m_chosen, printed.bytes, FileAccess::UserDefault);
}

}  // namespace qnk
