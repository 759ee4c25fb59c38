#pragma once
// The message table of CQNKApp::ShowCodedMessage: which text key and which caption each result
// code shows with.
#include <cstddef>

#include "core/result_codes.h"

struct CodedMessageRow {
    QnkResult code;
    const char* messageKey;
    bool serviceManCaption;  // "STR_SERVICEMAN_CAPTION" in place of "STR_CAPTION"
};

inline constexpr const char* kCaptionKey = "STR_CAPTION";
inline constexpr const char* kServiceManCaptionKey = "STR_SERVICEMAN_CAPTION";

// The row of a code, or nullptr for a code the table does not list.
const CodedMessageRow* FindCodedMessageRow(QnkResult code);
// Every row, in code order.
const CodedMessageRow* CodedMessageTable(std::size_t& count);
