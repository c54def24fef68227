#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc_engine.h"

namespace zentavo::testing {

struct Message {
    std::string caption;
    std::string text;
    bool operator==(const Message&) const = default;
};

class RecordedMessages : public MessageSink {
  public:
    void showMessage(const std::string& caption, const std::string& text) override {
        shown.push_back({caption, text});
    }
    std::vector<Message> shown;
};

// The stored angle mode, in memory.
class MemorySettings : public SettingsPort {
  public:
    std::optional<bool> storedDegreesMode() override { return degrees; }
    void storeDegreesMode(bool stored) override { degrees = stored; }
    std::optional<bool> degrees;
};

// Everything a key can change, to compare before and after.
struct EngineState {
    std::vector<std::string> stackLines;
    std::vector<std::string> topLines;
    std::int16_t count = 0;
    std::vector<std::uint64_t> values;  // their bits: -0 is not 0
    Layer layer = Layer::Base;
    bool degrees = false;
    bool armedSinceStart = false;
    bool operator==(const EngineState&) const = default;
};

EngineState Capture(const CalcEngine& engine);
void PrintTo(const EngineState& state, std::ostream* os);

// The level lines 1 to 7 joined with "|", for compact expectations.
std::string Levels(const CalcEngine& engine);

// The commands of a script of the key player's tokens, e.g. "2 ENTER 3 +" or "5 K13 AHSIN",
// as the key player reads them; a paste is no command.
std::vector<Command> ScriptCommands(const std::string& script);

// Plays a script of the key player's tokens, pastes too ("PASTE:2.5"), as the player does.
void PlayScript(CalcEngine& engine, const std::string& script, MessageSink& messages);

class EngineTest : public ::testing::Test {
  protected:
    // Plays a script of key player tokens, e.g. "2 ENTER 3 +" or "PASTE:2.5 ENTER".
    void Press(const std::string& script);
    // Starts as the window does: no layer armed, angle mode from the store.
    void Load();

    RecordedMessages messages;
    MemorySettings settings;
    CalcEngine engine{messages, settings};
};

Message Shown(const std::string& title, const std::string& text);

inline const Message kTooFew = Shown("Error", "Too Few Arguments");
inline const Message kDivision = Shown("Error", "Division by zero");
inline const Message kOverflow = Shown("Error", "Overflow");

// A script of keys played from the start state, and the display it leaves.
struct KeyCase {
    const char* name;
    const char* script;
    const char* entry;
    const char* levels;  // level lines 1 to 7, joined with "|"
    int count;
    std::vector<Message> messages;
    Layer layerAfter = Layer::Base;
};

void PrintTo(const KeyCase& c, std::ostream* os);

class KeyCaseTest : public EngineTest, public ::testing::WithParamInterface<KeyCase> {
  protected:
    // Plays the case's script and checks the lines, the count, the messages and the layer.
    void PlayAndCheck();
};

}  // namespace zentavo::testing
