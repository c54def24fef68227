#pragma once

#include <array>
#include <cstddef>

#include "functions.h"
#include "palette_routines.h"

namespace zentavo {

// The functions palette: one function a key, the same in every layer, in the order of the
// palette's column. They run as the function keys do (see Function); RAND takes no operand.
// A function added here needs its row in the key catalogue, which checks for it.
inline constexpr auto kPaletteTable = [] {
    using namespace math;
    using routines::OfOne;
    using routines::OfTwo;
    constexpr Angles kNone = Angles::Unconverted;
    return std::to_array<Function>({
        {"AHSIN", "Inverse hyperbolic sine", 1, kNone, OfOne<Ahsin>},
        {"AHCOS", "Inverse hyperbolic cosine", 1, kNone, OfOne<Ahcos>},
        {"AHTAN", "Inverse hyperbolic tangent", 1, kNone, OfOne<Ahtan>},
        {"AND", "Bitwise AND", 2, kNone, OfTwo<BitAnd>},
        {"OR", "Bitwise OR", 2, kNone, OfTwo<BitOr>},
        {"NAND", "Bitwise NAND", 2, kNone, OfTwo<BitNand>},
        {"NOR", "Bitwise NOR", 2, kNone, OfTwo<BitNor>},
        {"NOT", "Bitwise NOT", 1, kNone, OfOne<BitNot>},
        {"XOR", "Bitwise exclusive OR", 2, kNone, OfTwo<BitXor>},
        {"COMB", "Combinations", 2, kNone, OfTwo<Combinations>},
        {"PERM", "Permutations", 2, kNone, OfTwo<Permutations>},
        {"RAND", "Random number", 0, kNone, OfOne<AsDrawn>},
        {"RDZ", "Round toward zero", 1, kNone, OfOne<TowardZero>},
        {"!", "Factorial", 1, kNone, OfOne<Factorial>},
    });
}();

inline constexpr int kPaletteKeys = static_cast<int>(kPaletteTable.size());

// The function of palette key 0 to kPaletteKeys - 1, from the top.
constexpr const Function& PaletteFunction(int key) {
    return kPaletteTable.at(static_cast<std::size_t>(key));
}

}  // namespace zentavo
