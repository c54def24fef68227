#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"

namespace zentavo::keys {

// The key a token names ("ENTER", "7", "F3", "C17", "K13", ...), letter case ignored;
// nothing for a token that names no key.
std::optional<Command> ParseToken(std::string_view token);

// The whitespace-separated tokens of a script; "#" starts a comment to the end of its line.
std::vector<std::string> ReadTokens(std::istream& script);

}  // namespace zentavo::keys
