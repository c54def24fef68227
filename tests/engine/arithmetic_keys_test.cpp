#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zentavo::testing {
namespace {

struct ArithmeticCase {
    const char* name;
    const char* script;
    const char* entry;
    const char* levels;  // level lines 1 to 7, joined with "|"
    int count;
    std::vector<Message> messages;
};

void PrintTo(const ArithmeticCase& c, std::ostream* os) {
    *os << c.name << ": " << c.script;
}

class ArithmeticKeys : public EngineTest, public ::testing::WithParamInterface<ArithmeticCase> {};

TEST_P(ArithmeticKeys, LeaveTheDisplay) {
    const ArithmeticCase& c = GetParam();
    Press(c.script);
    EXPECT_EQ(engine.txtStack(0), c.entry);
    EXPECT_EQ(Levels(engine), c.levels);
    EXPECT_EQ(engine.StackCount(), c.count);
    EXPECT_EQ(messages.shown, c.messages);
}

const Message kTooFew = Shown("Error", "Too Few Arguments");
const Message kDivision = Shown("Error", "Division by zero");
const Message kOverflow = Shown("Error", "Overflow");

INSTANTIATE_TEST_SUITE_P(
    Keys, ArithmeticKeys,
    ::testing::Values(
        ArithmeticCase{"EntrySubtract", "5 ENTER 3 -", "", "2||||||", 1, {}},
        ArithmeticCase{"StackSubtract", "5 ENTER 3 ENTER -", "", "2||||||", 1, {}},
        ArithmeticCase{"EntryDivide", "7 ENTER 2 /", "", "3.5||||||", 1, {}},
        ArithmeticCase{"StackDivide", "2 ENTER 8 ENTER /", "", "0.25||||||", 1, {}},
        ArithmeticCase{"EntryMultiply", "6 ENTER 7 *", "", "42||||||", 1, {}},
        ArithmeticCase{"StackAdd", "1 ENTER 2 ENTER 3 ENTER +", "", "5|1|||||", 2, {}},
        ArithmeticCase{"EntryDividesByZero", "5 ENTER 0 /", "0", "5||||||", 1, {kDivision}},
        ArithmeticCase{"ZeroDividedByFive", "0 ENTER 5 ENTER /", "", "0||||||", 1, {}},
        ArithmeticCase{"StackDividesByZero", "5 ENTER 0 ENTER /", "", "0|5|||||", 2, {kDivision}},
        ArithmeticCase{"ZeroByZero", "0 ENTER 0 /", "0", "0||||||", 1, {kDivision}},
        ArithmeticCase{
            "ProductOverflows", "1 EEX 3 0 8 ENTER 1 0 *", "10", "1E+308||||||", 1, {kOverflow}},
        ArithmeticCase{"StackProductOverflows",
                       "1 EEX 3 0 8 ENTER 1 EEX 3 0 8 ENTER *",
                       "",
                       "1E+308|1E+308|||||",
                       2,
                       {kOverflow}},
        ArithmeticCase{
            "EntryOverflows", "5 ENTER 1 EEX 4 0 0 +", "1E400", "5||||||", 1, {kOverflow}},
        ArithmeticCase{"BareExponentCountsAsOne", "5 ENTER 1 EEX +", "", "6||||||", 1, {}},
        ArithmeticCase{"LeadingPartOfEntry", "5 ENTER 1 . 2 . 3 +", "", "6.2||||||", 1, {}},
        ArithmeticCase{
            "UnderflowIsNoFailure", "1 ENTER 1 EEX 3 0 0 / 1 EEX 3 0 0 /", "", "0||||||", 1, {}},
        ArithmeticCase{"OneValueNoEntry", "5 ENTER +", "", "5||||||", 1, {kTooFew}},
        ArithmeticCase{"EntryWithoutLevel1", "5 +", "5", "||||||", 0, {kTooFew}},
        ArithmeticCase{"NothingAtAll", "*", "", "||||||", 0, {kTooFew}},
        ArithmeticCase{"NineValuesAdd",
                       "1 ENTER 2 ENTER 3 ENTER 4 ENTER 5 ENTER 6 ENTER 7 ENTER 8 ENTER 9 ENTER +",
                       "",
                       "17|7|6|5|4|3|2",
                       8,
                       {}},
        ArithmeticCase{"TwoValuesAddBlanksLevel2", "1 ENTER 2 ENTER +", "", "3||||||", 1, {}},
        ArithmeticCase{"ArmedLayerStays", "SHIFTR 1 ENTER 2 +", "", "3||||||", 1, {}}));

TEST_F(EngineTest, ArithmeticLeavesArmedLayerArmed) {
    Press("SHIFTL 1 ENTER 2 ENTER +");
    EXPECT_TRUE(engine.ShiftLeft());
}

TEST_F(EngineTest, FailureReloadsLevel1FromItsLine) {
    Press("1 EEX 3 0 8 ENTER 1 ENTER 3 /");
    ASSERT_EQ(engine.StackValues(1), 1.0 / 3);
    Press("/");
    ASSERT_EQ(messages.shown, std::vector<Message>{kOverflow});
    EXPECT_EQ(Levels(engine), "0.333333333333333|1E+308|||||");
    EXPECT_EQ(engine.StackValues(1), 0.333333333333333);
}

TEST_F(EngineTest, ReloadThatCannotReadTheLineKeepsTheValue) {
    Press("1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 7 EEX 3 0 8 ENTER 0 /");
    EXPECT_EQ(messages.shown, std::vector<Message>{kDivision});
    EXPECT_EQ(engine.txtStack(1), "1.79769313486232E+308");
    EXPECT_EQ(engine.StackValues(1), std::numeric_limits<double>::max());
}

TEST_F(EngineTest, StackFormComputesWithStoredValues) {
    Press("1 ENTER 3 / 3 ENTER *");
    EXPECT_EQ(engine.txtStack(1), "1");
    EXPECT_EQ(engine.StackValues(1), 1.0);
}

}  // namespace
}  // namespace zentavo::testing
