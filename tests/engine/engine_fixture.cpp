/*
 * Plays scripts of whitespace-separated key tokens on a calculator engine and reads its state back
 * for comparison. EngineTest::Press goes through PlayScript, which parses a token and plays it
 * before reading the next, while ScriptCommands only collects commands and touches no engine.
 * KeyCaseTest::PlayAndCheck joins the parts: load, play the script, then compare the display,
 * count, messages and layer. An unknown token fails the test but does not end the script, so one
 * run reports the later ones too.
 */
#include "engine_fixture.h"

#include <bit>
#include <sstream>
#include <variant>

#include "key_tokens.h"
#include "typed_keys.h"

namespace zentavo::testing {

// A typed character that presses no key is no command, as in the key player.
std::vector<Command> ScriptCommands(const std::string& script) {
    std::vector<Command> commands;
    std::istringstream tokens(script);
    for (std::string token; tokens >> token;) {
        const auto press = keys::ParseToken(token);
        EXPECT_TRUE(press) << "no key named " << token;
        // EXPECT_TRUE records the failure and carries on, so an empty press must be skipped before
        // it is dereferenced below.
        if (!press) {
            continue;
        }
        if (const auto* command = std::get_if<Command>(&*press)) {
            commands.push_back(*command);
        } else if (const auto* typed = std::get_if<keys::TypedCharacter>(&*press)) {
            if (const auto key = catalogue::KeyOfCharacter(typed->code)) {
                commands.push_back(*key);
            }
        } else {
            ADD_FAILURE() << token << " is a paste, no command";
        }
    }
    return commands;
}

EngineState Capture(const CalcEngine& engine) {
    EngineState state;
    for (std::size_t line = 0; line < DisplayModel::kStackLines; ++line) {
        state.stackLines.push_back(engine.display().stack(line));
    }
    for (std::size_t line = 0; line < DisplayModel::kTopLines; ++line) {
        state.topLines.push_back(engine.display().top(line));
    }
    state.count = engine.stackCount();
    for (const double value : engine.valueElements()) {
        // Comparing bits also lets a NaN equal itself, which comparing doubles would not.
        state.values.push_back(std::bit_cast<std::uint64_t>(value));
    }
    state.layer = engine.armedLayer();
    state.degrees = engine.degreesMode();
    state.armedSinceStart = engine.layerArmedSinceStart();
    return state;
}

void PrintTo(const EngineState& state, std::ostream* os) {
    *os << "entry '" << state.stackLines.at(0) << "' lines";
    for (std::size_t line = 1; line < state.stackLines.size(); ++line) {
        *os << " '" << state.stackLines[line] << "'";
    }
    *os << " status '" << state.topLines.at(0) << "' count " << state.count << " values";
    // Turned back into doubles, so that a failed comparison prints numbers instead of bit
    // patterns.
    for (const std::uint64_t bits : state.values) {
        *os << " " << std::bit_cast<double>(bits);
    }
    *os << " layer " << static_cast<int>(state.layer) << " degrees " << state.degrees
        << " armed since start " << state.armedSinceStart;
}

std::string Levels(const CalcEngine& engine) {
    // Level 1 goes in without a separator, so seven levels give six bars: a lone 9 on level 1
    // reads "9||||||", an empty stack "||||||".
    std::string joined = engine.display().stack(1);
    for (std::size_t level = 2; level <= 7; ++level) {
        joined += "|" + engine.display().stack(level);
    }
    return joined;
}

void PlayScript(CalcEngine& engine, const std::string& script, MessageSink& messages) {
    std::istringstream tokens(script);
    for (std::string token; tokens >> token;) {
        const auto press = keys::ParseToken(token);
        EXPECT_TRUE(press) << "no key named " << token;
        if (press) {
            keys::Play(engine, *press, messages);
        }
    }
}

void EngineTest::Press(const std::string& script) {
    PlayScript(engine, script, messages);
}

void EngineTest::Load() {
    engine.load();
}

Message Shown(const std::string& title, const std::string& text) {
    // Shown("Error", "Overflow") has the caption "Zentavo - Error".
    return {"Zentavo - " + title, text};
}

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name << ": " << c.script;
}

void KeyCaseTest::PlayAndCheck() {
    const KeyCase& c = GetParam();
    Load();
    Press(c.script);
    // These are EXPECTs, so one failing case reports each mismatch and not just the first.
    EXPECT_EQ(engine.display().stack(0), c.entry);
    EXPECT_EQ(Levels(engine), c.levels);
    EXPECT_EQ(engine.stackCount(), c.count);
    EXPECT_EQ(messages.shown, c.messages);
    EXPECT_EQ(engine.armedLayer(), c.layerAfter);
}

}  // namespace zentavo::testing
