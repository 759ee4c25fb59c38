// The device side's names for the shared code page table.
#include "device/ansi_text.h"

#include "platform/cp1252.h"

#include <QByteArrayView>

QString AnsiToString(const std::uint8_t* bytes, std::size_t length)
{
    if (bytes == nullptr)
        return QString();
    std::size_t end = 0;
    while (end < length && bytes[end] != 0)
        ++end;
    return qnk::FromWindows1252(QByteArrayView(bytes, static_cast<qsizetype>(end)));
}

QByteArray StringToAnsi(const QString& text) { return qnk::ToWindows1252(text); }
