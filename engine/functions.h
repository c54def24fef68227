#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "math_routines.h"

namespace zentavo {

// The three layers of the function keys: the base layer and the two a shift key arms.
enum class Layer : std::uint8_t { Base, Left, Right };

// How a function meets the angle mode: in degrees, the trigonometric functions take their
// argument in degrees and the inverse ones give their result in degrees.
enum class Angles { Unconverted, ArgumentInDegrees, ResultInDegrees };

// A function's routine takes the shallower operand first (the only one of a one-operand
// function) and the deeper one second: Y^X raises y to the power x, XrtY takes the x-th
// root of y. A function of no operands (RAND) is given a number the engine draws evenly
// from [0, 1), and its result goes into the entry line in place of what was there, as a
// constant does.
using Routine = math::Outcome (*)(double x, double y);

struct Function {
    std::string_view caption;
    std::string_view accessibleName;
    int operands;
    Angles angles;
    Routine routine;
};

// One function key: its function in the base, left and right layer, in the order of Layer.
using FunctionKeyLayers = std::array<Function, 3>;

namespace routines {

template <double (*F)(double)>
math::Outcome OfOne(double x, double /*unused*/) {
    return {F(x)};
}

template <math::Outcome (*F)(double)>
math::Outcome NotedOfOne(double x, double /*unused*/) {
    return F(x);
}

template <double (*F)(double, double)>
math::Outcome OfTwo(double x, double y) {
    return {F(x, y)};
}

}  // namespace routines

// The function keys from the left, each with its three functions. A key added here needs
// its row in the key catalogue and its place on the key pad, which check for it.
inline constexpr auto kFunctionTable = [] {
    using namespace math;
    using routines::NotedOfOne;
    using routines::OfOne;
    using routines::OfTwo;
    constexpr Angles kArgument = Angles::ArgumentInDegrees;
    constexpr Angles kResult = Angles::ResultInDegrees;
    constexpr Angles kNone = Angles::Unconverted;
    return std::to_array<FunctionKeyLayers>({
        {{{"SIN", "Sine", 1, kArgument, OfOne<Sine>},
          {"ASIN", "Arcsine", 1, kResult, NotedOfOne<Arcsin>},
          {"SINH", "Hyperbolic sine", 1, kNone, OfOne<Hsin>}}},
        {{{"COS", "Cosine", 1, kArgument, OfOne<Cosine>},
          {"ACOS", "Arccosine", 1, kResult, NotedOfOne<Arccos>},
          {"COSH", "Hyperbolic cosine", 1, kNone, OfOne<Hcos>}}},
        {{{"TAN", "Tangent", 1, kArgument, OfOne<Tangent>},
          {"ATAN", "Arctangent", 1, kResult, OfOne<Arctangent>},
          {"TANH", "Hyperbolic tangent", 1, kNone, OfOne<Htan>}}},
        {{{"SQR", "Square root", 1, kNone, OfOne<RealSquareRoot>},
          {"X^2", "Square", 1, kNone, OfOne<Square>},
          {"XrtY", "X-th root of Y", 2, kNone, OfTwo<XRTY>}}},
        {{{"Y^X", "Y to the power of X", 2, kNone, OfTwo<YToTheX>},
          {"10^X", "Ten to the power of X", 1, kNone, OfOne<TenToThe>},
          {"LOG", "Common logarithm", 1, kNone, OfOne<Log10>}}},
        {{{"1/X", "Reciprocal", 1, kNone, NotedOfOne<Inverse>},
          {"e^x", "e to the power of x", 1, kNone, OfOne<Exponential>},
          {"LN", "Natural logarithm", 1, kNone, OfOne<NatLog>}}},
    });
}();

inline constexpr int kFunctionKeys = static_cast<int>(kFunctionTable.size());

// The function of key 0 to kFunctionKeys - 1, from the left, in a layer.
constexpr const Function& FunctionOf(int key, Layer layer) {
    return kFunctionTable.at(static_cast<std::size_t>(key)).at(static_cast<std::size_t>(layer));
}

}  // namespace zentavo
