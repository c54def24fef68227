/*
 * Turns stored texts into booleans, whole numbers and single-precision numbers, and values back
 * into text. The readers share one numeric parser, which trims blanks, takes off the sign, makes a
 * comma a point and accepts the text only when it is used up to its end. A text that does not
 * convert gives an empty optional, so the choice of a default stays with the caller.
 */
#include "conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace zentavo::settings {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return std::ranges::equal(text, word, [](char a, char b) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

// std::from_chars does the conversion; what it would also take ("inf", "nan", a leading
// minus sign after ours) is refused here, and it never takes blanks or a "+".
template <typename Number>
std::optional<Number> NumericValue(std::string_view text) {
    text = Trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Tested once the sign is gone, so "--5", "- 5", "-inf" and a lone "+" all stop here.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.' || text.front() == ',')) {
        return std::nullopt;
    }
    std::string digits(text);
    // Every comma becomes a point, so "1,234.5" turns into "1.234.5"; parsing stops at the second
    // point and the end check below refuses the text.
    std::ranges::replace(digits, ',', '.');
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::general);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<bool> AsBoolean(std::string_view text) {
    const std::string_view word = Trimmed(text);
    if (EqualsIgnoringCase(word, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(word, "false")) {
        return false;
    }
    // "-0" parses to negative zero, which compares equal to 0 and so gives false.
    if (const auto number = NumericValue<double>(word)) {
        return *number != 0;
    }
    return std::nullopt;
}

std::optional<std::int16_t> AsWholeNumber(std::string_view text) {
    const auto number = NumericValue<double>(text);
    if (!number) {
        return std::nullopt;
    }
    // The remainder from the nearest whole number, the even one at a tie, whatever the
    // rounding mode; taking it away leaves that whole number exactly.
    const double whole = *number - std::remainder(*number, 1.0);
    // Compared while still a double, because casting an out-of-range value is undefined. Ties make
    // the two ends differ: 32767.5 goes to 32768 and is refused, -32768.5 goes to -32768 and is
    // kept.
    if (whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

std::optional<float> AsSingle(std::string_view text) {
    return NumericValue<float>(text);
}

std::string BooleanText(bool value) {
    return value ? "True" : "False";
}

std::string CheckStateText(bool checked) {
    return checked ? "1" : "0";
}

std::string SingleText(float value) {
    // The longest finite text, such as "-1.234568e-38", has 13 characters, so the buffer cannot
    // run out.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 7);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace zentavo::settings
