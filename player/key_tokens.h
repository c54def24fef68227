#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "command.h"

namespace zentavo::keys {

struct NamedKey {
    std::string_view name;
    Command command;
};

// Keys of an array: a prefix followed by the index, 0 to highestIndex, written without
// leading zeros.
struct KeyFamily {
    std::string_view prefix;
    Op op;
    int highestIndex;
};

// Every token there is, in upper case: the keys with names of their own and the families.
// The manual page names each of them, and its tests check that against these tables.
std::span<const NamedKey> NamedKeys();
std::span<const KeyFamily> KeyFamilies();

// The key a token names ("ENTER", "7", "F3", "C17", "K13", ...), letter case ignored;
// nothing for a token that names no key.
std::optional<Command> ParseToken(std::string_view token);

// A played token in four bytes: its key and the letters the user wrote in lower case, from
// which the token is spelled again exactly as it was written. A script of millions of keys
// is kept this way until it has been checked whole and played.
class PlayedKey {
  public:
    // The token as written, which must name a key.
    static PlayedKey Of(std::string_view token, Command command);

    Command command() const { return {static_cast<Op>(op_), index_}; }
    std::string token() const;

  private:
    std::uint8_t op_ = 0;
    std::uint8_t lowerCase_ = 0;  // bit i: the token's character i is a lower-case letter
    std::uint16_t index_ = 0;
};

// The whitespace-separated tokens of a script as they are read, block by block; "#" starts
// a comment to the end of its line. A token longer than any key name is cut to its first
// characters but its full length is counted, so that no single token can fill the memory.
class TokenReader {
  public:
    static constexpr std::size_t kKeptCharacters = 64;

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
