#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine_error.h"

namespace zentavo {
namespace {

constexpr int kSignificantDigits = 15;
// Decimal exponents from kLowestFixed to kHighestFixed are written without an exponent.
constexpr int kLowestFixed = -5;
constexpr int kHighestFixed = 14;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t DigitRun(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - pos;
}

// Decimal magnitude of a number text that the scanner accepted: positive for numbers of
// one or more integer digits, negative for fractions; only its sign is used.
long long DecimalMagnitude(std::string_view number) {
    std::size_t pos = (number.front() == '+' || number.front() == '-') ? 1 : 0;
    long long magnitude = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    for (; pos < number.size() && number[pos] != 'E' && number[pos] != 'e'; ++pos) {
        const char c = number[pos];
        if (c == '.') {
            afterPoint = true;
        } else if (!seenNonZero && c == '0') {
            magnitude -= afterPoint ? 1 : 0;
        } else {
            seenNonZero = true;
            magnitude += afterPoint ? 0 : 1;
        }
    }
    if (pos < number.size()) {
        // An exponent far beyond the double range needs only its sign to decide.
        const std::string_view exponent = number.substr(pos + 1);
        long long value = 0;
        const auto result = std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0),
                                            exponent.data() + exponent.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            value = exponent.front() == '-' ? -1'000'000 : 1'000'000;
        }
        magnitude += value;
    }
    return magnitude;
}

// Converts a text that LeadingNumberLength accepted whole.
double ConvertNumber(std::string_view number) {
    const std::string_view digits = number.front() == '+' ? number.substr(1) : number;
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (DecimalMagnitude(number) > 0) {
            throw EngineError(ErrorKind::Overflow);
        }
        // Too small for a double: the nearest value is zero.
        return number.front() == '-' ? -0.0 : 0.0;
    }
    return value;
}

std::string ExponentText(int exponent) {
    std::string text = exponent < 0 ? "-" : "+";
    const std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) {
        text += '0';
    }
    return text + digits;
}

}  // namespace

std::size_t LeadingNumberLength(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    const std::size_t integerDigits = DigitRun(text, pos);
    pos += integerDigits;
    std::size_t fractionDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        fractionDigits = DigitRun(text, pos + 1);
        pos += 1 + fractionDigits;
    }
    if (integerDigits + fractionDigits == 0) {
        return 0;
    }
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        std::size_t exponentPos = pos + 1;
        if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
            ++exponentPos;
        }
        const std::size_t exponentDigits = DigitRun(text, exponentPos);
        if (exponentDigits > 0) {
            pos = exponentPos + exponentDigits;
        }
    }
    return pos;
}

double LeadingValue(std::string_view text) {
    const std::size_t length = LeadingNumberLength(text);
    return length == 0 ? 0.0 : ConvertNumber(text.substr(0, length));
}

double StrictValue(std::string_view text) {
    const std::size_t length = LeadingNumberLength(text);
    if (length == 0 || length != text.size()) {
        throw EngineError(ErrorKind::InvalidNumber);
    }
    return ConvertNumber(text);
}

std::string FormatValue(double x) {
    if (x == 0) {
        return "0";  // negative zero included
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    if (!std::isfinite(x) || e == std::string_view::npos) {
        return std::string(scientific);
    }

    const bool negative = scientific.front() == '-';
    std::string digits;
    for (const char c : scientific.substr(0, e)) {
        if (IsDigit(c)) {
            digits += c;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    std::string text = negative ? "-" : "";
    if (exponent < kLowestFixed || exponent > kHighestFixed) {
        text += digits.front();
        if (digits.size() > 1) {
            text += '.';
            text += digits.substr(1);
        }
        return text + 'E' + ExponentText(exponent);
    }
    if (exponent < 0) {
        return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        return text + digits + std::string(integerDigits - digits.size(), '0');
    }
    return text + digits.substr(0, integerDigits) + '.' + digits.substr(integerDigits);
}

}  // namespace zentavo
