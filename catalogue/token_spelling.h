#pragma once

#include <string>
#include <string_view>

#include "command.h"
#include "constants.h"

// How the key player writes a key: the tokens of its scripts, which the player reads and the
// calculator writes when it copies its tape as keys.
namespace zentavo::catalogue {

// Tokens of a numbered family: the prefix followed by the index, 0 to highestIndex, written
// without leading zeros: the items of the constants menu ("C17") and typed character codes
// ("K13").
struct KeyFamily {
    std::string_view prefix;
    int highestIndex;
};

inline constexpr KeyFamily kConstantFamily{"C", static_cast<int>(kConstantCount) - 1};
inline constexpr KeyFamily kTypedFamily{"K", 0xFFFF};

// A paste of the text that follows it, as Ctrl+V pastes the clipboard's: "PASTE:2.5".
inline constexpr std::string_view kPastePrefix = "PASTE:";

// A family's token for `index`, such as "K65".
std::string FamilyToken(const KeyFamily& family, int index);

// The token of the key that gives `command`, or of its item of the constants menu.
std::string TokenOf(Command command);

// The token that pastes `text`.
std::string PasteToken(std::string_view text);

}  // namespace zentavo::catalogue
