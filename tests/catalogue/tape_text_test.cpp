// The tape's lines as they read: the keys of each step as the user pressed them, grouped with
// the key that took them, and level 1 after them; the lines taken back, split and joined
// again as undo and redo go.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "tape_text.h"

namespace zentavo::testing {
namespace {

// The tape as the key player prints it: "~" before a line taken back, keys, a tab, level 1.
std::vector<std::string> Printed(const CalcEngine& engine) {
    const Tape tape = engine.tape();
    std::vector<std::string> lines;
    for (const TapeLine& line : tape.lines()) {
        const TapeText text = catalogue::TextOf(tape, line);
        lines.push_back((line.standing ? "" : "~") + text.keys + "\t" + text.level1);
    }
    return lines;
}

struct TapeCase {
    const char* name;
    const char* script;
    std::vector<std::string> lines;
};

void PrintTo(const TapeCase& c, std::ostream* os) {
    *os << c.name << ": " << c.script;
}

class TapeLines : public EngineTest, public ::testing::WithParamInterface<TapeCase> {};

TEST_P(TapeLines, ReadAsTheKeysWerePressed) {
    Load();
    Press(GetParam().script);
    EXPECT_EQ(Printed(engine), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, TapeLines,
    ::testing::Values(
        TapeCase{"Nothing", "", {}},
        TapeCase{"DigitsWithTheKeyThatTookThem", "1 2 ENTER 3 +", {"12 ENTER\t12", "3 +\t15"}},
        TapeCase{"DigitsStillTyped", "1 2 ENTER 3", {"12 ENTER\t12", "3\t"}},
        TapeCase{"ARefusedKeyHasNoLine", "SWP 4 ENTER", {"4 ENTER\t4"}},
        TapeCase{"AMessageOnlyKeyHasNoLine", "+ DROP", {}},
        TapeCase{"AFailureThatChangedNothing", "5 ENTER 0 /", {"5 ENTER\t5", "0\t"}},
        TapeCase{"UndoIntoTheMiddleOfALine", "1 2 ENTER UNDO", {"12\t", "~ENTER\t12"}},
        TapeCase{"UndoOfAWholeLine", "1 2 ENTER UNDO UNDO UNDO", {"~12 ENTER\t12"}},
        TapeCase{"RedoJoinsItAgain", "1 2 ENTER UNDO UNDO REDO REDO", {"12 ENTER\t12"}},
        TapeCase{"ANewKeyDropsWhatWasTakenBack",
                 "1 2 ENTER 3 + UNDO UNDO 7 *",
                 {"12 ENTER\t12", "7 ×\t84"}},
        TapeCase{
            "AConstantByItsName", "C23 ENTER", {"Speed of light in vacuum (m/s) ENTER\t299792458"}},
        TapeCase{"APaste", "5 PASTE:2.5e3 ENTER", {"5 paste 2.5E3 ENTER\t2500"}},
        TapeCase{"ARefusedPasteHasNoLine", "PASTE:two 7", {"7\t"}},
        TapeCase{"ShiftedKeysByTheirLayersCaptions",
                 "1 0 0 SHIFTR F4 5 ENTER SHIFTL DROP",
                 {"100 → LOG\t2", "5 ENTER\t5", "← CLR\t"}},
        TapeCase{"TheAngleKeyEndsALine", "DEGRAD 3 0 F0", {"Dec\t", "30 SIN\t0.5"}},
        TapeCase{"WhatEexTyped", "EEX 3 ENTER 2 EEX 1", {"1E3 ENTER\t1000", "2E1\t"}},
        TapeCase{"ABackspace", "1 2 DROP 3 ENTER DROP", {"12 ⇐ 3 ENTER\t13", "⇐\t"}},
        TapeCase{"SignAndPi",
                 "5 CHS ENTER 2 PI *",
                 {"5 +/- ENTER\t-5", "2 π\t2", "×\t6.28318530717958"}},
        TapeCase{"ThePalette", "5 ! 1 2 ENTER 1 0 AND", {"5 !\t120", "12 ENTER\t12", "10 AND\t8"}},
        TapeCase{"RandIsTyping", "RAND", {"RAND\t"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A tape line is known again by its steps: one that a new key leaves alone is the same line,
// whatever steps came after it.
TEST_F(EngineTest, LinesAreTheSameUntilTheirStepsChange) {
    Press("1 ENTER 2 +");
    const std::vector<TapeLine> before = engine.tape().lines();
    Press("3 *");
    const std::vector<TapeLine> after = engine.tape().lines();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_TRUE(after[0].sameAs(before[0]));
    EXPECT_TRUE(after[1].sameAs(before[1]));
    Press("UNDO");
    EXPECT_FALSE(engine.tape().lines()[2].sameAs(after[2]));
    Press("UNDO 4");
    const std::vector<TapeLine> replaced = engine.tape().lines();
    Press("*");
    EXPECT_FALSE(engine.tape().lines()[2].sameAs(after[2]));
    EXPECT_FALSE(engine.tape().lines()[2].sameAs(replaced[2]));
}

}  // namespace
}  // namespace zentavo::testing
