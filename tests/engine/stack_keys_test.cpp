/*
 * Checks the keys that type, push, copy, swap, negate and drop, and the ones that must refuse.
 * Most of them act on the entry line while it holds text and on the stack otherwise. Entry text
 * may be unfinished or malformed while it is typed and is judged only when a key has to read it as
 * a number. Several tests tell the full double on the stack from its 15-digit text, because some
 * keys go through the text and lose digits. The last ones fill the stack to its limit of 32766
 * values.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zentavo::testing {
namespace {

class StackKeys : public KeyCaseTest {};

TEST_P(StackKeys, LeaveTheDisplay) {
    PlayAndCheck();
}

// Typing is not checked: 5 EEX EEX gives 5EE, and only a key that reads the text will refuse it.
// DROP deletes the last character while there is an entry and takes away level 1 after that. CHS
// rewrites the entry as a number, so 007 becomes -7 and 1E3 becomes -1000. SWP with an entry puts
// it beneath level 1: with 9 and 2 on the stack and 5 typed, the levels become 2, 5, 9 and the
// count grows by one.
INSTANTIATE_TEST_SUITE_P(
    Keys, StackKeys,
    ::testing::Values(
        KeyCase{"ExponentPush", "1 EEX 3 ENTER", "", "1000||||||", 1, {}},
        KeyCase{"ExponentOnEmpty", "EEX", "1E", "||||||", 0, {}},
        KeyCase{"ExponentTwiceOnEmpty", "EEX EEX", "1E", "||||||", 0, {}},
        KeyCase{"ExponentTwiceAfterDigit", "5 EEX EEX", "5EE", "||||||", 0, {}},
        KeyCase{"BackspaceExponent", "1 EEX DROP", "1", "||||||", 0, {}},
        KeyCase{"BackspaceLastCharacter", "5 DROP", "", "||||||", 0, {}},
        KeyCase{"LeadingZeros", "0 0 7 ENTER", "", "7||||||", 1, {}},
        KeyCase{"PointAnywhere", ". 5 . .", ".5..", "||||||", 0, {}},
        KeyCase{"Duplicate", "2 . 5 ENTER ENTER", "", "2.5|2.5|||||", 2, {}},
        KeyCase{"DuplicateNothing",
                "ENTER",
                "",
                "||||||",
                0,
                {Shown("DUP Error", "Too Few Arguments")}},
        KeyCase{"SwapLevels", "1 ENTER 2 ENTER SWP", "", "1|2|||||", 2, {}},
        KeyCase{"EntryUnderLevel1", "9 ENTER 2 ENTER 5 SWP", "", "2|5|9||||", 3, {}},
        KeyCase{"EntryUnderOnlyLevel", "2 ENTER 5 SWP", "", "2|5|||||", 2, {}},
        KeyCase{"SwapWithoutLevel1",
                "5 SWP",
                "5",
                "||||||",
                0,
                {Shown("Swap Error", "Too Few Arguments")}},
        KeyCase{"SwapOneLevel",
                "5 ENTER SWP",
                "",
                "5||||||",
                1,
                {Shown("Swap Error", "Too Few Arguments")}},
        KeyCase{"NegateEntry", "5 . CHS", "-5", "||||||", 0, {}},
        KeyCase{"NegateEntryFormats", "0 0 7 CHS", "-7", "||||||", 0, {}},
        KeyCase{"NegateExponentEntry", "1 EEX 3 CHS", "-1000", "||||||", 0, {}},
        KeyCase{"NegateTwice", "2 CHS CHS", "2", "||||||", 0, {}},
        KeyCase{"NegateLevel1", "2 . 5 ENTER CHS", "", "-2.5||||||", 1, {}},
        KeyCase{"NegateNothing", "CHS", "", "||||||", 0, {Shown("NEG Error", "Too Few Arguments")}},
        KeyCase{"DropLast", "1 ENTER DROP", "", "||||||", 0, {}},
        KeyCase{"DropNothing", "DROP", "", "||||||", 0, {Shown("Drop Error", "Too Few Arguments")}},
        KeyCase{"DropRevealsLevel8",
                "1 ENTER 2 ENTER 3 ENTER 4 ENTER 5 ENTER 6 ENTER 7 ENTER 8 ENTER DROP",
                "",
                "7|6|5|4|3|2|1",
                7,
                {}},
        KeyCase{"PiOnEmpty", "PI", "3.14159265358979", "||||||", 0, {}},
        KeyCase{"PiPushesEntry", "2 PI", "3.14159265358979", "2||||||", 1, {}},
        KeyCase{"PiTimesTwo", "2 PI *", "", "6.28318530717958||||||", 1, {}},
        KeyCase{"ArmedLayerSurvivesEntry", "SHIFTL 5 ENTER", "", "5||||||", 1, {}, Layer::Left}));

TEST_F(EngineTest, SwapReadsLevel1BackFromItsText) {
    Press("1 ENTER 3 / 2 ENTER SWP");
    EXPECT_EQ(Levels(engine), "0.333333333333333|2|||||");
    Press("SWP");
    EXPECT_EQ(Levels(engine), "2|0.333333333333333|||||");
    // SWP moves level 1 down by reading its displayed text, so once a third has been in level 1
    // for a swap, it is cut to 15 digits. Back in level 1 and multiplied by 3 it gives
    // 0.999999999999999.
    EXPECT_EQ(engine.value(2), 0.333333333333333);
    Press("SWP 3 *");
    EXPECT_EQ(engine.display().stack(1), "0.999999999999999");
}

// Here the third is in level 2 when SWP is pressed and comes up with all its digits, so three
// times it shows as 1.
TEST_F(EngineTest, SwapKeepsFullValueOfLevel2) {
    Press("1 ENTER 3 / 2 ENTER SWP 3 *");
    EXPECT_EQ(engine.display().stack(1), "1");
}

TEST_F(EngineTest, DuplicateCopiesTheFullValue) {
    Press("1 ENTER 3 / ENTER");
    // An exact comparison: a copy made from the displayed text would be 0.333333333333333, which
    // is another double.
    EXPECT_EQ(engine.value(2), 1.0 / 3);
}

TEST_F(EngineTest, NegatedLevel1KeepsItsFullValue) {
    Press("1 ENTER 3 / CHS");
    EXPECT_EQ(engine.display().stack(1), "-0.333333333333333");
    // The text above is rounded to 15 digits, but the number behind it must be the exact negative
    // of the stored one.
    EXPECT_EQ(engine.value(1), -1.0 / 3);
}

TEST_F(EngineTest, EntryLineKeepsOneHundredCharacters) {
    // The hundredth digit comes from i = 99 and is a 9, the next would be a 0. That the line still
    // ends in 9 shows that the 101st was turned away and did not replace the last one.
    for (int i = 0; i < 101; ++i) {
        engine.run({Op::Digit, i % 10});
    }
    EXPECT_EQ(engine.display().stack(0).size(), 100u);
    Press("EEX .");
    EXPECT_EQ(engine.display().stack(0).size(), 100u);
    EXPECT_EQ(engine.display().stack(0).back(), '9');
}

// A key that cannot read the entry text, or meets the stack limit, leaves everything
// as it was; only an overflow is reported.
struct RefusedKey {
    const char* setup;
    const char* key;
    std::vector<Message> messages;
};

void PrintTo(const RefusedKey& c, std::ostream* os) {
    *os << c.setup << " then " << c.key;
}

class RefusedKeys : public EngineTest, public ::testing::WithParamInterface<RefusedKey> {};

TEST_P(RefusedKeys, ChangeNothing) {
    // The 4 gives each key a value to work with. Without it SWP would fail for too few arguments
    // before the entry text was ever read.
    Press(std::string("4 ENTER ") + GetParam().setup);
    const EngineState before = Capture(engine);
    // Only the messages added by the key under test are compared, so the position is taken after
    // the setup.
    const std::size_t messagesBefore = messages.shown.size();
    Press(GetParam().key);
    EXPECT_EQ(Capture(engine), before);
    EXPECT_EQ(std::vector<Message>(messages.shown.begin() + static_cast<long>(messagesBefore),
                                   messages.shown.end()),
              GetParam().messages);
}

// Text that is no number, such as 1E or 5.., is refused in silence; a proper number beyond the
// range reports an overflow. The exponent 9223372036854775807 is the largest signed 64-bit integer
// and must count as too large instead of wrapping round. The largest double,
// 1.7976931348623157E+308, can be pushed, but its 15-digit text is 1.79769313486232E+308. That
// lies above the range, so keys that read level 1 back from its text have to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedKeys,
    ::testing::Values(
        RefusedKey{"1 EEX", "ENTER", {}}, RefusedKey{"1 EEX", "SWP", {}},
        RefusedKey{"1 EEX", "PI", {}}, RefusedKey{"1 EEX", "CHS", {}}, RefusedKey{".", "ENTER", {}},
        RefusedKey{"5 . .", "SWP", {}}, RefusedKey{"1 EEX 5 EEX", "PI", {}},
        RefusedKey{"1 . 2 . 3", "CHS", {}}, RefusedKey{"1 EEX 4 0 0", "ENTER", {kOverflow}},
        RefusedKey{"1 EEX 4 0 0", "SWP", {kOverflow}}, RefusedKey{"1 EEX 4 0 0", "PI", {kOverflow}},
        RefusedKey{"1 EEX 4 0 0", "CHS", {kOverflow}}, RefusedKey{"1 EEX 4 0 0", "+", {kOverflow}},
        RefusedKey{"5 EEX 9 2 2 3 3 7 2 0 3 6 8 5 4 7 7 5 8 0 7", "ENTER", {kOverflow}},
        // The largest double shows as a text beyond the range.
        RefusedKey{"1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 7 EEX 3 0 8 ENTER", "SWP", {kOverflow}},
        RefusedKey{"1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 7 EEX 3 0 8 ENTER", "CHS", {kOverflow}}));

class StackLimit : public EngineTest {
  protected:
    void SetUp() override {
        Press("1 ENTER");
        // With the entry line empty, each Enter copies level 1 and adds one value. The number must
        // match the engine's own limit, since the loop ends only when the count gets there.
        while (engine.stackCount() < 32766) {
            engine.run({Op::Enter});
        }
        // Shows that the last allowed value went in without a complaint, so an overflow seen later
        // comes from the key under test.
        ASSERT_TRUE(messages.shown.empty());
    }
};

class StackLimitRefuses
    : public StackLimit,
      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(StackLimitRefuses, OneMoreValue) {
    Press(GetParam().first);
    const EngineState before = Capture(engine);
    Press(GetParam().second);
    EXPECT_EQ(Capture(engine), before);
    EXPECT_EQ(messages.shown, std::vector<Message>{kOverflow});
}

// Each pair needs one more place: ENTER copies level 1 or pushes the 5, SWP puts the 5 beneath
// level 1, and PI pushes the 5 before it writes its own digits. The 5 must then still be in the
// entry line.
INSTANTIATE_TEST_SUITE_P(Keys, StackLimitRefuses,
                         ::testing::Values(std::pair{"", "ENTER"}, std::pair{"5", "ENTER"},
                                           std::pair{"5", "SWP"}, std::pair{"5", "PI"}));

// The limit is not a lasting state: DROP frees one place, and ENTER fills it again without a
// message.
TEST_F(StackLimit, DropsAndTakesValuesAgain) {
    Press("DROP ENTER");
    EXPECT_EQ(engine.stackCount(), 32766);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace zentavo::testing
