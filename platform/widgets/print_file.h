#pragma once
// Printing into a file (the print dialog's "print to file", or a printer set up with an output
// file) goes through the program's one file writer: Qt would open the chosen name itself and
// write through whatever link lies there. While a PrintFile lives, the printer prints into a
// private scratch file; Commit then writes that file at the chosen name.
#include <QString>
#include <memory>

#include "platform/file_writer.h"

class QPrinter;
class QTemporaryDir;

namespace qnk {

class PrintFile {
public:
    // For a printer with an output file: checks the chosen name as the writer would and, when
    // it may be written, points the printer at the scratch file. A printer without an output
    // file is left alone.
    explicit PrintFile(QPrinter& printer);
    // The printer's output name is put back; the scratch file goes.
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // Ok, or why the chosen name may not be written (then nothing may be printed).
    FileWriteStatus status() const { return m_status; }
    // After the painter has ended: the printed file written at the chosen name (Ok at once for
    // a printer without an output file).
    FileWriteStatus Commit();

private:
    QPrinter& m_printer;
    QString m_chosen;
    std::unique_ptr<QTemporaryDir> m_scratch;
    FileWriteStatus m_status = FileWriteStatus::Ok;
};

}  // namespace qnk
