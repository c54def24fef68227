/*
 * Checks the conversions between doubles and the calculator's number texts in both directions.
 * FormatValue writes up to 15 significant digits; LeadingValue reads as much of a text as makes a
 * number, while StrictValue accepts the whole text or throws. The two readers share several
 * half-typed texts, which one reads and the other refuses. Both throw an overflow error for a
 * number beyond the double range.
 */
#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine_error.h"

namespace zentavo {
namespace {

struct Formatted {
    double value;
    const char* text;
};

void PrintTo(const Formatted& c, std::ostream* os) {
    *os << c.text;
}

class FormatValueTest : public ::testing::TestWithParam<Formatted> {};

TEST_P(FormatValueTest, WritesFifteenSignificantDigits) {
    EXPECT_EQ(FormatValue(GetParam().value), GetParam().text);
}

// Rounding comes before the choice of form: 999999999999999.9 rounds up to 1E+15 and so takes the
// exponent, while 999999999999999 stays plain. At the small end 0.00001 is still plain and
// 0.000001 becomes 1E-06. An exponent has a sign and at least two digits, and a negative zero
// loses its minus.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatValueTest,
    ::testing::Values(
        Formatted{0.0, "0"}, Formatted{-0.0, "0"}, Formatted{1.0 / 3, "0.333333333333333"},
        Formatted{2.0 / 3, "0.666666666666667"}, Formatted{4 * std::atan(1.0), "3.14159265358979"},
        Formatted{0.1 + 0.2, "0.3"}, Formatted{-0.0025, "-0.0025"}, Formatted{1e20, "1E+20"},
        Formatted{1e-7, "1E-07"},
        Formatted{std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        Formatted{-std::numeric_limits<double>::max(), "-1.79769313486232E+308"},
        Formatted{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        Formatted{4.835976714E+14, "483597671400000"},
        Formatted{999999999999999.0, "999999999999999"}, Formatted{999999999999999.9, "1E+15"},
        Formatted{1e15, "1E+15"}, Formatted{0.00001, "0.00001"},
        Formatted{0.0000099999999999999999, "0.00001"}, Formatted{0.000001, "1E-06"},
        Formatted{1.25663706143592E-06, "1.25663706143592E-06"},
        Formatted{-1.2345678901234567e-300, "-1.23456789012346E-300"}, Formatted{100, "100"},
        Formatted{2.5, "2.5"}, Formatted{1024, "1024"}, Formatted{1.0000000000000002, "1"}));

// The value rounded to the 15 significant digits a line can show.
double Rounded(double x) {
    char text[40];
    // One digit before the point and 14 after it make the 15.
    std::snprintf(text, sizeof text, "%.14e", x);
    return std::strtod(text, nullptr);
}

// The longest text has a minus, 15 digits, a point, E, the exponent's sign and three exponent
// digits: 1 + 15 + 1 + 1 + 1 + 3 = 22.
TEST(FormatValue, NeverExceedsTwentyTwoCharactersAndReadsBack) {
    for (const double x : {-1.2345678901234567e-5, -1.2345678901234567e-6, -1.2345678901234567e14,
                           -1.2345678901234567e15, -1.2345678901234567e-300,
                           -std::numeric_limits<double>::max(), -2.2250738585072014e-308}) {
        const std::string text = FormatValue(x);
        EXPECT_LE(text.size(), 22u) << text;
        // The largest double is written rounded up, as 1.79769313486232E+308, which is past the
        // range, so reading it back would throw.
        if (std::abs(x) < 1e308) {
            EXPECT_EQ(StrictValue(text), Rounded(x)) << text;
        }
    }
}

struct Read {
    const char* text;
    double value;
};

void PrintTo(const Read& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class LeadingValueTest : public ::testing::TestWithParam<Read> {};

TEST_P(LeadingValueTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(LeadingValue(GetParam().text), GetParam().value);
}

// A dangling E or E+ is dropped, so 1E+ gives 1, and 1E5E gives 100000. A text without digits
// gives 0, and so does a number too small for a double.
INSTANTIATE_TEST_SUITE_P(Examples, LeadingValueTest,
                         ::testing::Values(Read{"", 0}, Read{".", 0}, Read{"5..", 5}, Read{"1E", 1},
                                           Read{"1E5E", 100000}, Read{"-2.5E-3", -0.0025},
                                           Read{"1.2.3", 1.2}, Read{"1E+", 1}, Read{"-", 0},
                                           Read{"+.5", 0.5}, Read{"abc", 0}, Read{"2e3x", 2000},
                                           Read{"007", 7}, Read{"1E-400", 0},
                                           Read{"4.9E-324", 4.9406564584124654e-324}));

// Exponents around 9223372036854775807, the largest signed 64-bit integer, and far beyond it must
// still end as an overflow and not wrap round to a small exponent.
TEST(LeadingValue, FailsWithOverflowBeyondTheRange) {
    for (const char* text : {"1E400", "1.79769313486232E+308", "-1E309x", "1E99999999999999999999",
                             "5e000000000000000009223372036854775807", "1E+9223372036854775807",
                             "-12E9223372036854775806"}) {
        try {
            LeadingValue(text);
            ADD_FAILURE() << text << " read without failure";
        } catch (const EngineError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Overflow) << text;
        }
    }
}

class StrictValueAccepts : public ::testing::TestWithParam<Read> {};

TEST_P(StrictValueAccepts, ReadsTheWholeText) {
    EXPECT_EQ(StrictValue(GetParam().text), GetParam().value);
}

// An exponent far below the range gives zero, not an error. In 0.001E-9223372036854775808 the
// exponent is already the lowest signed 64-bit integer, and the zeros after the point lower it
// further.
INSTANTIATE_TEST_SUITE_P(Examples, StrictValueAccepts,
                         ::testing::Values(Read{"5.", 5}, Read{".5", 0.5}, Read{"007", 7},
                                           Read{"1E3", 1000}, Read{"-1E-05", -0.00001},
                                           Read{"+2", 2}, Read{"1e3", 1000},
                                           Read{"1E-99999999999", 0},
                                           Read{"0.001E-9223372036854775808", 0},
                                           Read{"-0.5E-9223372036854775807", -0.0}));

struct Refused {
    const char* text;
    ErrorKind kind;
};

void PrintTo(const Refused& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class StrictValueRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(StrictValueRefuses, FailsWithTheKind) {
    try {
        StrictValue(GetParam().text);
        ADD_FAILURE() << GetParam().text << " read without failure";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.kind(), GetParam().kind) << GetParam().text;
    }
}

// LeadingValue reads 1E as 1 and 5.. as 5; here the leftover characters refuse the whole text. A
// leading space, 0x10, inf and nan are forms std::strtod takes, so it cannot simply replace this
// reader. Well-formed numbers that are too large get Overflow, not InvalidNumber.
INSTANTIATE_TEST_SUITE_P(
    Examples, StrictValueRefuses,
    ::testing::Values(
        Refused{"", ErrorKind::InvalidNumber}, Refused{".", ErrorKind::InvalidNumber},
        Refused{"1E", ErrorKind::InvalidNumber}, Refused{"5..", ErrorKind::InvalidNumber},
        Refused{"1E5E", ErrorKind::InvalidNumber}, Refused{"1.2.3", ErrorKind::InvalidNumber},
        Refused{" 5", ErrorKind::InvalidNumber}, Refused{"5 ", ErrorKind::InvalidNumber},
        Refused{"1,5", ErrorKind::InvalidNumber}, Refused{"0x10", ErrorKind::InvalidNumber},
        Refused{"inf", ErrorKind::InvalidNumber}, Refused{"nan", ErrorKind::InvalidNumber},
        Refused{"1E400", ErrorKind::Overflow},
        Refused{"1.79769313486232E+308", ErrorKind::Overflow}));

}  // namespace
}  // namespace zentavo
