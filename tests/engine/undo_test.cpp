#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "journal.h"
#include "key_catalogue.h"
#include "key_tokens.h"

namespace zentavo::testing {
namespace {

// Every key the engine runs but Undo and Redo, by the key player's token, each item of the
// constants menu among them.
std::vector<std::string> EveryKey() {
    std::vector<std::string> tokens;
    for (const keys::NamedKey& key : keys::NamedKeys()) {
        const bool undoOrRedo = key.command.op == Op::Undo || key.command.op == Op::Redo;
        if (!undoOrRedo && catalogue::KeyOf(key.command)->token == key.name) {
            tokens.emplace_back(key.name);
        }
    }
    for (int item = 0; item <= keys::kConstantFamily.highestIndex; ++item) {
        tokens.push_back(std::string(keys::kConstantFamily.prefix) + std::to_string(item));
    }
    return tokens;
}

// Starts from which every key has something to do, or meets its edge.
const std::vector<std::string> kStarts{
    "",
    "5",
    "2 ENTER 3",
    "1 ENTER 2 ENTER 3 ENTER 4 ENTER 5 ENTER 6 ENTER 7 ENTER 8 ENTER 9 ENTER DROP DROP 4",
    "1 ENTER 3 / 2 ENTER",
    "SHIFTL 2 ENTER 8 ENTER",
    "DEGRAD SHIFTR 4 5 ENTER . 5",
    "1 EEX 3 0 8 ENTER 1 0",
    "0 ENTER",
    "7 ENTER 3 ENTER",
    "1 7 1",
};

// A new engine, with nothing stored, after a script of keys.
EngineState After(const std::string& script) {
    RecordedMessages messages;
    MemorySettings settings;
    CalcEngine engine(messages, settings);
    engine.load();
    for (const Command command : ScriptCommands(script)) {
        engine.run(command);
    }
    return Capture(engine);
}

// Each key from each start, then Undo: everything a front end shows is as before the key,
// the hidden values included; then Redo: as after it. A key that changed nothing is no step:
// Undo then takes back the key before it.
TEST_F(EngineTest, UndoTakesBackEveryKeyAndRedoMakesItAgain) {
    for (const std::string& start : kStarts) {
        const EngineState before = After(start);
        const EngineState beforeTheStart = After(start + " UNDO");
        for (const std::string& key : EveryKey()) {
            const EngineState after = After(start + " " + key);
            const bool changed = after != before;
            EXPECT_EQ(After(start + " " + key + " UNDO"), changed ? before : beforeTheStart)
                << start << " | " << key;
            EXPECT_EQ(After(start + " " + key + " UNDO REDO"), after) << start << " | " << key;
        }
    }
}

TEST_F(EngineTest, KeysThatChangeNothingAreNoStep) {
    Press("5 ENTER 0 /");  // a division by zero, its arguments restored
    Press("UNDO");
    EXPECT_EQ(engine.display().stack(0), "");
    EXPECT_EQ(Levels(engine), "5||||||");
    Press("UNDO");
    EXPECT_EQ(engine.display().stack(0), "5");
    EXPECT_EQ(Levels(engine), "||||||");
}

TEST_F(EngineTest, ANewKeyAfterUndoDropsWhatCouldBeRedone) {
    Press("1 ENTER 2 + UNDO UNDO 7 REDO");
    EXPECT_EQ(engine.display().stack(0), "7");
    EXPECT_EQ(Levels(engine), "1||||||");
}

TEST_F(EngineTest, UndoAndRedoWithNothingToDoChangeNothing) {
    Press("3 ENTER");
    const EngineState after = Capture(engine);
    Press("REDO");
    EXPECT_EQ(Capture(engine), after);
    Press("UNDO UNDO UNDO UNDO");
    EXPECT_EQ(engine.stackCount(), 0);
    EXPECT_EQ(engine.display().stack(0), "");
    EXPECT_TRUE(engine.valueElements().empty());
}

// What a front end asks before it offers Undo and Redo.
TEST_F(EngineTest, UndoAndRedoSayWhetherTheyHaveAStep) {
    const auto can = [this] { return std::pair{engine.canUndo(), engine.canRedo()}; };
    EXPECT_EQ(can(), std::pair(false, false));
    Press("SWP");  // refused: no step
    EXPECT_EQ(can(), std::pair(false, false));
    Press("3 ENTER");
    EXPECT_EQ(can(), std::pair(true, false));
    Press("UNDO");
    EXPECT_EQ(can(), std::pair(true, true));
    Press("UNDO");
    EXPECT_EQ(can(), std::pair(false, true));
    Press("REDO 7");
    EXPECT_EQ(can(), std::pair(true, false));
}

// The angle mode taken back is stored again, as the Dec/Rad key stores it.
TEST_F(EngineTest, UndoOfTheAngleKeyStoresTheModeAgain) {
    Load();
    Press("DEGRAD");
    ASSERT_EQ(settings.degrees, true);
    Press("UNDO");
    EXPECT_FALSE(engine.degreesMode());
    EXPECT_EQ(settings.degrees, false);
    EXPECT_EQ(engine.display().top(0), "  RAD");
    Press("REDO");
    EXPECT_EQ(settings.degrees, true);
}

// CLR with a layer armed empties the stack; Undo brings every value back and the layer too.
TEST_F(EngineTest, UndoBringsBackWhatClearTook) {
    Press("5 ENTER 6 ENTER 7 SHIFTL 8 ENTER 9 * DROP");
    ASSERT_EQ(engine.stackCount(), 0);
    Press("UNDO");
    EXPECT_EQ(Levels(engine), "702|6|5||||");
    EXPECT_EQ(engine.armedLayer(), Layer::Left);
}

// A paste is one step, as a key is: from each start, Undo gives back everything as it was
// before the paste, and Redo pastes again.
TEST(UndoOfAPaste, TakesBackThePasteAlone) {
    for (const std::string& start : kStarts) {
        RecordedMessages messages;
        MemorySettings settings;
        CalcEngine engine(messages, settings);
        engine.load();
        for (const Command command : ScriptCommands(start)) {
            engine.run(command);
        }
        const EngineState before = Capture(engine);
        ASSERT_TRUE(engine.loadEntry("-2.5E-3"));
        const EngineState pasted = Capture(engine);
        engine.run({Op::Undo});
        EXPECT_EQ(Capture(engine), before) << start;
        engine.run({Op::Redo});
        EXPECT_EQ(Capture(engine), pasted) << start;
    }
}

TEST_F(EngineTest, UndoOfAPasteLeavesTheKeysBeforeIt) {
    Press("5 ENTER");
    ASSERT_TRUE(engine.loadEntry("7"));
    Press("UNDO");
    EXPECT_EQ(engine.display().stack(0), "");
    EXPECT_EQ(Levels(engine), "5||||||");
    Press("UNDO");
    EXPECT_EQ(engine.display().stack(0), "5");
    EXPECT_EQ(Levels(engine), "||||||");
}

TEST_F(EngineTest, UndoOfAPasteGivesBackTheDigitsItReplaced) {
    Press("5");
    ASSERT_TRUE(engine.loadEntry("7"));
    Press("UNDO");
    EXPECT_EQ(engine.display().stack(0), "5");
    Press("REDO");
    EXPECT_EQ(engine.display().stack(0), "7");
}

// A paste of the entry line's own text, like a refused one, changes nothing and is no step.
TEST_F(EngineTest, APasteThatChangesNothingIsNoStep) {
    Press("7");
    ASSERT_TRUE(engine.loadEntry("7"));
    ASSERT_FALSE(engine.loadEntry("seven"));
    Press("UNDO");
    EXPECT_EQ(engine.display().stack(0), "");
}

// The journal keeps the last kMostSteps steps: undoing more goes no further than they.
TEST_F(EngineTest, OnlyTheLastStepsAreKept) {
    const auto kept = static_cast<int>(Journal::kMostSteps);
    for (int i = 0; i < kept + 5; ++i) {
        Press("7 DROP");  // two steps each
    }
    Press("1");
    for (int i = 0; i < 2 * kept + 50; ++i) {
        Press("UNDO");
    }
    // kept steps back from the digit 1: the entry of the oldest step kept.
    EXPECT_EQ(engine.display().stack(0), "7");
}

// Clearing a deep stack keeps every value to take back: a few such steps fill a journal's
// memory, and the oldest go.
TEST(Journal, StaysWithinItsMemory) {
    constexpr std::size_t kMostBytes = std::size_t{1} << 20;
    constexpr int kDepth = 4096;  // each clear keeps 32 KiB
    DisplayModel display;
    Stack stack(display);
    Journal journal(Journal::kMostSteps, kMostBytes);
    const std::string entry;
    const Modes modes;
    std::size_t most = 0;
    for (int clear = 0; clear < 100; ++clear) {
        for (int value = 0; value < kDepth; ++value) {
            stack.push(value);
            journal.record(entry, modes, modes, stack);
        }
        stack.clear();
        journal.record(entry, modes, modes, stack);
        most = std::max(most, journal.bytes());
    }
    EXPECT_LE(most, kMostBytes);
    EXPECT_GT(journal.stepsDone(), 10u);
}

}  // namespace
}  // namespace zentavo::testing
