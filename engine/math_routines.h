#pragma once

#include <string>

namespace zentavo {

class CalcEngine;

// The calculator's own math routines, built on the double primitives atan, sqrt, exp,
// log and pow in a fixed order of evaluation, so that every result matches to the last
// digit. Failures throw EngineError; three routines show a message instead and return.
namespace math {

// Whoever shows a routine's message: Error_Message(title, text) of the engine.
class MessageReporter {
  public:
    virtual ~MessageReporter() = default;
    virtual void report(const std::string& title, const std::string& text) = 0;
};

// pi and pi/2 come from atan(1) every time, never from a constant.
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
double Inverse(double x, MessageReporter& reporter);
double Arcsin(double x, MessageReporter& reporter);
double Arccos(double x, MessageReporter& reporter);

}  // namespace math
}  // namespace zentavo
