/*
 * Checks the math routines in three parameterized suites: results compared exactly, results
 * compared as display text, and calls that must throw. A case holds its call in a lambda, so the
 * routine runs inside the test body, where a throw belongs to that case and can be caught. Plain
 * numeric results are wrapped in an Outcome without a note, while Inverse, Arcsin and Arccos hand
 * back an Outcome of their own, whose note can report a special result beside the value.
 */
#include "math_routines.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_error.h"
#include "number_text.h"

namespace zentavo::math {
namespace {

// The note is an error kind returned together with a value, not thrown. Left at its default, it
// demands that the routine returns no note.
struct Exact {
    const char* name;
    std::function<Outcome()> routine;
    double result;
    std::optional<ErrorKind> note = std::nullopt;
};

void PrintTo(const Exact& c, std::ostream* os) {
    *os << c.name;
}

class RoutineResults : public ::testing::TestWithParam<Exact> {};

TEST_P(RoutineResults, MatchToTheLastBit) {
    const Outcome outcome = GetParam().routine();
    // Exact equality without tolerance, so a change in how a routine rounds fails here. It does
    // not tell 0 from -0.
    EXPECT_EQ(outcome.value, GetParam().result);
    EXPECT_EQ(outcome.note, GetParam().note);
}

// Multiplying by 4 only changes the exponent, so this adds no rounding to that of atan.
const double kPi = 4 * std::atan(1.0);

// XRTY takes the root's index first: XRTY(3, 8) is 2. A negative radicand has a result where
// 1/index is whole, as with index 0.5, whose exponent 2 turns -3 into 9. Inverse(0), Arcsin(2) and
// Arccos(2) return their argument with a note, whereas arguments below -1 throw, as the failure
// cases show. The argument 700 still works because e^700, about 1E304, fits a double.
INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineResults,
    ::testing::Values(
        Exact{"Log10Of1000", [] { return Outcome{Log10(1000)}; }, 2.9999999999999996},
        Exact{"Log10Of100", [] { return Outcome{Log10(100)}; }, 2},
        Exact{"Log10OfMillion", [] { return Outcome{Log10(1e6)}; }, 5.999999999999999},
        Exact{"NatLogOfE", [] { return Outcome{NatLog(std::exp(1.0))}; }, 1},
        Exact{"CubeRootOf8", [] { return Outcome{XRTY(3, 8)}; }, 2},
        Exact{"SquareRootOf9", [] { return Outcome{XRTY(2, 9)}; }, 3},
        Exact{"FirstRootOfNegative", [] { return Outcome{XRTY(1, -8)}; }, -8},
        Exact{"HalfRootSquares", [] { return Outcome{XRTY(0.5, -3)}; }, 9},
        Exact{"HcosOfZero", [] { return Outcome{Hcos(0)}; }, 1},
        Exact{"HsinOfZero", [] { return Outcome{Hsin(0)}; }, 0},
        Exact{"HtanOf700", [] { return Outcome{Htan(700)}; }, 1},
        Exact{"HsinOfMinus700", [] { return Outcome{Hsin(-700)}; },
              (std::exp(-700.0) - std::exp(700.0)) / 2},
        Exact{"InverseOf4", [] { return Inverse(4); }, 0.25},
        Exact{"InverseOf0", [] { return Inverse(0); }, 0, ErrorKind::DivisionByZero},
        Exact{"ArcsinOf1", [] { return Arcsin(1); }, kPi / 2},
        Exact{"ArcsinOfMinus1", [] { return Arcsin(-1); }, -kPi / 2},
        Exact{"ArcsinOf2", [] { return Arcsin(2); }, 2, ErrorKind::InfiniteArcsine},
        Exact{"ArccosOf1", [] { return Arccos(1); }, 0},
        Exact{"ArccosOfMinus1", [] { return Arccos(-1); }, kPi},
        Exact{"ArccosOf0", [] { return Arccos(0); }, kPi / 2},
        Exact{"ArccosOf2", [] { return Arccos(2); }, 2, ErrorKind::InfiniteArccosine}));

struct Shown {
    const char* name;
    std::function<Outcome()> routine;
    const char* text;
};

void PrintTo(const Shown& c, std::ostream* os) {
    *os << c.name;
}

class RoutineTexts : public ::testing::TestWithParam<Shown> {};

TEST_P(RoutineTexts, ShowAsALineWould) {
    // Only the value is formatted; a note would go unnoticed in this suite.
    EXPECT_EQ(FormatValue(GetParam().routine().value), GetParam().text);
}

// The texts carry at most 15 significant digits, without trailing zeros. Log10(1000) is
// 2.9999999999999996 and shows as "3"; half of pi rounds to 1.57079632679490 and loses its last
// zero.
INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineTexts,
    ::testing::Values(Shown{"Log10Of1000", [] { return Outcome{Log10(1000)}; }, "3"},
                      Shown{"ArcsinOf1", [] { return Arcsin(1); }, "1.5707963267949"},
                      Shown{"ArcsinOfHalf", [] { return Arcsin(0.5); }, "0.523598775598299"},
                      Shown{"ArccosOfHalf", [] { return Arccos(0.5); }, "1.0471975511966"},
                      Shown{"ArccosOfMinus1", [] { return Arccos(-1); }, "3.14159265358979"}));

