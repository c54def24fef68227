/*
 * Evaluates the calculator's functions with cmath and turns results that are not finite into
 * failures. Powers, roots and logarithms go through shared helpers that check the domain first,
 * while the circular functions and the arctangent hand back cmath's result unchecked. Nothing is
 * kept between calls.
 */
#include "math_routines.h"

#include <cmath>

namespace zentavo::math {

double QuarterPi() {
    return std::atan(1.0);
}

double HalfPi() {
    return 2 * QuarterPi();
}

double Pi() {
    return 4 * QuarterPi();
}

// NaN counts as Overflow here too, so a caller that wants another kind for it must test before
// calling.
double Finite(double result) {
    if (!std::isfinite(result)) {
        throw EngineError(ErrorKind::Overflow);
    }
    return result;
}

double Power(double base, double exponent) {
    if (base == 0 && exponent < 0) {
        throw EngineError(ErrorKind::DivisionByZero);
    }
    const double result = std::pow(base, exponent);
    // Tested ahead of Finite, which would report Overflow: Power(-8, 0.5) is NaN and ends as
    // InvalidArgument.
    if (std::isnan(result)) {
        throw EngineError(ErrorKind::InvalidArgument);
    }
    return Finite(result);
}

double Exponential(double x) {
    return Finite(std::exp(x));
}

double SquareRoot(double x) {
    if (x < 0) {
        throw EngineError(ErrorKind::InvalidArgument);
    }
    return std::sqrt(x);
}

double RealSquareRoot(double x) {
    if (x < 0) {
        throw EngineError(ErrorKind::ImaginaryResult);
    }
    return std::sqrt(x);
}

double Sine(double x) {
    return std::sin(x);
}

double Cosine(double x) {
    return std::cos(x);
}

double Tangent(double x) {
    return std::tan(x);
}

double Arctangent(double x) {
    return std::atan(x);
}

double Square(double x) {
    return Power(x, 2);
}

double TenToThe(double x) {
    return Power(10, x);
}

double YToTheX(double x, double y) {
    return Power(y, x);
}

namespace {

double Logarithm(double x) {
    if (x <= 0) {
        throw EngineError(ErrorKind::InvalidArgument);
    }
    return std::log(x);
}

}  // namespace

double NatLog(double x) {
    return Logarithm(x);
}

double Log10(double x) {
    const double t = std::log(10.0);
    return Logarithm(x) / t;
}

double XRTY(double x, double y) {
    if (x == 0) {
        throw EngineError(ErrorKind::DivisionByZero);
    }
    // A tiny x such as 1E-310 overflows already in the reciprocal, whatever y is.
    const double r = Finite(1 / x);
    return Power(y, r);
}

double Hcos(double x) {
    const double t = Exponential(-x);
    return Finite((Exponential(x) + t) / 2);
}

double Hsin(double x) {
    const double t = Exponential(-x);
    return Finite((Exponential(x) - t) / 2);
}

double Htan(double x) {
    const double a = Exponential(-x);
    const double b = Exponential(x);
    const double c = Exponential(-x);
    return Finite((Exponential(x) - a) / (b + c));
}

Outcome Inverse(double x) {
    if (x == 0) {
        return {x, ErrorKind::DivisionByZero};
    }
    // With no second member given, the note stays empty, which marks an ordinary result.
    return {Finite(1 / x)};
}

Outcome Arcsin(double x) {
    if (x == -1) {
        return {-HalfPi()};
    }
    if (x == 1) {
        return {HalfPi()};
    }
    if (x > 1) {
        return {x, ErrorKind::InfiniteArcsine};
    }
    // At 1 or -1 the divisor would be zero, hence the cases above. Below -1 the root's argument is
    // negative, so SquareRoot throws InvalidArgument: -2 gives -3.
    return {std::atan(x / SquareRoot((-x) * x + 1))};
}

Outcome Arccos(double x) {
    if (x == -1) {
        return {Pi()};
    }
    if (x == 1) {
        return {0};
    }
    if (x > 1) {
        return {x, ErrorKind::InfiniteArccosine};
    }
    const double s = SquareRoot((-x) * x + 1);
    // For x = 0.5, s is about 0.866, and -0.5236 + 1.5708 gives 1.0472, a third of pi.
    return {std::atan(-x / s) + HalfPi()};
}

}  // namespace zentavo::math
