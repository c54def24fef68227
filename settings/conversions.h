#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentavo::settings {

// How callers read the stored texts. Each gives nothing when the text does not convert,
// so every caller can apply its own fallback.

// "True"/"False" in any letter case, surrounding blanks ignored; numeric text is true
// when not zero. The empty text and any other text do not convert.
std::optional<bool> AsBoolean(std::string_view text);

// Numeric text rounded to a 16-bit signed whole number; out of range does not convert.
std::optional<std::int16_t> AsWholeNumber(std::string_view text);

// Numeric text as a single-precision number; "." or "," as the decimal separator.
std::optional<float> AsSingle(std::string_view text);

// The text forms the writers use.
std::string BooleanText(bool value);         // "True" / "False"
std::string CheckStateText(bool checked);    // "1" / "0"
std::string SingleText(float value);         // at most 7 significant digits, "." separator

}  // namespace zentavo::settings
