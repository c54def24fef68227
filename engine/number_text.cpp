#include "number_text.h"

#include <algorithm>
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
        // Any exponent beyond the limit is far outside the double range, so only its sign
        // matters; the limit keeps the sum with the digit count from overflowing.
        constexpr long long kExponentLimit = 1LL << 60;
        const std::string_view exponent = number.substr(pos + 1);
        long long value = 0;
        const auto result = std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0),
                                            exponent.data() + exponent.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            value = exponent.front() == '-' ? -kExponentLimit : kExponentLimit;
        }
        magnitude += std::clamp(value, -kExponentLimit, kExponentLimit);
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

// x in scientific notation with at most 15 significant digits, written into `buffer`.
// The shortest text that reads back as x is much quicker to make; when it has 15 digits
// or fewer it is also x rounded to 15 digits, since a normal double lies far closer to it
// than half a step of the 15-digit grid.
std::string_view ScientificText(double x, char (&buffer)[32]) {
    if (std::isnormal(x)) {
        const auto shortest =
            std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
        const std::string_view text(buffer, static_cast<std::size_t>(shortest.ptr - buffer));
        const auto mantissa = text.substr(0, text.find('e'));
        const auto digitCount =
            static_cast<std::size_t>(std::count_if(mantissa.begin(), mantissa.end(), IsDigit));
        if (digitCount <= kSignificantDigits) {
            return text;
        }
    }
    const auto rounded = std::to_chars(buffer, buffer + sizeof buffer, x,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    return {buffer, static_cast<std::size_t>(rounded.ptr - buffer)};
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
    char scientific[32];
    const std::string_view written = ScientificText(x, scientific);
    const std::size_t e = written.find('e');
    if (!std::isfinite(x) || e == std::string_view::npos) {
        return std::string(written);
    }

    // "-d.dddddddddddddde+XX": collect the significant digits without trailing zeros.
    const bool negative = written.front() == '-';
    char digits[kSignificantDigits];
    std::size_t digitCount = 0;
    for (const char c : written.substr(0, e)) {
        if (IsDigit(c)) {
            digits[digitCount++] = c;
        }
    }
    while (digitCount > 1 && digits[digitCount - 1] == '0') {
        --digitCount;
    }
    int exponent = 0;
    const std::string_view exponentText = written.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    char text[32];
    std::size_t length = 0;
    const auto put = [&](char c) { text[length++] = c; };
    const auto putDigits = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            put(digits[i]);
        }
    };
    if (negative) {
        put('-');
    }
    if (exponent < kLowestFixed || exponent > kHighestFixed) {
        put(digits[0]);
        if (digitCount > 1) {
            put('.');
            putDigits(1, digitCount);
        }
        put('E');
        put(exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            put('0');
        }
        length = static_cast<std::size_t>(
            std::to_chars(text + length, text + sizeof text, magnitude).ptr - text);
    } else if (exponent < 0) {
        put('0');
        put('.');
        for (int i = -1; i > exponent; --i) {
            put('0');
        }
        putDigits(0, digitCount);
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        putDigits(0, std::min(digitCount, integerDigits));
        for (std::size_t i = digitCount; i < integerDigits; ++i) {
            put('0');
        }
        if (digitCount > integerDigits) {
            put('.');
            putDigits(integerDigits, digitCount);
        }
    }
    return std::string(text, length);
}

}  // namespace zentavo
