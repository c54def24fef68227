#include "math_routines.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_error.h"
#include "number_text.h"

namespace zentavo::math {
namespace {

class RecordedReports : public MessageReporter {
  public:
    void report(const std::string& title, const std::string& text) override {
        reports.push_back(title + ": " + text);
    }
    std::vector<std::string> reports;
};

struct Exact {
    const char* name;
    std::function<double(MessageReporter&)> routine;
    double result;
    std::vector<std::string> reports;
};

void PrintTo(const Exact& c, std::ostream* os) {
    *os << c.name;
}

class RoutineResults : public ::testing::TestWithParam<Exact> {};

TEST_P(RoutineResults, MatchToTheLastBit) {
    RecordedReports reporter;
    EXPECT_EQ(GetParam().routine(reporter), GetParam().result);
    EXPECT_EQ(reporter.reports, GetParam().reports);
}

const double kPi = 4 * std::atan(1.0);

INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineResults,
    ::testing::Values(
        Exact{"Log10Of1000", [](MessageReporter&) { return Log10(1000); }, 2.9999999999999996, {}},
        Exact{"Log10Of100", [](MessageReporter&) { return Log10(100); }, 2, {}},
        Exact{"Log10OfMillion", [](MessageReporter&) { return Log10(1e6); }, 5.999999999999999, {}},
        Exact{"NatLogOfE", [](MessageReporter&) { return NatLog(std::exp(1.0)); }, 1, {}},
        Exact{"CubeRootOf8", [](MessageReporter&) { return XRTY(3, 8); }, 2, {}},
        Exact{"SquareRootOf9", [](MessageReporter&) { return XRTY(2, 9); }, 3, {}},
        Exact{"FirstRootOfNegative", [](MessageReporter&) { return XRTY(1, -8); }, -8, {}},
        Exact{"HalfRootSquares", [](MessageReporter&) { return XRTY(0.5, -3); }, 9, {}},
        Exact{"HcosOfZero", [](MessageReporter&) { return Hcos(0); }, 1, {}},
        Exact{"HsinOfZero", [](MessageReporter&) { return Hsin(0); }, 0, {}},
        Exact{"HtanOf700", [](MessageReporter&) { return Htan(700); }, 1, {}},
        Exact{"HsinOfMinus700",
              [](MessageReporter&) { return Hsin(-700); },
              (std::exp(-700.0) - std::exp(700.0)) / 2,
              {}},
        Exact{"InverseOf4", [](MessageReporter& r) { return Inverse(4, r); }, 0.25, {}},
        Exact{"InverseOf0",
              [](MessageReporter& r) { return Inverse(0, r); },
              0,
              {"Error: Division by zero"}},
        Exact{"ArcsinOf1", [](MessageReporter& r) { return Arcsin(1, r); }, kPi / 2, {}},
        Exact{"ArcsinOfMinus1", [](MessageReporter& r) { return Arcsin(-1, r); }, -kPi / 2, {}},
        Exact{"ArcsinOf2",
              [](MessageReporter& r) { return Arcsin(2, r); },
              2,
              {"ASIN Error: Infinite result"}},
        Exact{"ArccosOf1", [](MessageReporter& r) { return Arccos(1, r); }, 0, {}},
        Exact{"ArccosOfMinus1", [](MessageReporter& r) { return Arccos(-1, r); }, kPi, {}},
        Exact{"ArccosOf0", [](MessageReporter& r) { return Arccos(0, r); }, kPi / 2, {}},
        Exact{"ArccosOf2",
              [](MessageReporter& r) { return Arccos(2, r); },
              2,
              {"ACOS Error: Infinite result"}}));

struct Shown {
    const char* name;
    std::function<double(MessageReporter&)> routine;
    const char* text;
};

void PrintTo(const Shown& c, std::ostream* os) {
    *os << c.name;
}

class RoutineTexts : public ::testing::TestWithParam<Shown> {};

TEST_P(RoutineTexts, ShowAsALineWould) {
    RecordedReports reporter;
    EXPECT_EQ(FormatValue(GetParam().routine(reporter)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineTexts,
    ::testing::Values(
        Shown{"Log10Of1000", [](MessageReporter&) { return Log10(1000); }, "3"},
        Shown{"ArcsinOf1", [](MessageReporter& r) { return Arcsin(1, r); }, "1.5707963267949"},
        Shown{"ArcsinOfHalf", [](MessageReporter& r) { return Arcsin(0.5, r); },
              "0.523598775598299"},
        Shown{"ArccosOfHalf", [](MessageReporter& r) { return Arccos(0.5, r); }, "1.0471975511966"},
        Shown{"ArccosOfMinus1", [](MessageReporter& r) { return Arccos(-1, r); },
              "3.14159265358979"}));

struct Failing {
    const char* name;
    std::function<double()> routine;
    ErrorKind kind;
};

void PrintTo(const Failing& c, std::ostream* os) {
    *os << c.name;
}

class RoutineFailures : public ::testing::TestWithParam<Failing> {};

TEST_P(RoutineFailures, RaiseTheirKind) {
    try {
        const double result = GetParam().routine();
        ADD_FAILURE() << "returned " << result;
    } catch (const EngineError& error) {
        EXPECT_EQ(error.kind(), GetParam().kind);
    }
}

RecordedReports unused;

INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineFailures,
    ::testing::Values(
        Failing{"NatLogOf0", [] { return NatLog(0); }, ErrorKind::InvalidArgument},
        Failing{"NatLogOfMinus1", [] { return NatLog(-1); }, ErrorKind::InvalidArgument},
        Failing{"Log10Of0", [] { return Log10(0); }, ErrorKind::InvalidArgument},
        Failing{"CubeRootOfNegative", [] { return XRTY(3, -8); }, ErrorKind::InvalidArgument},
        Failing{"ZerothRoot", [] { return XRTY(0, 8); }, ErrorKind::DivisionByZero},
        Failing{"NegativeRootOfZero", [] { return XRTY(-2, 0); }, ErrorKind::DivisionByZero},
        Failing{"RootIndexTooSmall", [] { return XRTY(4.9e-324, 2); }, ErrorKind::Overflow},
        Failing{"HugeRoot", [] { return XRTY(0.001, 10); }, ErrorKind::Overflow},
        Failing{"HsinOf710", [] { return Hsin(710); }, ErrorKind::Overflow},
        Failing{"HcosOfMinus710", [] { return Hcos(-710); }, ErrorKind::Overflow},
        Failing{"HtanOf710", [] { return Htan(710); }, ErrorKind::Overflow},
        Failing{"HtanOfMinus710", [] { return Htan(-710); }, ErrorKind::Overflow},
        Failing{"InverseOfTiny", [] { return Inverse(4.9e-324, unused); }, ErrorKind::Overflow},
        Failing{"ArcsinBelowMinus1", [] { return Arcsin(-2, unused); }, ErrorKind::InvalidArgument},
        Failing{"ArccosBelowMinus1", [] { return Arccos(-1.5, unused); },
                ErrorKind::InvalidArgument},
        Failing{"ZeroToNegativePower", [] { return Power(0, -1); }, ErrorKind::DivisionByZero},
        Failing{"NegativeToFraction", [] { return Power(-8, 0.5); }, ErrorKind::InvalidArgument},
        Failing{"PowerOverflows", [] { return Power(10, 400); }, ErrorKind::Overflow}));

}  // namespace
}  // namespace zentavo::math
