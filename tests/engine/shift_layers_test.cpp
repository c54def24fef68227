/*
 * Checks the shift layers and the status line that shows them. SHIFTL and SHIFTR arm a layer, some
 * keys use it up and others leave it armed, and the angle key changes the mode without touching
 * it. Layer and angle mode share one status line, so most tests check the state and the text
 * together. An armed layer also turns DROP from a key that takes one step back into one that
 * clears everything.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zentavo::testing {
namespace {

// Fills the columns between the angle mode and the arrow: 5 for "  RAD", 9 here and 3 for the
// arrow make 17. In degrees the mode is blank, and 14 spaces put the arrow in the same place.
const std::string kGap(9, ' ');

struct LayerCase {
    const char* script;
    Layer layer;
    std::string status;
};

void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << c.script;
}

// The parameter comes in through WithParamInterface because EngineTest is already a test fixture;
// TestWithParam would add a second ::testing::Test base.
class ShiftKeys : public EngineTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(ShiftKeys, ArmTheLayerAndWriteTheStatusLine) {
    Load();
    Press(GetParam().script);
    EXPECT_EQ(engine.armedLayer(), GetParam().layer);
    EXPECT_EQ(engine.display().top(0), GetParam().status);
}

// A shift pressed twice disarms, and the other shift takes over at once. Digits, ENTER, +, C4 and
// DEGRAD leave the layer armed; F3 and DROP use it up. In degrees without a layer the line is five
// spaces, not empty, so that it keeps its width.
INSTANTIATE_TEST_SUITE_P(
    Layers, ShiftKeys,
    ::testing::Values(LayerCase{"", Layer::Base, "  RAD"},
                      LayerCase{"SHIFTL", Layer::Left, "  RAD" + kGap + "<--"},
                      LayerCase{"SHIFTL SHIFTL", Layer::Base, "  RAD"},
                      LayerCase{"SHIFTL SHIFTR", Layer::Right, "  RAD" + kGap + "-->"},
                      LayerCase{"SHIFTR", Layer::Right, "  RAD" + kGap + "-->"},
                      LayerCase{"SHIFTR SHIFTR", Layer::Base, "  RAD"},
                      LayerCase{"SHIFTR SHIFTL", Layer::Left, "  RAD" + kGap + "<--"},
                      LayerCase{"DEGRAD SHIFTL", Layer::Left, std::string(14, ' ') + "<--"},
                      LayerCase{"SHIFTR DEGRAD", Layer::Right, std::string(14, ' ') + "-->"},
                      LayerCase{"DEGRAD", Layer::Base, "     "},
                      LayerCase{"SHIFTL 5 ENTER 3 + C4", Layer::Left, "  RAD" + kGap + "<--"},
                      LayerCase{"SHIFTR 4 F3", Layer::Base, "  RAD"},
                      LayerCase{"SHIFTL 4 DROP", Layer::Base, "  RAD"}));

// Whether a layer has been armed since the start, which some keys' faces follow.
TEST_F(EngineTest, RemembersALayerArmedSinceTheStart) {
    Load();
    EXPECT_FALSE(engine.layerArmedSinceStart());
    Press("DEGRAD 5 ENTER");
    EXPECT_FALSE(engine.layerArmedSinceStart());
    // The second press disarms the layer again, so the flag must record that one was armed and
    // cannot be worked out from the current layer.
    Press("SHIFTR SHIFTR");
    EXPECT_TRUE(engine.layerArmedSinceStart());
}

// A key index that names no key of its kind does nothing, whatever layer is armed.
TEST_F(EngineTest, IndexesBeyondTheKeysChangeNothing) {
    Press("SHIFTL 5");
    const EngineState before = Capture(engine);
    // The values just outside each range: function keys run from 0 to 5, digits from 0 to 9 and
    // constants from 0 to 23. The left layer is armed beforehand because a function key that did
    // run would disarm it.
    for (const Command key :
         {Command{Op::Function, -1}, Command{Op::Function, 6}, Command{Op::Digit, -1},
          Command{Op::Digit, 10}, Command{Op::Constant, -1}, Command{Op::Constant, 24}}) {
        engine.run(key);
    }
    EXPECT_EQ(Capture(engine), before);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EngineTest, ClearKeyEmptiesEverything) {
    for (const char* layer : {"SHIFTL", "SHIFTR"}) {
        // Eight values are pushed and 9 stays in the entry line. The display shows seven levels,
        // so the clearing has to reach a value that is out of sight as well.
        Press("1 ENTER 2 ENTER 3 ENTER 4 ENTER 5 ENTER 6 ENTER 7 ENTER 8 ENTER 9");
        Press(layer);
        Press("DROP");
        EXPECT_EQ(engine.display().stack(0), "") << layer;
        EXPECT_EQ(Levels(engine), "||||||");
        EXPECT_EQ(engine.stackCount(), 0);
        // A cleared stack keeps a single 0 element and is not an empty vector; the count is what
        // says that no value is left.
        EXPECT_EQ(engine.valueElements(), std::vector<double>{0});
        EXPECT_EQ(engine.armedLayer(), Layer::Base);
        EXPECT_TRUE(messages.shown.empty());
    }
    // ENTER with an empty entry line duplicates level 1, so the error proves that nothing was left
    // to copy.
    Press("ENTER");
    EXPECT_EQ(messages.shown, std::vector<Message>{Shown("DUP Error", "Too Few Arguments")});
}

TEST_F(EngineTest, ClearKeyLeavesSpareStatusAndClockLines) {
    engine.setClockLine("clock");
    // The DROP here comes before the shift and removes only level 1. The one pressed below finds
    // the layer armed and clears all.
    Press("1 ENTER 2 ENTER 3 ENTER 4 ENTER 5 ENTER 6 ENTER 7 ENTER 8 ENTER DROP SHIFTL");
    const std::string status = engine.display().top(0);
    Press("DROP");
    EXPECT_EQ(engine.display().top(1), "clock");
    EXPECT_EQ(engine.display().top(0), "  RAD");
    // Makes sure the captured line did show the arrow, so that the check above saw it disappear.
    EXPECT_NE(status, engine.display().top(0));
}

TEST_F(EngineTest, AngleKeyFlipsAndStoresTheMode) {
    Load();
    Press("SHIFTL DEGRAD");
    EXPECT_TRUE(engine.degreesMode());
    EXPECT_TRUE((engine.armedLayer() == Layer::Left));
    EXPECT_EQ(engine.display().top(0), std::string(14, ' ') + "<--");
    EXPECT_EQ(settings.degrees, true);
    Press("DEGRAD");
    EXPECT_FALSE(engine.degreesMode());
    EXPECT_EQ(engine.display().top(0), "  RAD" + kGap + "<--");
    // The setting is optional, and an empty one does not equal false. The check therefore needs
    // radians to be written down, not merely left unset.
    EXPECT_EQ(settings.degrees, false);
}

struct StoredMode {
    // Empty means that no choice was ever stored, which must load as radians just like a stored
    // false.
    std::optional<bool> stored;
    bool degrees;
    const char* status;
};

void PrintTo(const StoredMode& c, std::ostream* os) {
    *os << (c.stored ? (*c.stored ? "degrees" : "radians") : "nothing stored");
}

class LoadAngleMode : public EngineTest, public ::testing::WithParamInterface<StoredMode> {};

TEST_P(LoadAngleMode, FromTheStoredValue) {
    // Has to be set before Load, the step that carries the stored mode over to the engine.
    settings.degrees = GetParam().stored;
    Load();
    EXPECT_EQ(engine.degreesMode(), GetParam().degrees);
    EXPECT_EQ(engine.display().top(0), GetParam().status);
    EXPECT_EQ(engine.armedLayer(), Layer::Base);
}

INSTANTIATE_TEST_SUITE_P(Stored, LoadAngleMode,
                         ::testing::Values(StoredMode{true, true, "     "},
                                           StoredMode{false, false, "  RAD"},
                                           StoredMode{std::nullopt, false, "  RAD"}));

TEST_F(EngineTest, StatusLineIsFiveOrSeventeenCharacters) {
    Load();
    // The scripts add up, as nothing resets the engine between them. The sixth and seventh press
    // SHIFTR twice and so disarm in degrees, the next one returns to radians with no layer, and
    // the last arms the left one. Both modes are thus seen with and without an arrow.
    for (const char* script :
         {"", "SHIFTL", "SHIFTR", "DEGRAD", "SHIFTL", "SHIFTR", "SHIFTR", "DEGRAD", "SHIFTL"}) {
        Press(script);
        EXPECT_EQ(engine.display().top(0).size(), engine.armedLayer() == Layer::Base ? 5u : 17u);
    }
}

}  // namespace
}  // namespace zentavo::testing
