#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "command.h"

namespace zentavo::fuzz {

// One key press per byte: the first bytes name every key, shift, Dec/Rad and constant;
// the rest are typed character codes handed to KeyBoard (byte value minus that count).
std::vector<Command> KeysFromBytes(const std::uint8_t* data, std::size_t size);

}  // namespace zentavo::fuzz
