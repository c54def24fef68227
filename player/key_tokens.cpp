#include "key_tokens.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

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

// The longest token that names a key, "SHIFTL" or "K65535".
constexpr std::size_t kLongestName = 6;

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

char Upper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<int> CanonicalIndex(std::string_view text) {
    if (text.empty() || !IsDigit(text.front()) || (text.size() > 1 && text.front() == '0')) {
        return std::nullopt;
    }
    int index = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), index);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return index;
}

// The token's upper-case spelling.
std::string CanonicalName(Command command) {
    for (const NamedKey& key : kNamedKeys) {
        if (key.command == command) {
            return std::string(key.name);
        }
    }
    for (const KeyFamily& family : kKeyFamilies) {
        if (family.op == command.op) {
            return std::string(family.prefix) + std::to_string(command.index);
        }
    }
    return {};
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::span<const NamedKey> NamedKeys() {
    return kNamedKeys;
}

std::span<const KeyFamily> KeyFamilies() {
    return kKeyFamilies;
}

std::optional<Command> ParseToken(std::string_view token) {
    if (token.empty() || token.size() > kLongestName) {
        return std::nullopt;
    }
    if (token.size() == 1 && IsDigit(token.front())) {
        return Command{Op::Digit, token.front() - '0'};  // the commonest token by far
    }
    std::array<char, kLongestName> letters{};
    for (std::size_t i = 0; i < token.size() && i < letters.size(); ++i) {
        letters[i] = Upper(token[i]);
    }
    const std::string_view upper(letters.data(), token.size());
    for (const NamedKey& key : kNamedKeys) {
        if (upper == key.name) {
            return key.command;
        }
    }
    for (const KeyFamily& family : kKeyFamilies) {
        if (!upper.starts_with(family.prefix)) {
            continue;
        }
        const auto index = CanonicalIndex(upper.substr(family.prefix.size()));
        if (index && *index <= family.highestIndex) {
            return Command{family.op, *index};
        }
    }
    return std::nullopt;
}

PlayedKey PlayedKey::Of(std::string_view token, Command command) {
    PlayedKey key;
    key.op_ = static_cast<std::uint8_t>(command.op);
    key.index_ = static_cast<std::uint16_t>(command.index);
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (IsLower(token[i])) {
            key.lowerCase_ = static_cast<std::uint8_t>(key.lowerCase_ | (1u << i));
        }
    }
    return key;
}

std::string PlayedKey::token() const {
    std::string text = CanonicalName(command());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((lowerCase_ & (1u << i)) != 0) {
            text[i] = Lower(text[i]);
        }
    }
    return text;
}

bool TokenReader::feed(std::string_view text) {
    for (const char c : text) {
        if (inComment_) {
            inComment_ = c != '\n';
        } else if (IsBlank(c) || c == '#') {
            inComment_ = c == '#';
            if (!endToken()) {
                return false;
            }
        } else {
            if (token_.size() < kKeptCharacters) {
                token_ += c;
            }
            ++length_;
        }
    }
    return true;
}

bool TokenReader::finish() {
    return endToken();
}

bool TokenReader::endToken() {
    if (length_ == 0) {
        return true;
    }
    const bool goOn = sink_({token_, length_});
    token_.clear();
    length_ = 0;
    return goOn;
}

std::string ShownToken(std::string_view token, std::size_t length) {
    constexpr std::size_t kShown = 40;
    std::string shown;
    for (const char c : token.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            shown += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            std::array<char, 5> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02x", byte);
            shown += escaped.data();
        }
    }
    if (length > kShown) {
        shown += "... (" + std::to_string(length) + " characters)";
    }
    return shown;
}

}  // namespace zentavo::keys
