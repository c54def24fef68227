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
#include "ports.h"
#include "token_spelling.h"

namespace zentavo::keys {

// A character typed on the keyboard, by its code: it presses the key the keyboard map gives
// it, if any.
struct TypedCharacter {
    int code;
    bool operator==(const TypedCharacter&) const = default;
};

// A text pasted into the calculator, as Ctrl+V pastes the clipboard's: a view of the
// token's text, which must outlive it.
struct Pasted {
    std::string_view text;
    bool operator==(const Pasted&) const = default;
};

// What a token presses: a key, a typed character, or a paste.
using Press = std::variant<Command, TypedCharacter, Pasted>;

// A token of its own for a key of the catalogue.
struct NamedKey {
    std::string_view name;
    Command command;
};

using catalogue::kConstantFamily;
using catalogue::KeyFamily;
using catalogue::kPastePrefix;
using catalogue::kTypedFamily;

// Every token there is: the named keys (from the key catalogue, each key's alias after its
// own token), the two families (catalogue/token_spelling.h) and the paste, "PASTE:" followed
// by the text pasted. The manual page names each of them, and its tests check that against
// these tables.
std::span<const NamedKey> NamedKeys();

// The tokens in a line, runs of numbered named keys and the families written as their first
// and last token: "0-9 . EEX ... F0-F5 ... C0-C23 K<code> PASTE:<text>".
std::string TokenSummary();

// The first and last token of each run of named keys whose tokens count up from 0 ("0" to
// "9", "F0" to "F5"), and of each family; a lone named key is a run of one; the paste's run
// is its prefix, "PASTE:", alone.
struct TokenRun {
    std::string first;
    std::string last;
};
std::vector<TokenRun> TokenRuns();

// What a token presses ("ENTER", "7", "F3", "C17", "K13", "PASTE:2.5", ...), letter case of
// its name ignored; nothing for a token that names no key.
std::optional<Press> ParseToken(std::string_view token);

// Plays a press on the engine: a typed character goes through the keyboard map; a paste
// reads its text as the window reads the clipboard's, in the C locale, and a text it refuses
// is told to `refusals` with the window's message, changing nothing.
void Play(CalcEngine& engine, const Press& press, MessageSink& refusals);

// A played token in four bytes: what it pressed and the letters the user wrote in lower case,
// from which the token is spelled again exactly as it was written. A script of millions of
// keys is kept this way until it has been checked whole and played. A paste's text does not
// fit: the script keeps it beside, and gives it back to press() and token().
class PlayedKey {
  public:
    // The token as written, which must name a key.
    static PlayedKey Of(std::string_view token, const Press& press);

    bool pastes() const { return op_ == kPasted; }
    Press press(std::string_view pasted = {}) const;
    std::string token(std::string_view pasted = {}) const;

  private:
    static constexpr std::uint8_t kTyped = 0x7F;
    static constexpr std::uint8_t kPasted = 0x7E;

    std::uint8_t op_ : 7 = 0;     // the command's Op, or kTyped
    bool alias_ : 1 = false;      // written as the key's alias ("!" for FACT)
    std::uint8_t lowerCase_ = 0;  // bit i: the token's character i is a lower-case letter
    std::uint16_t index_ = 0;     // the command's index, or the typed code
};

}  // namespace zentavo::keys
