#pragma once

#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The whitespace-separated tokens of a script; "#" starts a comment to the end of its line.
std::vector<std::string> ReadTokens(std::istream& script);

}  // namespace zentavo::keys
