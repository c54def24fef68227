#pragma once

#include <optional>

#include "messages.h"

// The calculator's own math routines, built on the double primitives atan, sqrt, exp,
// log and pow in a fixed order of evaluation, so that every result matches to the last
// digit. Failures throw EngineError.
namespace zentavo::math {

// What a routine gives back: its result, none when it refuses its operand, and the message
// to show first when it defines its own result at a special argument.
struct Outcome {
    std::optional<double> value;
    std::optional<Message> message = std::nullopt;
};

// pi comes from atan(1) every time, never from a constant; the multiples by powers of two
// are exact.
double QuarterPi();
double HalfPi();
double Pi();

// The operation's result, or EngineError(Overflow) when it is not finite.
double Finite(double result);

// base ^ exponent: zero to a negative power is a division by zero, a negative base with
// a fractional power an invalid argument.
double Power(double base, double exponent);
double Exponential(double x);

double NatLog(double x);
double Log10(double x);
double XRTY(double x, double y);  // the x-th root of y
double Hsin(double x);
double Hcos(double x);
double Htan(double x);

// These three define their result at special arguments and say so: 1/0 is 0 after
// "Division by zero", the inverse sine and cosine above 1 are the argument itself after
// "Infinite result".
Outcome Inverse(double x);
Outcome Arcsin(double x);
Outcome Arccos(double x);

}  // namespace zentavo::math
