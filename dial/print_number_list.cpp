/*
 * Checks and expands comma-separated number lists such as "1,3-5". ParseNumberList returns true on
 * the first bad token: a value outside 1..maximum, or more than one hyphen. ExpandNumberList turns
 * the text into sorted, unique numbers within 1..highest.
 */
#include "dial/print_number_list.h"

#include <algorithm>

#include "app/input_check.h"

namespace {

// A token counts only when LeadingDecimalValue gives a value between 1 and maximum.
bool InRange(const QString& token, int maximum)
{
    const int value = LeadingDecimalValue(token);
    return value >= 1 && value <= maximum;
}

}  // namespace

bool ParseNumberList(const QString& text, int maximum)
{
    const QStringList tokens = text.split(u',');
    for (const QString& token : tokens) {
        const qsizetype hyphens = token.count(u'-');
        if (hyphens == 0) {
            if (!InRange(token, maximum))
                return true;
            continue;
        }
        if (hyphens != 1)
            return true;
        const qsizetype at = token.indexOf(u'-');
        // Both sides of the single hyphen must be in range. Example: "3-5" passes with maximum 10,
        // while "3-" fails.
        if (!InRange(token.left(at), maximum) || !InRange(token.mid(at + 1), maximum))
            return true;
    }
    return false;
}

std::vector<int> ExpandNumberList(const QString& text, int highest)
{
    std::vector<int> numbers;
    for (const QString& piece : text.split(u',')) {
        const qsizetype at = piece.indexOf(u'-');
        if (at < 0) {
            const int value = LeadingDecimalValue(piece);
            if (value >= 1 && value <= highest)
                numbers.push_back(value);
            continue;
        }
        int low = LeadingDecimalValue(piece.left(at));
        int high = LeadingDecimalValue(piece.mid(at + 1));
        // A reversed range is swapped. Example: "5-3" gives 3, 4, 5.
        if (low > high)
            std::swap(low, high);
        // Clipped first, so a range up to the saturated maximum never counts past the list.
        for (int n = std::max(low, 1); n <= std::min(high, highest); ++n)
            numbers.push_back(n);
    }
    // Sorting and then removing adjacent duplicates merges overlapping pieces. Example: "1-3,2"
    // gives 1, 2, 3.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}
