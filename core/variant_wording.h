#pragma once
// The English UI text table as one variant reads it. The table is kept once, worded for the
// variants that have no service-man mode (the shipped one among them); a variant that may enter
// that mode reads a few texts worded otherwise (its upload and exit questions say what that mode
// sends besides), kept beside the table in the table's own format. The build writes each
// variant's table from the two.
#include <QByteArray>
#include <QString>
#include <cstdint>

enum class VariantWordingStatus {
    Ok,
    UnknownKey,  // the wording names a key the table has no text for
    BadWording,  // the wording file is not a text table, or names a key twice
    BadTable,    // the table, as worded, is not a text table
};

struct VariantWordingResult {
    VariantWordingStatus status = VariantWordingStatus::Ok;
    QByteArray table;  // the variant's table when Ok
    QString reason;    // one English line when not Ok
};

// Whether the variant may enter service-man mode.
bool VariantHasServiceManMode(std::uint32_t variantMask);

// The table for the variant: the English table as it is, or, for a variant with service-man mode,
// with each text the wording names in place of the table's own (each line where it stands, every
// other line, comments too, unchanged).
VariantWordingResult WordTableForVariant(const QByteArray& table, const QByteArray& serviceManWording,
                                         std::uint32_t variantMask);
