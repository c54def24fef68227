#include "key_tokens.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iterator>

namespace zentavo::keys {
namespace {

constexpr std::array<NamedKey, 14> kNamedKeys{{
    {".", {Op::Decimal}},
    {"EEX", {Op::Exponent}},
    {"CHS", {Op::ChangeSign}},
    {"PI", {Op::Pi}},
    {"ENTER", {Op::Enter}},
    {"SWP", {Op::Swap}},
    {"DROP", {Op::Drop}},
    {"/", {Op::Divide}},
    {"*", {Op::Multiply}},
    {"-", {Op::Subtract}},
    {"+", {Op::Add}},
    {"SHIFTL", {Op::ShiftLeft}},
    {"SHIFTR", {Op::ShiftRight}},
    {"DEGRAD", {Op::AngleMode}},
}};

constexpr std::array<KeyFamily, 4> kKeyFamilies{{
    {"", Op::Digit, 9},
    {"F", Op::Function, 5},
    {"C", Op::Constant, 23},
    {"K", Op::Keyboard, 0xFFFF},
}};

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

std::optional<int> CanonicalIndex(std::string_view text) {
    int index = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), index);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())) ||
        result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        std::to_string(index) != text) {
        return std::nullopt;
    }
    return index;
}

}  // namespace

std::span<const NamedKey> NamedKeys() {
    return kNamedKeys;
}

std::span<const KeyFamily> KeyFamilies() {
    return kKeyFamilies;
}

std::optional<Command> ParseToken(std::string_view token) {
    const std::string upper = UpperCase(token);
    for (const NamedKey& key : kNamedKeys) {
        if (upper == key.name) {
            return key.command;
        }
    }
    for (const KeyFamily& family : kKeyFamilies) {
        if (!upper.starts_with(family.prefix)) {
            continue;
        }
        const auto index = CanonicalIndex(std::string_view(upper).substr(family.prefix.size()));
        if (index && *index <= family.highestIndex) {
            return Command{family.op, *index};
        }
    }
    return std::nullopt;
}

std::vector<std::string> ReadTokens(std::istream& script) {
    const std::string text{std::istreambuf_iterator<char>(script), {}};
    std::vector<std::string> tokens;
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '#') {
            pos = std::min(text.find('\n', pos), text.size());
        } else if (isBlank(text[pos])) {
            ++pos;
        } else {
            const auto end =
                std::find_if(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(),
                             [&](char c) { return isBlank(c) || c == '#'; });
            const auto length = static_cast<std::size_t>(end - text.begin()) - pos;
            tokens.emplace_back(text, pos, length);
            pos += length;
        }
    }
    return tokens;
}

}  // namespace zentavo::keys
