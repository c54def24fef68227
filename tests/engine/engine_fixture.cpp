#include "engine_fixture.h"

#include "key_tokens.h"

namespace zentavo::testing {

EngineState Capture(const CalcEngine& engine) {
    EngineState state;
    for (std::size_t line = 0; line < DisplayModel::kStackLines; ++line) {
        state.stackLines.push_back(engine.txtStack(line));
    }
    for (std::size_t line = 0; line < DisplayModel::kTopLines; ++line) {
        state.topLines.push_back(engine.txtTop(line));
    }
    state.count = engine.StackCount();
    state.values = engine.StackValuesElements();
    state.shiftLeft = engine.ShiftLeft();
    state.shiftRight = engine.ShiftRight();
    state.degrees = engine.DegreesMode();
    state.armedSinceStart = engine.LayerArmedSinceStart();
    return state;
}

std::string Levels(const CalcEngine& engine) {
    std::string joined = engine.txtStack(1);
    for (std::size_t level = 2; level <= 7; ++level) {
        joined += "|" + engine.txtStack(level);
    }
    return joined;
}

void EngineTest::Press(const std::string& script) {
    keys::TokenReader reader([&](const keys::TokenReader::Token& token) {
        const auto command = keys::ParseToken(token.text);
        EXPECT_TRUE(command) << "no key named " << token.text;
        if (command) {
            engine.Run(*command);
        }
        return command.has_value();
    });
    reader.feed(script);
    reader.finish();
}

void EngineTest::Load() {
    engine.Load();
}

faces::Face FaceOf(const CalcEngine& engine, faces::Key key) {
    return faces::FaceOf(key, faces::StateOf(engine));
}

Message Shown(const std::string& title, const std::string& text) {
    return {"Zentavo - " + title, text};
}

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name << ": " << c.script;
}

void KeyCaseTest::PlayAndCheck() {
    const KeyCase& c = GetParam();
    Load();
    Press(c.script);
    EXPECT_EQ(engine.txtStack(0), c.entry);
    EXPECT_EQ(Levels(engine), c.levels);
    EXPECT_EQ(engine.StackCount(), c.count);
    EXPECT_EQ(messages.shown, c.messages);
    EXPECT_EQ(engine.ArmedLayer(), c.layerAfter);
}

}  // namespace zentavo::testing
