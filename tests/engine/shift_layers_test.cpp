#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zentavo::testing {
namespace {

using faces::Key;
using faces::Typeface;

std::vector<std::string> FunctionCaptions(const CalcEngine& engine) {
    std::vector<std::string> captions;
    for (int key = 0; key < kFunctionKeys; ++key) {
        captions.emplace_back(FaceOf(engine, faces::FunctionKey(key)).caption);
    }
    return captions;
}

const std::vector<std::string> kBase{"SIN", "COS", "TAN", "SQR", "Y^X", "1/X"};
const std::vector<std::string> kLeft{"ASIN", "ACOS", "ATAN", "X^2", "10^X", "e^x"};
const std::vector<std::string> kRight{"SINH", "COSH", "TANH", "XrtY", "LOG", "LN"};
const std::string kGap(9, ' ');

struct LayerCase {
    const char* script;
    std::vector<std::string> captions;
    const char* drop;
    faces::Font dropFont;
    double key5Points;
    std::string status;
};

void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << c.script;
}

class ShiftKeys : public EngineTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(ShiftKeys, RelabelTheKeysAndStatusLine) {
    Load();
    Press(GetParam().script);
    EXPECT_EQ(FunctionCaptions(engine), GetParam().captions);
    EXPECT_EQ(FaceOf(engine, Key::Drop).caption, GetParam().drop);
    EXPECT_EQ(FaceOf(engine, Key::Drop).font, GetParam().dropFont);
    EXPECT_EQ(FaceOf(engine, Key::Function5).font.points, GetParam().key5Points);
    EXPECT_EQ(FaceOf(engine, Key::Function3).font.typeface, Typeface::Sans);
    EXPECT_EQ(engine.txtTop(0), GetParam().status);
    EXPECT_FALSE(engine.ShiftLeft() && engine.ShiftRight());
}

const faces::Font kArrowDesign{Typeface::Symbol, 9.75, false};
const faces::Font kArrow{Typeface::Symbol, 10, false};
const faces::Font kClear{Typeface::Sans, 8, false};

INSTANTIATE_TEST_SUITE_P(
    Layers, ShiftKeys,
    ::testing::Values(
        LayerCase{"", kBase, "⇐", kArrowDesign, 8.25, "  RAD"},
        LayerCase{"SHIFTL", kLeft, "CLR", kClear, 8, "  RAD" + kGap + "<--"},
        LayerCase{"SHIFTL SHIFTL", kBase, "⇐", kArrow, 8, "  RAD"},
        LayerCase{"SHIFTL SHIFTR", kRight, "CLR", kClear, 10, "  RAD" + kGap + "-->"},
        LayerCase{"SHIFTR", kRight, "CLR", kClear, 10, "  RAD" + kGap + "-->"},
        LayerCase{"SHIFTR SHIFTR", kBase, "⇐", kArrow, 8, "  RAD"},
        LayerCase{"SHIFTR SHIFTL", kLeft, "CLR", kClear, 8, "  RAD" + kGap + "<--"},
        LayerCase{"DEGRAD SHIFTL", kLeft, "CLR", kClear, 8, std::string(14, ' ') + "<--"},
        LayerCase{"SHIFTR DEGRAD", kRight, "CLR", kClear, 10, std::string(14, ' ') + "-->"},
        LayerCase{"DEGRAD", kBase, "⇐", kArrowDesign, 8.25, "     "},
        LayerCase{"SHIFTL 5 ENTER 3 + C4", kLeft, "CLR", kClear, 8, "  RAD" + kGap + "<--"},
        LayerCase{"SHIFTR 4 F3", kBase, "⇐", kArrow, 8, "  RAD"},
        LayerCase{"SHIFTL 4 DROP", kBase, "⇐", kArrow, 8, "  RAD"}));

TEST_F(EngineTest, AccessibleNamesFollowTheLayer) {
    EXPECT_EQ(FaceOf(engine, Key::Function3).accessibleName, "Square root");
    EXPECT_EQ(FaceOf(engine, Key::Drop).accessibleName, "Drop");
    Press("SHIFTR");
    EXPECT_EQ(FaceOf(engine, Key::Function3).accessibleName, "X-th root of Y");
    EXPECT_EQ(FaceOf(engine, Key::Drop).accessibleName, "Clear all");
}