struct Failing {
    const char* name;
    std::function<Outcome()> routine;
    ErrorKind kind;
};

void PrintTo(const Failing& c, std::ostream* os) {
    *os << c.name;
}

class RoutineFailures : public ::testing::TestWithParam<Failing> {};

TEST_P(RoutineFailures, RaiseTheirKind) {
    try {
        const Outcome outcome = GetParam().routine();
        // Reached only when nothing was thrown, so a routine that returns a value fails the case.
        // An exception of another type passes the handler below and fails the test as uncaught.
        ADD_FAILURE() << "returned " << outcome.value;
    } catch (const EngineError& error) {
        EXPECT_EQ(error.kind(), GetParam().kind);
    }
}

// The hyperbolic cases mark the limit of the exponential: e^710 is about 2.2E308, beyond the
// largest double of about 1.8E308, so even Htan overflows there although a hyperbolic tangent
// stays within 1. The reciprocal of 4.9e-324 is out of range as well, which makes it fail both as
// an argument of Inverse and as a root index. XRTY(0.001, 10) would be 10^1000.
INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineFailures,
    ::testing::Values(
        Failing{"NatLogOf0", [] { return Outcome{NatLog(0)}; }, ErrorKind::InvalidArgument},
        Failing{"NatLogOfMinus1", [] { return Outcome{NatLog(-1)}; }, ErrorKind::InvalidArgument},
        Failing{"Log10Of0", [] { return Outcome{Log10(0)}; }, ErrorKind::InvalidArgument},
        Failing{"CubeRootOfNegative", [] { return Outcome{XRTY(3, -8)}; },
                ErrorKind::InvalidArgument},
        Failing{"ZerothRoot", [] { return Outcome{XRTY(0, 8)}; }, ErrorKind::DivisionByZero},
        Failing{"NegativeRootOfZero", [] { return Outcome{XRTY(-2, 0)}; },
                ErrorKind::DivisionByZero},
        Failing{"RootIndexTooSmall", [] { return Outcome{XRTY(4.9e-324, 2)}; },
                ErrorKind::Overflow},
        Failing{"HugeRoot", [] { return Outcome{XRTY(0.001, 10)}; }, ErrorKind::Overflow},
        Failing{"HsinOf710", [] { return Outcome{Hsin(710)}; }, ErrorKind::Overflow},
        Failing{"HcosOfMinus710", [] { return Outcome{Hcos(-710)}; }, ErrorKind::Overflow},
        Failing{"HtanOf710", [] { return Outcome{Htan(710)}; }, ErrorKind::Overflow},
        Failing{"HtanOfMinus710", [] { return Outcome{Htan(-710)}; }, ErrorKind::Overflow},
        Failing{"InverseOfTiny", [] { return Inverse(4.9e-324); }, ErrorKind::Overflow},
        Failing{"ArcsinBelowMinus1", [] { return Arcsin(-2); }, ErrorKind::InvalidArgument},
        Failing{"ArccosBelowMinus1", [] { return Arccos(-1.5); }, ErrorKind::InvalidArgument},
        Failing{"ZeroToNegativePower", [] { return Outcome{Power(0, -1)}; },
                ErrorKind::DivisionByZero},
        Failing{"NegativeToFraction", [] { return Outcome{Power(-8, 0.5)}; },
                ErrorKind::InvalidArgument},
        Failing{"PowerOverflows", [] { return Outcome{Power(10, 400)}; }, ErrorKind::Overflow},
        // The SQR key's root refuses a negative number as imaginary, which it says; inside
        // the inverse sine and cosine a negative root is outside the domain, silently.
        Failing{"RealSquareRootOfNegative", [] { return Outcome{RealSquareRoot(-4)}; },
                ErrorKind::ImaginaryResult},
        Failing{"SquareRootOfNegative", [] { return Outcome{SquareRoot(-4)}; },
                ErrorKind::InvalidArgument}));

}  // namespace
}  // namespace zentavo::math
