/*
 * Looks a value up among the remembered texts and, on a miss, formats it over the oldest entry in
 * turn.
 */
#include "format_memo.h"

#include <bit>

#include "number_text.h"

namespace zentavo {

const std::string& FormatMemo::format(double value) {
    // Comparing bits keeps 0.0 and -0.0 apart and lets a NaN match itself.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (const Entry& entry : entries_) {
        if (entry.filled && entry.bits == bits) {
            return entry.text;
        }
    }
    Entry& entry = entries_[next_];
    next_ = (next_ + 1) % kEntries;
    entry = {bits, FormatValue(value), true};
    return entry.text;
}

}  // namespace zentavo
