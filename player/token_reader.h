#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "pasted_number.h"
#include "token_spelling.h"

namespace zentavo::keys {

// The whitespace-separated tokens of a script as they are read, block by block; "#" starts
// a comment to the end of its line. A token longer than any key name and than a paste of
// the longest text the paste reader reads is cut to its first characters but its full
// length is counted, so that no single token can fill the memory.
class TokenReader {
  public:
    static constexpr std::size_t kKeptCharacters =
        catalogue::kPastePrefix.size() + kPasteByteLimit + 1;

    struct Token {
        std::string_view text;  // at most kKeptCharacters of it
        std::size_t length;     // the whole token's
    };
    using Sink = std::function<bool(const Token&)>;  // false stops the reading

    explicit TokenReader(Sink sink) : sink_(std::move(sink)) {}

    // Reads the next part of the script; false once the sink has stopped the reading.
    bool feed(std::string_view text);
    // The end of the script.
    bool finish();

  private:
    bool endToken();

    Sink sink_;
    std::string token_;
    std::size_t length_ = 0;
    bool inComment_ = false;
};

// A token made fit to be shown on a terminal: every byte but printable ASCII escaped as
// "\xHH" (a backslash as "\\"), at most 40 characters of it, and the length of a longer one.
std::string ShownToken(std::string_view token, std::size_t length);

}  // namespace zentavo::keys
