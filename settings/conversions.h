#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentavo::settings {

// How callers read the stored texts. Each gives nothing when the text does not convert,
// so every caller can apply its own fallback. The empty text never converts.
//
// Numeric text, the same for every conversion: blanks (spaces, tabs) around it are ignored;
// an optional sign "+" or "-"; decimal digits with at most one decimal separator, "." or ","
// (a ratio written under a regional setting with a decimal comma still reads); an optional
// exponent "e" or "E" with an optional sign. At least one digit before the exponent. A number
// outside the range of the target type, too large or so small that it would become zero,
// does not convert. No thousands separators, no hexadecimal, no "inf" or "nan".

// "True"/"False" in any letter case; numeric text (as a double) is true when not zero.
std::optional<bool> AsBoolean(std::string_view text);

// Numeric text rounded to the nearest whole number, a tie going to the even one (2.5 gives 2,
// 3.5 gives 4); a result outside -32768 to 32767 does not convert.
std::optional<std::int16_t> AsWholeNumber(std::string_view text);

// Numeric text as the nearest single-precision number.
std::optional<float> AsSingle(std::string_view text);

// The text forms the writers use.
std::string BooleanText(bool value);       // "True" / "False"
std::string CheckStateText(bool checked);  // "1" / "0"
// General format with at most 7 significant digits and "." whatever the user's locale:
// "0.25", "0.3333333", "1.234568e+07".
std::string SingleText(float value);

}  // namespace zentavo::settings
