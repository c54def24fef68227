#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc_engine.h"
#include "command.h"
#include "constants.h"

namespace zentavo::keys {

// A character typed on the keyboard, by its code: it presses the key the keyboard map gives
// it, if any.
struct TypedCharacter {
    int code;
    bool operator==(const TypedCharacter&) const = default;
};

// What a token presses: a key, or a typed character.
using Press = std::variant<Command, TypedCharacter>;

// A token of its own for a key of the catalogue.
struct NamedKey {
    std::string_view name;
    Command command;
};

// Tokens of a numbered family: the prefix followed by the index, 0 to highestIndex, written
// without leading zeros: the items of the constants menu ("C17") and typed character codes
// ("K13").
struct KeyFamily {
    std::string_view prefix;
    int highestIndex;
};

// Every token there is: the named keys (from the key catalogue, each key's alias after its
// own token) and the two families. The manual page names each of them, and its tests check
// that against these tables.
std::span<const NamedKey> NamedKeys();
inline constexpr KeyFamily kConstantFamily{"C", static_cast<int>(kConstantCount) - 1};
inline constexpr KeyFamily kTypedFamily{"K", 0xFFFF};

// The tokens in a line, runs of numbered named keys and the families written as their first
// and last token: "0-9 . EEX ... F0-F5 ... C0-C23 K<code>".
std::string TokenSummary();

// The first and last token of each run of named keys whose tokens count up from 0 ("0" to
// "9", "F0" to "F5"), and of each family; a lone named key is a run of one.
struct TokenRun {
    std::string first;
    std::string last;
};
std::vector<TokenRun> TokenRuns();

// What a token presses ("ENTER", "7", "F3", "C17", "K13", ...), letter case ignored;
// nothing for a token that names no key.
std::optional<Press> ParseToken(std::string_view token);

// Plays a press on the engine: a typed character goes through the keyboard map.
void Play(CalcEngine& engine, const Press& press);

// A played token in four bytes: what it pressed and the letters the user wrote in lower case,
// from which the token is spelled again exactly as it was written. A script of millions of
// keys is kept this way until it has been checked whole and played.
class PlayedKey {
  public:
    // The token as written, which must name a key.
    static PlayedKey Of(std::string_view token, const Press& press);

    Press press() const;
    std::string token() const;

  private:
    static constexpr std::uint8_t kTyped = 0x7F;

    std::uint8_t op_ : 7 = 0;     // the command's Op, or kTyped
    bool alias_ : 1 = false;      // written as the key's alias ("!" for FACT)
    std::uint8_t lowerCase_ = 0;  // bit i: the token's character i is a lower-case letter
    std::uint16_t index_ = 0;     // the command's index, or the typed code
};

}  // namespace zentavo::keys
