// Feeds arbitrary bytes to the number readers and to the paste reader, and arbitrary doubles
// to FormatValue.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "display_model.h"
#include "engine_error.h"
#include "number_text.h"
#include "pasted_number.h"

namespace {

std::optional<double> Read(double (*reader)(std::string_view), std::string_view text) {
    try {
        return reader(text);
    } catch (const zentavo::EngineError&) {
        return std::nullopt;
    }
}

// x rounded to 15 significant digits by the C library, as a second opinion.
double RoundedTo15Digits(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", x);
    return std::strtod(text, nullptr);
}

void Check(bool condition, const char* what, std::string_view input) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s for \"%.*s\"\n", what, static_cast<int>(input.size()),
                     input.data());
        std::abort();
    }
}

void CheckReaders(std::string_view text) {
    const auto strict = Read(zentavo::StrictValue, text);
    const auto leading = Read(zentavo::LeadingValue, text);
    if (strict) {
        Check(leading.has_value(), "LeadingValue fails where StrictValue reads", text);
        Check(std::memcmp(&*strict, &*leading, sizeof(double)) == 0,
              "LeadingValue and StrictValue differ", text);
    }
}

// Whatever the paste reader takes fits the entry line, reads back through the strict reader
// to a finite value that is zero only when every digit before the exponent is, and is taken
// again as itself.
void CheckPaste(std::string_view text) {
    static const std::array<zentavo::NumberConventions, 3> locales{{
        {".", ","},
        {",", "."},
        {",", "\u202F"},
    }};
    for (const zentavo::NumberConventions& locale : locales) {
        const auto pasted = zentavo::ReadPastedNumber(text, locale);
        const auto* entry = std::get_if<std::string>(&pasted);
        if (entry == nullptr) {
            continue;
        }
        Check(entry->size() <= zentavo::DisplayModel::kEntryCapacity,
              "pasted text longer than the entry line", text);
        const auto value = Read(zentavo::StrictValue, *entry);
        Check(value && std::isfinite(*value), "pasted text does not read back", text);
        const std::string_view mantissa = std::string_view(*entry).substr(0, entry->find('E'));
        Check(*value != 0 || mantissa.find_first_of("123456789") == std::string_view::npos,
              "pasted number became zero", text);
        Check(zentavo::ReadPastedNumber(*entry, locale) == pasted, "pasted text not taken again",
              text);
    }
}

void CheckFormat(double x) {
    if (!std::isfinite(x)) {
        return;
    }
    const std::string text = zentavo::FormatValue(x);
    Check(text.size() <= 22, "FormatValue longer than 22 characters", text);
    Check(text != "-0", "FormatValue wrote -0", text);
    try {
        const double back = zentavo::StrictValue(text);
        Check(back == RoundedTo15Digits(x), "FormatValue does not read back", text);
    } catch (const zentavo::EngineError& error) {
        // Only a value that rounds beyond the largest double cannot be read back.
        Check(error.kind() == zentavo::ErrorKind::Overflow && std::abs(x) > 1.7976931348623e308,
              "FormatValue text refused", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckReaders(text);
    CheckPaste(text);
    for (std::size_t at = 0; at + sizeof(double) <= size; at += sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data + at, sizeof x);
        CheckFormat(x);
    }
    return 0;
}
