#pragma once
// The UI text table in memory, and its loading from a file: what LoadStringTable fills and every
// look-up reads (tests fill it from files of their own).
#include <QHash>
#include <QString>
#include <vector>

#include "core/text_table_parser.h"

// Filled once by LoadStringTable, read-only afterwards; a function-local static so that it is
// built on first use and destroyed after everything that might still look a text up. Every window
// looks up hundreds of keys while it is set up, so the first entry of each key is indexed.
struct LoadedTable {
    std::vector<TextTableEntry> entries;
    QHash<QString, std::size_t> firstEntryOfKey;

    void Reindex()
    {
        firstEntryOfKey.clear();
        firstEntryOfKey.reserve(static_cast<qsizetype>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!firstEntryOfKey.contains(entries[i].key))
                firstEntryOfKey.insert(entries[i].key, i);
        }
    }
};

LoadedTable& StringTable();

// LoadStringTable from the file at path; shortName is the model's short name its messages show.
int LoadStringTableFile(const QString& path, const QString& shortName);
