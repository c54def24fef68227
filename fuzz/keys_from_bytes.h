#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "command.h"

namespace zentavo::fuzz {

// One key press per byte: the first bytes name every key of the catalogue that the engine
// runs and every constant; the rest are typed character codes (the byte value minus that
// count), of which those that press no key are left out.
std::vector<Command> KeysFromBytes(const std::uint8_t* data, std::size_t size);

}  // namespace zentavo::fuzz
