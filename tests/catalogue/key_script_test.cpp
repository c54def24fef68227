// The tape copied as keys: the script's own form, and the property that matters, that the
// script played on a new calculator gives the calculator that made the tape: display, stack
// with its spare values, layer and angle mode.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "journal.h"
#include "key_script.h"

namespace zentavo::testing {
namespace {

struct ScriptCase {
    const char* name;
    const char* keys;
    const char* script;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name << ": " << c.keys;
}

class ScriptForm : public EngineTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptForm, IsALineOfTokensForEachStandingLine) {
    Load();
    Press(GetParam().keys);
    EXPECT_EQ(catalogue::KeyScript(engine), GetParam().script);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ScriptForm,
    ::testing::Values(ScriptCase{"Nothing", "", ""},
                      ScriptCase{"Lines", "1 2 K13 3 + 5", "1 2 ENTER\n3 +\n5\n"},
                      ScriptCase{"StepsTakenBackLeftOut", "1 2 ENTER 3 * UNDO UNDO", "1 2 ENTER\n"},
                      ScriptCase{"RefusedKeysLeftOut", "SWP 4 ENTER +", "4 ENTER\n"},
                      ScriptCase{"APasteTyped", "PASTE:2.5e1 ENTER", "2 . 5 EEX 1 ENTER\n"},
                      ScriptCase{"APasteOverDigits", "7 PASTE:2.5 ENTER", "7 PASTE:2.5 ENTER\n"},
                      ScriptCase{"APasteWithASign", "PASTE:-2.5e-3 ENTER", "PASTE:-2.5E-3 ENTER\n"},
                      ScriptCase{"AConstantAndThePalette", "C17 ENTER 5 !", "C17 ENTER\n5 FACT\n"},
                      ScriptCase{"LayersAndClear", "SHIFTR 1 0 0 F4 SHIFTL DROP",
                                 "SHIFTR 1 0 0 F4\nSHIFTL DROP\n"},
                      ScriptCase{"BackToTheAngleModeItBeganIn", "DEGRAD 3 0 F0",
                                 "DEGRAD\nDEGRAD\n3 0 F0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A new calculator in the angle mode that `made` ends in, which the player reads from the
// store that `made` wrote it to, after `script`.
EngineState Replayed(const CalcEngine& made, const std::string& script) {
    RecordedMessages messages;
    MemorySettings settings;
    settings.degrees = made.degreesMode();
    CalcEngine engine(messages, settings);
    engine.load();
    PlayScript(engine, script, messages);
    return Capture(engine);
}

class ScriptPlaysBack : public EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScriptPlaysBack, ToTheSameCalculator) {
    Load();
    engine.seedRandom(20261216);
    Press(GetParam());
    const std::string script = catalogue::KeyScript(engine);
    EXPECT_EQ(Replayed(engine, script), Capture(engine)) << script;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ScriptPlaysBack,
    ::testing::Values("1 2 ENTER 3 + 4 *", "1 ENTER 2 ENTER 3 ENTER UNDO UNDO REDO DROP",
                      "5 ENTER 0 / 2 SWP DROP DROP DROP +", "C23 ENTER C0 * 7 C5",
                      "PASTE:1,5 PASTE:-2.5e-3 ENTER PASTE:7 PASTE:1e+3 1 ENTER UNDO",
                      "RAND ENTER 4 RAND * RAND RAND UNDO", "5 ! 1 2 ENTER 1 0 XOR NOT 3 AHSIN",
                      "SHIFTL SHIFTL 4 SHIFTR F5 9 ENTER SHIFTL DROP UNDO",
                      "DEGRAD 3 0 F0 SHIFTL F0 DEGRAD 1 F1", "EEX 3 EEX DROP 5 CHS ENTER CHS PI",
                      "7 ENTER ENTER ENTER DROP DROP SHIFTR DROP UNDO REDO 1 UNDO UNDO"));

// With more steps than the journal keeps, the script first builds the calculator that the
// oldest step kept found: every value the stack shows, its count, the entry, the layer; the
// spare values beneath the stack are not built.
TEST_F(EngineTest, AScriptOfATapeWhoseOldestStepsWentBuildsWhereItStarts) {
    Load();
    Press("1 . 5 ENTER 1 ENTER 3 / 7 CHS SWP 2 ENTER DROP 4 PASTE:-1e-5 DROP SHIFTL");
    for (std::size_t step = 0; step < Journal::kMostSteps; ++step) {
        Press(step % 2 == 0 ? "SHIFTL" : "SHIFTR");
    }
    Press("9 +");
    const std::string script = catalogue::KeyScript(engine);
    EXPECT_NE(script.find("PASTE:0.3333333333333333 ENTER"), std::string::npos) << script;
    EngineState replayed = Replayed(engine, script);
    EngineState made = Capture(engine);
    const auto count = static_cast<std::size_t>(made.count);
    made.values.resize(count);
    replayed.values.resize(count);
    EXPECT_EQ(replayed, made);
}

// The calculator that was closed, brought back by the first Undo: its tape comes back, and a
// script of the tape builds it before the keys pressed since.
TEST_F(EngineTest, AScriptAfterTheClosedCalculatorCameBackBuildsIt) {
    Load();
    const std::vector<TapeText> closedTape{{"3 ENTER", "3"}, {"-2.5 paste", ""}};
    ASSERT_TRUE(engine.offerClosedSession({"-2.5E-", 2, {3, 1.0 / 3, 0}, closedTape}));
    EXPECT_TRUE(engine.tape().lines().empty());
    Press("UNDO");
    ASSERT_EQ(engine.tape().lines().size(), 2u);
    EXPECT_EQ(*engine.tape().lines()[1].kept, closedTape[1]);
    Press("4 +");
    const std::string script = catalogue::KeyScript(engine);
    EXPECT_EQ(script, "PASTE:0.3333333333333333 ENTER\nPASTE:3 ENTER\nPASTE:-2.5E-1 DROP\n4 +\n");
    EXPECT_EQ(Replayed(engine, script), Capture(engine));
}

}  // namespace
}  // namespace zentavo::testing
