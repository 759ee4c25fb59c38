#pragma once
// What a test printed into a PDF file, read back as text (pdftotext, page by page with the
// layout kept), so a print test checks the words on the page rather than the drawing calls.
#include <QRectF>
#include <QString>
#include <vector>

namespace qnk::test {

// True when the PDF reader is installed; tests that need it skip without it.
bool CanReadPdfText();
// The text of every page, pages separated by a form feed; a null string when the file cannot be
// read (missing, not a PDF, or no reader).
QString PdfText(const QString& path);
// The number of pages, or -1 when the file cannot be read.
int PdfPageCount(const QString& path);

// One word on a page and its box, in points from the page's top-left corner.
struct PdfWord {
    int page = 0;  // from 0
    QString text;
    QRectF box;
};
// Every word of every page in reading order; empty when the file cannot be read.
std::vector<PdfWord> PdfWords(const QString& path);

}  // namespace qnk::test
