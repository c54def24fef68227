#pragma once

#include <optional>

#include "command.h"

namespace zentavo::catalogue {

// The keyboard map: the key a typed character code presses, taken from the catalogue's
// typed characters; nothing for any other code.
std::optional<Command> KeyOfCharacter(int code);

}  // namespace zentavo::catalogue
