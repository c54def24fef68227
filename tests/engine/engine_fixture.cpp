/*
 * Turns scripts of key tokens into engine commands, plays them, and takes snapshots of what the
 * engine shows and holds. A script is split at white space, each token is looked up, and the
 * commands run in order on the engine the test fixture owns. Table cases take the same path from a
 * freshly loaded engine, and the printers give failed comparisons a readable form.
 */
#include "engine_fixture.h"

#include <array>
#include <bit>
#include <sstream>
#include <utility>

#include "palette_functions.h"

namespace zentavo::testing {
namespace {

// The tokens that name a key of their own; digits, F<n>, C<n> and the palette's captions are
// read apart.
const std::array<std::pair<std::string_view, Op>, 16> kNamedOps{{
    {".", Op::Decimal},
    {"EEX", Op::Exponent},
    {"CHS", Op::ChangeSign},
    {"PI", Op::Pi},
    {"ENTER", Op::Enter},
    {"SWP", Op::Swap},
    {"DROP", Op::Drop},
    {"/", Op::Divide},
    {"*", Op::Multiply},
    {"-", Op::Subtract},
    {"+", Op::Add},
    {"SHIFTL", Op::ShiftLeft},
    {"SHIFTR", Op::ShiftRight},
    {"DEGRAD", Op::AngleMode},
    {"UNDO", Op::Undo},
    {"REDO", Op::Redo},
}};

// Tries digits first, then the named keys, then the palette captions, and only then F or C with a
// number. The order matters for a caption such as COMB, which would otherwise reach std::stoi as
// OMB and make it throw. A number takes one token per digit, so 10 is written 1 0.
std::optional<Command> CommandNamed(const std::string& token) {
    if (token.size() == 1 && token[0] >= '0' && token[0] <= '9') {
        return Command{Op::Digit, token[0] - '0'};
    }
    for (const auto& [name, op] : kNamedOps) {
        if (token == name) {
            return Command{op};
        }
    }
    for (int key = 0; key < kPaletteKeys; ++key) {
        if (token == PaletteFunction(key).caption) {
            return Command{Op::Palette, key};
        }
    }
    if (token.size() > 1 && (token[0] == 'F' || token[0] == 'C')) {
        return Command{token[0] == 'F' ? Op::Function : Op::Constant, std::stoi(token.substr(1))};
    }
    return std::nullopt;
}

}  // namespace

std::vector<Command> ScriptCommands(const std::string& script) {
    std::vector<Command> commands;
    std::istringstream tokens(script);
    for (std::string token; tokens >> token;) {
        const auto command = CommandNamed(token);
        // An unknown token fails the test but does not end it; the tokens after it are still
        // played.
        EXPECT_TRUE(command) << "no key named " << token;
        if (command) {
            commands.push_back(*command);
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
    // Comparing bits also lets a NaN equal itself, which == on doubles would not.
    for (const double value : engine.valueElements()) {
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
    for (const std::uint64_t bits : state.values) {
        *os << " " << std::bit_cast<double>(bits);
    }
    *os << " layer " << static_cast<int>(state.layer) << " degrees " << state.degrees
        << " armed since start " << state.armedSinceStart;
}

std::string Levels(const CalcEngine& engine) {
    std::string joined = engine.display().stack(1);
    for (std::size_t level = 2; level <= 7; ++level) {
        joined += "|" + engine.display().stack(level);
    }
    return joined;
}

void EngineTest::Press(const std::string& script) {
    for (const Command command : ScriptCommands(script)) {
        engine.run(command);
    }
}

void EngineTest::Load() {
    engine.load();
}

Message Shown(const std::string& title, const std::string& text) {
    return {"Zentavo - " + title, text};
}

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name << ": " << c.script;
}

// Loads before playing, so the case starts with no layer armed. The messages are compared as a
// whole list, so an extra one or another order fails too.
void KeyCaseTest::PlayAndCheck() {
    const KeyCase& c = GetParam();
    Load();
    Press(c.script);
    EXPECT_EQ(engine.display().stack(0), c.entry);
    EXPECT_EQ(Levels(engine), c.levels);
    EXPECT_EQ(engine.stackCount(), c.count);
    EXPECT_EQ(messages.shown, c.messages);
    EXPECT_EQ(engine.armedLayer(), c.layerAfter);
}

}  // namespace zentavo::testing
