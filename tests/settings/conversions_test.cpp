/*
 * Checks the conversions between stored text and values with tables of cases. AsBoolean,
 * AsWholeNumber and AsSingle each give a value or, for text they refuse, an empty optional, so a
 * caller can tell a stored zero or False from nonsense. The last tests go the other way:
 * SingleText, BooleanText and CheckStateText write texts that the readers must take back.
 */
#include "conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace zentavo::settings {
namespace {

// One row of a table; an empty expected means that the text must be refused.
template <typename Result>
struct Conversion {
    std::string text;
    std::optional<Result> expected;
};

// The quotes make blanks and empty texts visible in a failure message.
template <typename Result>
void PrintTo(const Conversion<Result>& conversion, std::ostream* out) {
    *out << '"' << conversion.text << '"';
}

using BooleanCase = Conversion<bool>;
class AsBooleanTest : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(AsBooleanTest, ConvertsOrRefuses) {
    // Optionals are compared, so a refusal is not equal to false: "0" must give false and "" must
    // give nothing.
    EXPECT_EQ(AsBoolean(GetParam().text), GetParam().expected);
}

// A comma or a point may mark the decimals, but just one of them and once. Blanks and tabs around
// the text are dropped, a line end is not. Numbers outside the range of a double are refused:
// 1e-300 is true, but 1e-400 is not taken for zero.
INSTANTIATE_TEST_SUITE_P(
    Table, AsBooleanTest,
    ::testing::Values(
        // The words, in any letter case, blanks around them ignored.
        BooleanCase{"True", true}, BooleanCase{"False", false}, BooleanCase{"true", true},
        BooleanCase{"FALSE", false}, BooleanCase{"tRuE", true}, BooleanCase{" True ", true},
        BooleanCase{"\tFalse\t", false},
        // Numbers: true when not zero.
        BooleanCase{"1", true}, BooleanCase{"0", false}, BooleanCase{"-1", true},
        BooleanCase{"+1", true}, BooleanCase{"-0", false}, BooleanCase{"0.0", false},
        BooleanCase{"0,5", true}, BooleanCase{".5", true}, BooleanCase{"2.", true},
        BooleanCase{"1e3", true}, BooleanCase{"0E9", false}, BooleanCase{" 0 ", false},
        BooleanCase{"1e-300", true},
        // Nothing else.
        BooleanCase{"", std::nullopt}, BooleanCase{"   ", std::nullopt},
        BooleanCase{"Yes", std::nullopt}, BooleanCase{"T", std::nullopt},
        BooleanCase{"Tru", std::nullopt}, BooleanCase{"Truex", std::nullopt},
        BooleanCase{"True False", std::nullopt}, BooleanCase{"T rue", std::nullopt},
        BooleanCase{"\"True\"", std::nullopt}, BooleanCase{"True\n", std::nullopt},
        BooleanCase{"1x", std::nullopt}, BooleanCase{"0x1", std::nullopt},
        BooleanCase{"1 0", std::nullopt}, BooleanCase{"--1", std::nullopt},
        BooleanCase{"+-1", std::nullopt}, BooleanCase{"- 1", std::nullopt},
        BooleanCase{".", std::nullopt}, BooleanCase{"e5", std::nullopt},
        BooleanCase{"1e", std::nullopt}, BooleanCase{"1,5.0", std::nullopt},
        BooleanCase{"1.000,5", std::nullopt}, BooleanCase{"inf", std::nullopt},
        BooleanCase{"nan", std::nullopt}, BooleanCase{"1e400", std::nullopt},
        BooleanCase{"1e-400", std::nullopt}));

using WholeCase = Conversion<std::int16_t>;
class AsWholeNumberTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(AsWholeNumberTest, ConvertsOrRefuses) {
    EXPECT_EQ(AsWholeNumber(GetParam().text), GetParam().expected);
}

// The range applies after rounding. 32767.5 is a tie that goes to the even 32768 and is refused,
// while -32768.5 goes to the even -32768 and fits; -32768.51 becomes -32769 and is refused. Unlike
// AsBoolean, this conversion refuses the words True and False.
INSTANTIATE_TEST_SUITE_P(
    Table, AsWholeNumberTest,
    ::testing::Values(WholeCase{"0", 0}, WholeCase{"1", 1}, WholeCase{"-1", -1}, WholeCase{"+7", 7},
                      WholeCase{" 42\t", 42}, WholeCase{"32767", 32767},
                      WholeCase{"-32768", -32768}, WholeCase{"1e3", 1000}, WholeCase{"-0", 0},
                      // Rounded to the nearest, a tie to the even neighbour.
                      WholeCase{"2.4", 2}, WholeCase{"2.6", 3}, WholeCase{"2.5", 2},
                      WholeCase{"3.5", 4}, WholeCase{"-2.5", -2}, WholeCase{"-3.5", -4},
                      WholeCase{"0.5", 0}, WholeCase{"1,5", 2}, WholeCase{"-0.4", 0},
                      WholeCase{"32767.49", 32767}, WholeCase{"-32768.5", -32768},
                      // Out of range once rounded.
                      WholeCase{"32767.5", std::nullopt}, WholeCase{"32768", std::nullopt},
                      WholeCase{"-32768.51", std::nullopt}, WholeCase{"-32769", std::nullopt},
                      WholeCase{"1e5", std::nullopt}, WholeCase{"1e400", std::nullopt},
                      // Not numbers.
                      WholeCase{"", std::nullopt}, WholeCase{"True", std::nullopt},
                      WholeCase{"False", std::nullopt}, WholeCase{"abc", std::nullopt},
                      WholeCase{"1 2", std::nullopt}, WholeCase{"0x10", std::nullopt},
                      WholeCase{"12abc", std::nullopt}, WholeCase{"inf", std::nullopt}));

using SingleCase = Conversion<float>;
class AsSingleTest : public ::testing::TestWithParam<SingleCase> {};

TEST_P(AsSingleTest, ConvertsOrRefuses) {
    // The comparison is exact, so a result one float away fails. The tie in the table lies at
    // 1.000000178813934326..., just above the text 1.0000001788139343, so the float below the tie,
    // 1 + 2^-23, is the right one.
    EXPECT_EQ(AsSingle(GetParam().text), GetParam().expected);
}

// 1.5e-45 is nearest to the smallest denormal and accepted, while 1e-46 would round to zero and is
// refused, as is 1e39 above the largest float. The text with a NUL needs its length of 4, or the
// string would end at the NUL; its literal is split so that \0 and 5 are not read as one octal
// escape.
INSTANTIATE_TEST_SUITE_P(
    Table, AsSingleTest,
    ::testing::Values(SingleCase{"0", 0.0f}, SingleCase{"0.25", 0.25f}, SingleCase{"0,25", 0.25f},
                      SingleCase{"-16", -16.0f}, SingleCase{"+3", 3.0f}, SingleCase{" 1.5 ", 1.5f},
                      SingleCase{".5", 0.5f}, SingleCase{",5", 0.5f}, SingleCase{"5.", 5.0f},
                      SingleCase{"0.3333333", 0.3333333f}, SingleCase{"1e-05", 1e-05f},
                      SingleCase{"1.234568e+07", 1.234568e+07f},
                      SingleCase{"1.234568E+07", 1.234568e+07f}, SingleCase{"1,5E2", 150.0f},
                      SingleCase{"3.4028235e38", 3.4028235e38f},
                      SingleCase{"1.5e-45", std::numeric_limits<float>::denorm_min()},
                      // The nearest single, not the nearest double rounded again to a single (which
                      // would meet a tie here and go up to 1 + 2^-22).
                      SingleCase{"0.1", 0.1f},
                      SingleCase{"1.0000001788139343", 1.00000011920928955078125f},
                      // Refused.
                      SingleCase{"", std::nullopt}, SingleCase{" ", std::nullopt},
                      SingleCase{"abc", std::nullopt}, SingleCase{"True", std::nullopt},
                      SingleCase{"1.2.3", std::nullopt}, SingleCase{"1,2,3", std::nullopt},
                      SingleCase{"0,25.5", std::nullopt}, SingleCase{"1 000", std::nullopt},
                      SingleCase{"1e39", std::nullopt}, SingleCase{"1e-46", std::nullopt},
                      SingleCase{"inf", std::nullopt}, SingleCase{"-inf", std::nullopt},
                      SingleCase{"nan", std::nullopt}, SingleCase{"0x1p3", std::nullopt},
                      SingleCase{"1 e5", std::nullopt}, SingleCase{"- 1", std::nullopt},
                      SingleCase{"0.25;", std::nullopt},
                      SingleCase{std::string("0.\0"
                                             "5",
                                             4),
                                 std::nullopt}));

struct SingleTextCase {
    float value;
    std::string text;
};

void PrintTo(const SingleTextCase& textCase, std::ostream* out) {
    *out << textCase.text;
}

class SingleTextTest : public ::testing::TestWithParam<SingleTextCase> {};

TEST_P(SingleTextTest, WritesAtMostSevenDigitsWithAPointAndReadsBack) {
    EXPECT_EQ(SingleText(GetParam().value), GetParam().text);
    const auto back = AsSingle(GetParam().text);
    ASSERT_TRUE(back);
    // Rounding to seven digits moves a value by at most 5e-7 of its size. 12345678 comes back as
    // 12345680, off by 2 where about 6 is allowed. For 0 the tolerance is 0, so it must come back
    // exactly.
    EXPECT_NEAR(*back, GetParam().value, std::abs(GetParam().value) * 5e-7f);
}

// Trailing zeros are dropped. Eight digits before the point switch to an exponent, seven do not;
// on the small side 1e-05 has one and -0.0001234567 does not.
INSTANTIATE_TEST_SUITE_P(
    Table, SingleTextTest,
    ::testing::Values(SingleTextCase{0.0f, "0"}, SingleTextCase{0.25f, "0.25"},
                      SingleTextCase{1.0f / 3.0f, "0.3333333"},
                      SingleTextCase{2.0f / 3.0f, "0.6666667"}, SingleTextCase{-16.0f, "-16"},
                      SingleTextCase{100.0f, "100"}, SingleTextCase{1234567.0f, "1234567"},
                      SingleTextCase{12345678.0f, "1.234568e+07"},
                      SingleTextCase{123456.7f, "123456.7"}, SingleTextCase{1e-05f, "1e-05"},
                      SingleTextCase{2.5e-07f, "2.5e-07"}, SingleTextCase{0.1f, "0.1"},
                      SingleTextCase{-0.0001234567f, "-0.0001234567"}));

TEST(WriterTexts, BooleansAndCheckStates) {
    EXPECT_EQ(BooleanText(true), "True");
    EXPECT_EQ(BooleanText(false), "False");
    EXPECT_EQ(CheckStateText(true), "1");
    EXPECT_EQ(CheckStateText(false), "0");
    // The check state texts 1 and 0 must be readable both as a Boolean and as a whole number,
    // whereas True and False are read back as Booleans only.
    for (const bool value : {true, false}) {
        EXPECT_EQ(AsBoolean(BooleanText(value)), value);
        EXPECT_EQ(AsBoolean(CheckStateText(value)), value);
        EXPECT_EQ(AsWholeNumber(CheckStateText(value)), value ? 1 : 0);
    }
}

}  // namespace
}  // namespace zentavo::settings
