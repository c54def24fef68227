// The function table: what each of the eighteen functions computes, how many operands it
// takes and how it meets the angle mode, with the caption and spoken name of its key.
#include "functions.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace zentavo {
namespace {

using math::Outcome;

// Routines without a message of their own.
template <double (*Routine)(double)>
Outcome Unary(double x, double /*unused*/) {
    return {Routine(x)};
}

template <Outcome (*Routine)(double)>
Outcome Reporting(double x, double /*unused*/) {
    return Routine(x);
}

double Sine(double a) {
    return std::sin(a);
}
double Cosine(double a) {
    return std::cos(a);
}
double Tangent(double a) {
    return std::tan(a);
}
double Arctangent(double a) {
    return std::atan(a);
}
double Square(double a) {
    return math::Power(a, 2);
}
double TenToThe(double a) {
    return math::Power(10, a);
}

// A negative operand has no real root: the key says so and stores nothing.
Outcome SquareRoot(double a, double /*unused*/) {
    if (a < 0) {
        return {std::nullopt, Message::SqrError};
    }
    return {std::sqrt(a)};
}

Outcome YToTheX(double x, double y) {
    return {math::Power(y, x)};
}

Outcome XthRootOfY(double x, double y) {
    return {math::XRTY(x, y)};
}

constexpr Angles kArgument = Angles::ArgumentInDegrees;
constexpr Angles kResult = Angles::ResultInDegrees;
constexpr Angles kNone = Angles::Unconverted;

// By key, then by layer: base, left, right.
constexpr std::array<std::array<Function, 3>, kFunctionKeys> kFunctions{{
    {{{"SIN", "Sine", 1, kArgument, Unary<Sine>},
      {"ASIN", "Arcsine", 1, kResult, Reporting<math::Arcsin>},
      {"SINH", "Hyperbolic sine", 1, kNone, Unary<math::Hsin>}}},
    {{{"COS", "Cosine", 1, kArgument, Unary<Cosine>},
      {"ACOS", "Arccosine", 1, kResult, Reporting<math::Arccos>},
      {"COSH", "Hyperbolic cosine", 1, kNone, Unary<math::Hcos>}}},
    {{{"TAN", "Tangent", 1, kArgument, Unary<Tangent>},
      {"ATAN", "Arctangent", 1, kResult, Unary<Arctangent>},
      {"TANH", "Hyperbolic tangent", 1, kNone, Unary<math::Htan>}}},
    {{{"SQR", "Square root", 1, kNone, SquareRoot},
      {"X^2", "Square", 1, kNone, Unary<Square>},
      {"XrtY", "X-th root of Y", 2, kNone, XthRootOfY}}},
    {{{"Y^X", "Y to the power of X", 2, kNone, YToTheX},
      {"10^X", "Ten to the power of X", 1, kNone, Unary<TenToThe>},
      {"LOG", "Common logarithm", 1, kNone, Unary<math::Log10>}}},
    {{{"1/X", "Reciprocal", 1, kNone, Reporting<math::Inverse>},
      {"e^x", "e to the power of x", 1, kNone, Unary<math::Exponential>},
      {"LN", "Natural logarithm", 1, kNone, Unary<math::NatLog>}}},
}};

}  // namespace

const Function& FunctionOf(int key, Layer layer) {
    return kFunctions.at(static_cast<std::size_t>(key)).at(static_cast<std::size_t>(layer));
}

}  // namespace zentavo
