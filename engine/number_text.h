#pragma once

#include <string>
#include <string_view>

namespace zentavo {

// The three conversions between numbers and the text of the display lines. Number text
// always uses "." as the decimal separator and "E" as the exponent marker, whatever the
// user's locale.

// The display text of a finite double: rounded to 15 significant digits, fixed notation
// from 1E-05 up to below 1E+15, exponent notation beyond; never longer than 22 characters.
std::string FormatValue(double x);

// The value of the longest leading part of `text` that is a decimal number; 0 when there
// is none. Throws EngineError(Overflow) when that number lies beyond the double range.
double LeadingValue(std::string_view text);

// The value of `text`, which must be one decimal number as a whole. Throws
// EngineError(InvalidNumber) for any other text, EngineError(Overflow) beyond the range.
double StrictValue(std::string_view text);

// Length of the longest leading part of `text` that forms a decimal number (0 if none).
std::size_t LeadingNumberLength(std::string_view text);

}  // namespace zentavo
