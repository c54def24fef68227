#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zentavo::bench {

// A long, repeatable stream of key player tokens shaped like a user's work: numbers typed
// digit by digit, ENTER, arithmetic, functions with and without a shift, now and then a
// swap, a drop, a sign change, pi or a constant, rarely the angle mode.
std::vector<std::string> RealisticTokens(std::size_t count, std::uint32_t seed = 1);

}  // namespace zentavo::bench
