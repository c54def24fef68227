/*
 * Plays key sequences into the engine and checks what arithmetic leaves in the entry, on the stack
 * and among the messages. A table covers the four operations and their failures; three further
 * tests compare a level's stored value with its displayed text, which can differ.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zentavo::testing {
namespace {

class ArithmeticKeys : public KeyCaseTest {};

TEST_P(ArithmeticKeys, LeaveTheDisplay) {
    PlayAndCheck();
}

// Levels read from level 1 up, followed by the stack's depth. With an entry pending, level 1 is
// the left operand; otherwise level 2 is, so 2 ENTER 8 ENTER / gives 0.25. Failures leave entry
// and levels in place.
INSTANTIATE_TEST_SUITE_P(
    Keys, ArithmeticKeys,
    ::testing::Values(
        KeyCase{"EntrySubtract", "5 ENTER 3 -", "", "2||||||", 1, {}},
        KeyCase{"StackSubtract", "5 ENTER 3 ENTER -", "", "2||||||", 1, {}},
        KeyCase{"EntryDivide", "7 ENTER 2 /", "", "3.5||||||", 1, {}},
        KeyCase{"StackDivide", "2 ENTER 8 ENTER /", "", "0.25||||||", 1, {}},
        KeyCase{"EntryMultiply", "6 ENTER 7 *", "", "42||||||", 1, {}},
        KeyCase{"StackAdd", "1 ENTER 2 ENTER 3 ENTER +", "", "5|1|||||", 2, {}},
        KeyCase{"EntryDividesByZero", "5 ENTER 0 /", "0", "5||||||", 1, {kDivision}},
        KeyCase{"ZeroDividedByFive", "0 ENTER 5 ENTER /", "", "0||||||", 1, {}},
        KeyCase{"StackDividesByZero", "5 ENTER 0 ENTER /", "", "0|5|||||", 2, {kDivision}},
        KeyCase{"ZeroByZero", "0 ENTER 0 /", "0", "0||||||", 1, {kDivision}},
        KeyCase{
            "ProductOverflows", "1 EEX 3 0 8 ENTER 1 0 *", "10", "1E+308||||||", 1, {kOverflow}},
        KeyCase{"StackProductOverflows",
                "1 EEX 3 0 8 ENTER 1 EEX 3 0 8 ENTER *",
                "",
                "1E+308|1E+308|||||",
                2,
                {kOverflow}},
        KeyCase{"EntryOverflows", "5 ENTER 1 EEX 4 0 0 +", "1E400", "5||||||", 1, {kOverflow}},
        KeyCase{"BareExponentCountsAsOne", "5 ENTER 1 EEX +", "", "6||||||", 1, {}},
        KeyCase{"LeadingPartOfEntry", "5 ENTER 1 . 2 . 3 +", "", "6.2||||||", 1, {}},
        KeyCase{
            "UnderflowIsNoFailure", "1 ENTER 1 EEX 3 0 0 / 1 EEX 3 0 0 /", "", "0||||||", 1, {}},
        KeyCase{"OneValueNoEntry", "5 ENTER +", "", "5||||||", 1, {kTooFew}},
        KeyCase{"EntryWithoutLevel1", "5 +", "5", "||||||", 0, {kTooFew}},
        KeyCase{"NothingAtAll", "*", "", "||||||", 0, {kTooFew}},
        KeyCase{"NineValuesAdd",
                "1 ENTER 2 ENTER 3 ENTER 4 ENTER 5 ENTER 6 ENTER 7 ENTER 8 ENTER 9 ENTER +",
                "",
                "17|7|6|5|4|3|2",
                8,
                {}},
        KeyCase{"TwoValuesAddBlanksLevel2", "1 ENTER 2 ENTER +", "", "3||||||", 1, {}},
        KeyCase{"ArmedLayerStays", "SHIFTR 1 ENTER 2 +", "", "3||||||", 1, {}, Layer::Right}));

TEST_F(EngineTest, FailureReloadsLevel1FromItsLine) {
    Press("1 EEX 3 0 8 ENTER 1 ENTER 3 /");
    // The exact third is confirmed first, because the failure below replaces it with the 15 digits
    // on display. The second division overflows, since 1E308 / (1/3) is 3E308.
    ASSERT_EQ(engine.value(1), 1.0 / 3);
    Press("/");
    ASSERT_EQ(messages.shown, std::vector<Message>{kOverflow});
    EXPECT_EQ(Levels(engine), "0.333333333333333|1E+308|||||");
    EXPECT_EQ(engine.value(1), 0.333333333333333);
}

TEST_F(EngineTest, ReloadThatCannotReadTheLineKeepsTheValue) {
    // The largest double is displayed rounded up to 15 digits, which is too large to read back.
    Press("1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 7 EEX 3 0 8 ENTER 0 /");
    EXPECT_EQ(messages.shown, std::vector<Message>{kDivision});
    EXPECT_EQ(engine.display().stack(1), "1.79769313486232E+308");
    EXPECT_EQ(engine.value(1), std::numeric_limits<double>::max());
}

TEST_F(EngineTest, StackFormComputesWithStoredValues) {
    // Working from the displayed 0.333333333333333 would give 0.999999999999999 instead of 1.
    Press("1 ENTER 3 / 3 ENTER *");
    EXPECT_EQ(engine.display().stack(1), "1");
    EXPECT_EQ(engine.value(1), 1.0);
}

}  // namespace
}  // namespace zentavo::testing
