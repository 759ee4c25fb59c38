#pragma once
// Dial numbers, slots, dates and batch times as the tree, the lists, the editors, the CSV file
// and the printed lists all write them: decimal, filled with zeros to a fixed width.
#include <QString>
#include <array>
#include <cstddef>

inline QString ZeroFilled(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

namespace zero_filled_detail {

// The texts of the numbers below count, made once: every rebuild of the tree and every fill of
// list 308 shows the same numbers (some 1,300 of them), and the items then share their texts.
template <int count, int width>
QString SharedText(int value)
{
    static const std::array<QString, count> texts = [] {
        std::array<QString, count> made;
        for (int n = 0; n < count; ++n)
            made[static_cast<std::size_t>(n)] = ZeroFilled(n, width);
        return made;
    }();
    return value >= 0 && value < count ? texts[static_cast<std::size_t>(value)] : ZeroFilled(value, width);
}

}  // namespace zero_filled_detail

inline QString TwoDigits(int value) { return zero_filled_detail::SharedText<100, 2>(value); }
inline QString ThreeDigits(int value) { return zero_filled_detail::SharedText<256, 3>(value); }
