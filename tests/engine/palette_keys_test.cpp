/*
 * Plays scripts of keys on the calculator engine and checks what the inverse hyperbolic, bitwise,
 * counting, factorial, rounding and random number keys leave behind. Each table row gives a
 * script, then the expected entry line, the stack levels joined by bars, the stack count, the
 * messages and, in some rows, the armed layer. Failures come in two kinds: arguments outside the
 * domain pass without a message, while missing arguments and overflows are reported, and both keep
 * the operands. The later tests compare whole doubles, because the display shows no more than 15
 * digits. The RAND tests seed the engine first, so that their draws can be repeated.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zentavo::testing {
namespace {

// Base is the state with no shift layer armed. A row that presses a shift and ends in kNone
// therefore checks that the function key disarmed it, as SHIFTL 1 AHCOS does, and SHIFTL AHSIN on
// an empty stack too.
constexpr Layer kNone = Layer::Base;

class PaletteKeys : public KeyCaseTest {};

// A key takes its argument from the entry line if that holds text, otherwise from level 1. This is
// why many functions have one row with ENTER before the key and one without: 1 AHSIN and 1 CHS
// ENTER AHSIN both end with an empty entry line and one value.
TEST_P(PaletteKeys, LeaveTheDisplayAndLayer) {
    PlayAndCheck();
}

// The palette's keys go by their captions. An argument outside a function's domain fails in
// silence, as the function keys' do: everything stays as it was, the layer armed included.
INSTANTIATE_TEST_SUITE_P(
    InverseHyperbolic, PaletteKeys,
    ::testing::Values(
        KeyCase{"AhsinOfEntry", "1 AHSIN", "", "0.881373587019543||||||", 1, {}, kNone},
        KeyCase{"AhsinOfLevel1", "1 CHS ENTER AHSIN", "", "-0.881373587019543||||||", 1, {}},
        KeyCase{"AhsinIgnoresDegrees", "DEGRAD 1 AHSIN", "", "0.881373587019543||||||", 1, {}},
        KeyCase{"AhcosOf1", "1 AHCOS", "", "0||||||", 1, {}},
        KeyCase{"AhcosOfLevel1", "2 ENTER AHCOS", "", "1.31695789692482||||||", 1, {}},
        KeyCase{"AhcosBelow1IsSilent", "SHIFTL 0 . 5 AHCOS", "0.5", "||||||", 0, {}, Layer::Left},
        KeyCase{"AhcosBelow1OfLevel", "0 ENTER SHIFTR AHCOS", "", "0||||||", 1, {}, Layer::Right},
        KeyCase{"AhtanOfHalf", "0 . 5 AHTAN", "", "0.549306144334055||||||", 1, {}},
        KeyCase{"AhtanOf1IsSilent", "1 AHTAN", "1", "||||||", 0, {}},
        KeyCase{"AhtanOfMinus1IsSilent", "1 CHS ENTER AHTAN", "", "-1||||||", 1, {}},
        KeyCase{"SuccessDisarms", "SHIFTL 1 AHCOS", "", "0||||||", 1, {}, kNone},
        KeyCase{"NothingToWorkOn", "SHIFTL AHSIN", "", "||||||", 0, {kTooFew}, kNone}));

// The first operand lies on the stack and the second in the entry line or level 1. With 12 (1100)
// and 10 (1010), AND gives 1000 = 8, OR 1110 = 14 and XOR 0110 = 6. NAND and NOR invert those in
// two's complement, where NOT x is -x - 1, so 8 becomes -9 and 14 becomes -15. Operands must be
// whole and below 2^53 = 9007199254740992 in magnitude; 2^53 itself stays in the entry line
// without a message, because from there on a double no longer tells neighbouring whole numbers
// apart.
INSTANTIATE_TEST_SUITE_P(
    Bitwise, PaletteKeys,
    ::testing::Values(KeyCase{"AndWithEntry", "1 2 ENTER 1 0 AND", "", "8||||||", 1, {}},
                      KeyCase{
                          "AndOfLevels", "7 ENTER 1 2 ENTER 1 0 ENTER AND", "", "8|7|||||", 2, {}},
                      KeyCase{"Or", "1 2 ENTER 1 0 OR", "", "14||||||", 1, {}},
                      KeyCase{"Nand", "1 2 ENTER 1 0 NAND", "", "-9||||||", 1, {}},
                      KeyCase{"Nor", "1 2 ENTER 1 0 ENTER NOR", "", "-15||||||", 1, {}},
                      KeyCase{"Xor", "1 2 ENTER 1 0 XOR", "", "6||||||", 1, {}},
                      KeyCase{"NotOfZero", "0 NOT", "", "-1||||||", 1, {}},
                      KeyCase{"NotOfNegative", "5 CHS ENTER NOT", "", "4||||||", 1, {}},
                      KeyCase{"TwosComplement", "1 CHS ENTER 2 5 5 AND", "", "255||||||", 1, {}},
                      KeyCase{"LargestMagnitude",
                              "9 0 0 7 1 9 9 2 5 4 7 4 0 9 9 1 CHS NOT",
                              "",
                              "9.00719925474099E+15||||||",
                              1,
                              {}},
                      KeyCase{"TwoTo53IsSilent",
                              "9 0 0 7 1 9 9 2 5 4 7 4 0 9 9 2 NOT",
                              "9007199254740992",
                              "||||||",
                              0,
                              {}},
                      KeyCase{"FractionIsSilent", "2 ENTER 0 . 5 AND", "0.5", "2||||||", 1, {}},
                      KeyCase{"FractionInLevel2IsSilent",
                              "2 . 5 ENTER 1 ENTER SHIFTL XOR",
                              "",
                              "1|2.5|||||",
                              2,
                              {},
                              Layer::Left},
                      KeyCase{"AndWithoutLevel1", "5 AND", "5", "||||||", 0, {kTooFew}},
                      KeyCase{"OrWithoutLevel2", "5 ENTER OR", "", "5||||||", 1, {kTooFew}}));

// The deeper operand is n, the other k: 5 and 2 give COMB 10 and PERM 5 * 4 = 20. A k above n, a
// negative or a fraction is refused in silence, an overflow with a message. C(1029, 514) is about
// 1.43E+308 and still fits; C(1030, 515) is exactly twice that, beyond the largest double of about
// 1.80E+308. The rows with n = 1E+300 also need an answer that does not count up to n, since
// choosing all of them would never finish that way.
INSTANTIATE_TEST_SUITE_P(
    Counting, PaletteKeys,
    ::testing::Values(
        KeyCase{"Comb", "5 ENTER 2 COMB", "", "10||||||", 1, {}},
        KeyCase{"PermOfLevels", "5 ENTER 2 ENTER PERM", "", "20||||||", 1, {}},
        KeyCase{"CombOfNone", "5 ENTER 0 COMB", "", "1||||||", 1, {}},
        KeyCase{"CombOfAll", "5 ENTER 5 COMB", "", "1||||||", 1, {}},
        KeyCase{"PermOfZero", "0 ENTER 0 PERM", "", "1||||||", 1, {}},
        KeyCase{"HugeNOnce", "1 EEX 3 0 0 ENTER 1 COMB", "", "1E+300||||||", 1, {}},
        KeyCase{"HugeNAll", "1 EEX 3 0 0 ENTER ENTER COMB", "", "1||||||", 1, {}},
        KeyCase{"MoreThanThereAreIsSilent", "2 ENTER 5 COMB", "5", "2||||||", 1, {}},
        KeyCase{"NegativeIsSilent", "5 ENTER 1 CHS PERM", "-1", "5||||||", 1, {}},
        KeyCase{"FractionIsSilent", "5 . 5 ENTER 2 COMB", "2", "5.5||||||", 1, {}},
        KeyCase{"LargestComb", "1 0 2 9 ENTER 5 1 4 COMB", "", "1.4298206864989E+308||||||", 1, {}},
        KeyCase{"CombOverflows", "1 0 3 0 ENTER 5 1 5 COMB", "515", "1030||||||", 1, {kOverflow}},
        KeyCase{"PermOverflowOfLevels",
                "7 ENTER 2 0 0 ENTER 1 7 1 ENTER PERM",
                "",
                "171|200|7||||",
                3,
                {kOverflow}},
        KeyCase{"CombWithoutLevel2", "5 ENTER COMB", "", "5||||||", 1, {kTooFew}}));

// For a fraction, ! gives gamma(x + 1): 0.5 gives gamma(1.5) = 0.886..., half the root of pi, and
// -0.5 gives gamma(0.5) = 1.772..., the root itself. Gamma has poles at zero and the negative
// whole numbers, so -1 has no result and is refused in silence, while 171 and 171.5 lie past the
// range and report an overflow. RDZ cuts towards zero, so -2.7 becomes -2 and not -3. 1E+308 must
// pass unchanged, which rules out a detour through a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    FactorialAndRounding, PaletteKeys,
    ::testing::Values(
        KeyCase{"FactorialOfEntry", "5 !", "", "120||||||", 1, {}},
        KeyCase{"FactorialOfLevel1", "5 ENTER !", "", "120||||||", 1, {}},
        KeyCase{"FactorialOfZero", "0 !", "", "1||||||", 1, {}},
        KeyCase{"FactorialOf170", "1 7 0 !", "", "7.257415615308E+306||||||", 1, {}},
        KeyCase{"FactorialOf171Overflows", "1 7 1 !", "171", "||||||", 0, {kOverflow}},
        KeyCase{"GammaOfHalf", "0 . 5 !", "", "0.886226925452758||||||", 1, {}},
        KeyCase{"GammaOfMinusHalf", "0 . 5 CHS !", "", "1.77245385090552||||||", 1, {}},
        KeyCase{"GammaOverflows", "1 7 1 . 5 ENTER !", "", "171.5||||||", 1, {kOverflow}},
        KeyCase{"NegativeWholeIsSilent", "1 CHS !", "-1", "||||||", 0, {}},
        KeyCase{"RdzOfPositive", "2 . 7 RDZ", "", "2||||||", 1, {}},
        KeyCase{"RdzOfNegative", "2 . 7 CHS ENTER RDZ", "", "-2||||||", 1, {}},
        KeyCase{"RdzOfMinusHalfIsZero", "0 . 5 CHS RDZ", "", "0||||||", 1, {}},
        KeyCase{"RdzOfLargest", "1 EEX 3 0 8 RDZ", "", "1E+308||||||", 1, {}}));

// Exact while the result is a whole number a double holds; beyond, the nearest double to the
// exact result, which a product of doubles or the gamma function misses.
TEST_F(EngineTest, CountsAreExactOrTheNearestDouble) {
    Press("5 0 ENTER 2 5 COMB");
    // EXPECT_EQ is meant here: EXPECT_DOUBLE_EQ would let a result through that is up to four
    // steps off, and the nearest double is the very thing under test.
    EXPECT_EQ(engine.value(1), 126410606437752.0);
    Press("6 0 ENTER 3 0 COMB");
    // This lies above 2^53, where neighbouring doubles are 16 apart, but it is a multiple of 16
    // and so still exact.
    EXPECT_EQ(engine.value(1), 118264581564861424.0);
    Press("1 0 0 0 ENTER 5 0 0 COMB");
    EXPECT_EQ(engine.value(1), 2.7028824094543655e+299);
    Press("1 0 0 ENTER 5 0 PERM");
    EXPECT_EQ(engine.value(1), 3.068518756254966e+93);
    // 23! is the first factorial that a double cannot hold exactly, so from here on only the
    // nearest double can be asked for.
    Press("2 3 !");
    EXPECT_EQ(engine.value(1), 2.585201673888498e+22);
    Press("1 7 0 !");
    EXPECT_EQ(engine.value(1), 7.257415615307999e+306);
}

TEST_F(EngineTest, RdzLeavesNoNegativeZero) {
    Press("0 . 5 CHS RDZ");
    EXPECT_EQ(engine.valueElements().at(1), 0.0);
    // -0.0 == 0.0 holds, so the comparison above passes for either sign; only the sign bit shows
    // that cutting -0.5 towards zero left no minus behind.
    EXPECT_FALSE(std::signbit(engine.valueElements().at(1)));
}

// RAND writes a number from [0, 1) into the entry line in place of what it held, as a
// constant does, and disarms like every function key.
TEST_F(EngineTest, RandFillsTheEntryLine) {
    engine.seedRandom(7);
    Press("3 ENTER 4 SHIFTL RAND");
    const std::string drawn = engine.display().stack(0);
    EXPECT_NE(drawn, "4");
    // The 4 is gone from the entry line and was not pushed, so 3 is still the only value on the
    // stack.
    EXPECT_EQ(Levels(engine), "3||||||");
    EXPECT_EQ(engine.armedLayer(), Layer::Base);
    // The range is checked on the number that ENTER reads from the drawn text. Level 1 must then
    // show that same text again, so the draw loses nothing on its way to the stack.
    Press("ENTER");
    EXPECT_GE(engine.value(1), 0.0);
    EXPECT_LT(engine.value(1), 1.0);
    EXPECT_EQ(engine.display().stack(1), drawn);
}

// Each call builds an engine of its own, so no generator state passes from one seed to the next.
// The recorders are declared before the engine that is given them and are therefore destroyed
// after it.
std::string Draws(std::uint64_t seed) {
    RecordedMessages messages;
    MemorySettings settings;
    CalcEngine engine(messages, settings);
    engine.seedRandom(seed);
    std::string drawn;
    for (int i = 0; i < 5; ++i) {
        engine.run(ScriptCommands("RAND").at(0));
        drawn += engine.display().stack(0) + " ";
    }
    return drawn;
}

TEST(RandomNumbers, TheSeedDecidesTheDraws) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

// Redo gives back the number drawn, not a new one; a RAND after the Undo draws afresh.
TEST_F(EngineTest, RedoOfRandGivesTheSameNumber) {
    engine.seedRandom(11);
    Press("RAND");
    const std::string drawn = engine.display().stack(0);
    Press("UNDO");
    EXPECT_EQ(engine.display().stack(0), "");
    Press("REDO");
    EXPECT_EQ(engine.display().stack(0), drawn);
    // Undo takes back the entry line but does not rewind the generator. If it did, this RAND would
    // draw the first number once more.
    Press("UNDO RAND");
    EXPECT_NE(engine.display().stack(0), drawn);
}

}  // namespace
}  // namespace zentavo::testing
