#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "engine_error.h"

namespace zentavo {

// How the user's locale writes numbers, in UTF-8: "," and "." for German.
struct NumberConventions {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// A pasted text longer than this many bytes is refused before any of it is read.
inline constexpr std::size_t kPasteByteLimit = 1024;

// The entry line's text for a pasted number, or why there is none: one of the Paste kinds of
// failure, whose message says why.
using PastedNumber = std::variant<std::string, ErrorKind>;

// Reads text from the clipboard as one number. Blanks around it are dropped; it may carry
// a leading "+", "-" or minus sign (U+2212), "." or the locale's decimal separator, and an
// exponent after "E" or "e". The entry text uses "-", "." and "E" and keeps every digit, so
// that StrictValue reads it to the value the pasted text names, which is finite, and zero only
// when the text names zero: a number that would become zero is refused, while one that
// becomes a subnormal double (down to about 4.9E-324) is taken.
PastedNumber ReadPastedNumber(std::string_view text, const NumberConventions& locale);

}  // namespace zentavo
