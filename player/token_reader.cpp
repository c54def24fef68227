/*
 * Splits a script into tokens one character at a time and passes each to the sink. The unfinished
 * token and the comment flag live in the reader between calls, so either may straddle two blocks.
 * finish() must follow the last block, or a token with no blank after it would be lost.
 */
#include "token_reader.h"

#include <array>
#include <cstdio>

namespace zentavo::keys {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

bool TokenReader::feed(std::string_view text) {
    for (const char c : text) {
        if (inComment_) {
            inComment_ = c != '\n';
        } else if (IsBlank(c) || c == '#') {
            // "#" also ends a token: "7#x" gives "7" and then a comment.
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
    // Nothing has gathered between two blanks in a row, so the sink is not called.
    if (length_ == 0) {
        return true;
    }
    // The sink gets a view into token_, which is cleared right afterwards.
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
            // Four characters such as "\x1b" and the terminating null.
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
