#pragma once

#include <string_view>

#include "math_routines.h"

namespace zentavo {

// The three layers of the function keys: the base layer and the two a shift key arms.
enum class Layer { Base, Left, Right };

inline constexpr int kFunctionKeys = 6;

// How a function meets the angle mode: in degrees, the trigonometric functions take their
// argument in degrees and the inverse ones give their result in degrees.
enum class Angles { Unconverted, ArgumentInDegrees, ResultInDegrees };

// One of the eighteen functions. The routine takes the shallower operand first (the only one
// of a one-operand function) and the deeper one second: Y^X raises y to the power x, XrtY
// takes the x-th root of y.
struct Function {
    std::string_view caption;
    std::string_view accessibleName;
    int operands;
    Angles angles;
    math::Outcome (*routine)(double x, double y);
};

// The function of key 0 to 5, from the left, in a layer.
const Function& FunctionOf(int key, Layer layer);

}  // namespace zentavo
