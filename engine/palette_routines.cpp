#include "palette_routines.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "big_whole.h"
#include "engine_error.h"
#include "math_routines.h"

namespace zentavo::math {
namespace {

[[noreturn]] void Invalid() {
    throw EngineError(ErrorKind::InvalidArgument);
}

bool IsWhole(double x) {
    return std::trunc(x) == x;
}

std::int64_t Bits(double x) {
    constexpr double kBitwiseLimit = 0x1p53;
    if (!IsWhole(x) || std::fabs(x) >= kBitwiseLimit) {
        Invalid();
    }
    return static_cast<std::int64_t>(x);
}

double FromBits(std::int64_t bits) {
    return static_cast<double>(bits);
}

// A whole number of this many binary digits or more is beyond every double.
constexpr int kBeyondDoubles = std::numeric_limits<double>::max_exponent + 1;

// The nearest double, from the exact decimal digits, which the reader rounds correctly.
double Nearest(const BigWhole& exact) {
    const std::string digits = exact.decimalText();
    double value = 0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (read.ec != std::errc()) {
        throw EngineError(ErrorKind::Overflow);
    }
    return Finite(value);
}

// n (n - 1) ... (n - count + 1), each step divided by the step's number when `perStep`:
// then the product after step i is C(n, i), a whole number. Both grow with every step, so
// the loop ends as soon as the product is beyond every double, within about a thousand
// steps for C(n, count) with count <= n / 2 (C(n, i) >= 2^i there) and 171 for the
// permutations (P(n, i) >= i!).
double FallingProduct(double n, double count, bool perStep) {
    const BigWhole one(1);
    BigWhole product = one;
    BigWhole factor = BigWhole::OfWholeDouble(n);
    for (std::uint32_t step = 1; step <= count; ++step) {
        product *= factor;
        if (perStep) {
            product.divideBy(step);
        }
        if (product.bitLength() >= kBeyondDoubles) {
            throw EngineError(ErrorKind::Overflow);
        }
        factor.subtract(1);
    }
    return Nearest(product);
}

void CheckCounts(double r, double n) {
    if (!IsWhole(r) || !IsWhole(n) || r < 0 || r > n) {
        Invalid();
    }
}

}  // namespace

double Ahsin(double x) {
    return std::asinh(x);
}

double Ahcos(double x) {
    if (x < 1) {
        Invalid();
    }
    return std::acosh(x);
}

double Ahtan(double x) {
    if (!(std::fabs(x) < 1)) {
        Invalid();
    }
    return std::atanh(x);
}

double BitNot(double x) {
    return FromBits(~Bits(x));
}

double BitAnd(double x, double y) {
    return FromBits(Bits(y) & Bits(x));
}

double BitOr(double x, double y) {
    return FromBits(Bits(y) | Bits(x));
}

double BitNand(double x, double y) {
    return FromBits(~(Bits(y) & Bits(x)));
}

double BitNor(double x, double y) {
    return FromBits(~(Bits(y) | Bits(x)));
}

double BitXor(double x, double y) {
    return FromBits(Bits(y) ^ Bits(x));
}

// C(n, r) = C(n, n - r): the smaller of the two is the number of steps. n - r is exact
// when r >= n / 2.
double Combinations(double x, double y) {
    CheckCounts(x, y);
    const double steps = x <= y / 2 ? x : y - x;
    return FallingProduct(y, steps, true);
}

double Permutations(double x, double y) {
    CheckCounts(x, y);
    return FallingProduct(y, x, false);
}

double Factorial(double x) {
    if (IsWhole(x)) {
        if (x < 0) {
            Invalid();
        }
        return FallingProduct(x, x, false);
    }
    return Finite(std::tgamma(x + 1));
}

// Adding zero turns the -0 of a number between -1 and 0 into 0.
double TowardZero(double x) {
    return std::trunc(x) + 0.0;
}

double AsDrawn(double draw) {
    return draw;
}

}  // namespace zentavo::math
