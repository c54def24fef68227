#pragma once

#include <optional>

#include "engine_error.h"

// The calculator's own math routines, built on the double primitives atan, sqrt, exp,
// log and pow in a fixed order of evaluation, so that every result matches to the last
// digit. A routine without a result throws EngineError. Three routines define their result
// at special arguments instead, and return it with the kind of failure the user is told of
// (Outcome); they choose no message, which the table of messages gives for the kind.
namespace zentavo::math {

// A routine's result, and the failure to tell of first where the routine defines its own
// result at a special argument (1/0 is 0 after DivisionByZero).
struct Outcome {
    double value;
    std::optional<ErrorKind> note = std::nullopt;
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

// The square root; a negative argument is outside its domain (InvalidArgument).
double SquareRoot(double x);
// The square root as the SQR key takes it: a negative argument has an imaginary root
// (ImaginaryResult), which the key tells the user.
double RealSquareRoot(double x);

double Sine(double x);
double Cosine(double x);
double Tangent(double x);
double Arctangent(double x);
double Square(double x);
double TenToThe(double x);
double YToTheX(double x, double y);  // y ^ x

double NatLog(double x);
double Log10(double x);
double XRTY(double x, double y);  // the x-th root of y
double Hsin(double x);
double Hcos(double x);
double Htan(double x);

// These three define their result at special arguments and say so: 1/0 is 0 after
// DivisionByZero, the inverse sine and cosine above 1 are the argument itself after
// InfiniteArcsine and InfiniteArccosine.
Outcome Inverse(double x);
Outcome Arcsin(double x);
Outcome Arccos(double x);

}  // namespace zentavo::math