// A key index that names no key of its kind does nothing, whatever layer is armed.
TEST_F(EngineTest, IndexesBeyondTheKeysChangeNothing) {
    Press("SHIFTL 5");
    const EngineState before = Capture(engine);
    for (const Command key :
         {Command{Op::Function, -1}, Command{Op::Function, 6}, Command{Op::Digit, -1},
          Command{Op::Digit, 10}, Command{Op::Constant, -1}, Command{Op::Constant, 24}}) {
        engine.Run(key);
    }
    EXPECT_EQ(Capture(engine), before);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EngineTest, ClearKeyEmptiesEverything) {
    for (const char* clear : {"DROP", "K8"}) {
        for (const char* layer : {"SHIFTL", "SHIFTR"}) {
            Press("1 ENTER 2 ENTER 3 ENTER 4 ENTER 5 ENTER 6 ENTER 7 ENTER 8 ENTER 9");
            Press(layer);
            Press(clear);
            EXPECT_EQ(engine.txtStack(0), "") << layer << clear;
            EXPECT_EQ(Levels(engine), "||||||");
            EXPECT_EQ(engine.StackCount(), 0);
            EXPECT_EQ(engine.StackValuesElements(), std::vector<double>{0});
            EXPECT_EQ(engine.ArmedLayer(), Layer::Base);
            EXPECT_EQ(FaceOf(engine, Key::Drop).caption, "⇐");
            EXPECT_TRUE(messages.shown.empty());
        }
    }
    Press("ENTER");
    EXPECT_EQ(messages.shown, std::vector<Message>{Shown("DUP Error", "Too Few Arguments")});
}

TEST_F(EngineTest, ClearKeyLeavesSpareStatusAndClockLines) {
    engine.SetClockLine("clock");
    Press("1 ENTER 2 ENTER 3 ENTER 4 ENTER 5 ENTER 6 ENTER 7 ENTER 8 ENTER DROP SHIFTL");
    const std::string status = engine.txtTop(0);
    Press("DROP");
    EXPECT_EQ(engine.txtTop(1), "clock");
    EXPECT_EQ(engine.txtTop(0), "  RAD");
    EXPECT_NE(status, engine.txtTop(0));
}

TEST_F(EngineTest, AngleKeyFlipsAndStoresTheMode) {
    Load();
    Press("SHIFTL DEGRAD");
    EXPECT_TRUE(engine.DegreesMode());
    EXPECT_TRUE(engine.ShiftLeft());
    EXPECT_EQ(FaceOf(engine, Key::AngleMode).caption, "Rad");
    EXPECT_EQ(engine.txtTop(0), std::string(14, ' ') + "<--");
    EXPECT_EQ(settings.degrees, true);
    Press("DEGRAD");
    EXPECT_FALSE(engine.DegreesMode());
    EXPECT_EQ(FaceOf(engine, Key::AngleMode).caption, "Dec");
    EXPECT_EQ(engine.txtTop(0), "  RAD" + kGap + "<--");
    EXPECT_EQ(settings.degrees, false);
}

struct StoredMode {
    std::optional<bool> stored;
    bool degrees;
    const char* status;
    const char* caption;
};

void PrintTo(const StoredMode& c, std::ostream* os) {
    *os << (c.stored ? (*c.stored ? "degrees" : "radians") : "nothing stored");
}

class LoadAngleMode : public EngineTest, public ::testing::WithParamInterface<StoredMode> {};

TEST_P(LoadAngleMode, FromTheStoredValue) {
    settings.degrees = GetParam().stored;
    Load();
    EXPECT_EQ(engine.DegreesMode(), GetParam().degrees);
    EXPECT_EQ(engine.txtTop(0), GetParam().status);
    EXPECT_EQ(FaceOf(engine, Key::AngleMode).caption, GetParam().caption);
    EXPECT_EQ(engine.ArmedLayer(), Layer::Base);
}

INSTANTIATE_TEST_SUITE_P(Stored, LoadAngleMode,
                         ::testing::Values(StoredMode{true, true, "     ", "Rad"},
                                           StoredMode{false, false, "  RAD", "Dec"},
                                           StoredMode{std::nullopt, false, "  RAD", "Dec"}));

TEST_F(EngineTest, StatusLineIsFiveOrSeventeenCharacters) {
    Load();
    for (const char* script :
         {"", "SHIFTL", "SHIFTR", "DEGRAD", "SHIFTL", "SHIFTR", "SHIFTR", "DEGRAD", "SHIFTL"}) {
        Press(script);
        EXPECT_EQ(engine.txtTop(0).size(), engine.ArmedLayer() == Layer::Base ? 5u : 17u);
    }
}

}  // namespace
}  // namespace zentavo::testing
