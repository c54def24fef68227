/*
 * Plays the function keys F0 to F5 in the base, left and right layers and checks results, errors
 * and the stack afterwards. A table of scripts takes operands from the entry or from the levels;
 * separate tests compare engine snapshots around a key that fails. A told error keeps the operands
 * or stores a substitute value, while a silent domain failure leaves the display and the armed
 * layer as they were. The last test has its own message sink, to see the state in which messages
 * are told.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zentavo::testing {
namespace {

const Message kAsin = Shown("ASIN Error", "Infinite result");
const Message kAcos = Shown("ACOS Error", "Infinite result");
const Message kImaginary = Shown("SQR Error", "Imaginary Result");
// Expected after a key that finished or told an error, since both disarm the layer. Rows where a
// silent failure meets an armed layer expect it to stay.
constexpr Layer kNone = Layer::Base;

class FunctionKeys : public KeyCaseTest {};

TEST_P(FunctionKeys, LeaveTheDisplayAndLayer) {
    PlayAndCheck();
}

// An empty entry makes a function take its operands from the levels: 2 ENTER 1 0 F4 uses the
// entry, 2 ENTER 1 0 ENTER F4 uses levels 2 and 1, and both leave 1024. A second SHIFTL disarms
// the first, so F3 then gives the root of 9 and not its square. The arcsine of 2 tells its error,
// keeps 2 as the result and still converts it in degrees mode, which shows 114.591559026165. With
// nine levels the lines show the newest seven.
INSTANTIATE_TEST_SUITE_P(
    EntryAndLevelPaths, FunctionKeys,
    ::testing::Values(
        KeyCase{"SineOfEntry", "0 . 5 F0", "", "0.479425538604203||||||", 1, {}, kNone},
        KeyCase{"SineOfLevel1InDegrees", "DEGRAD 3 0 ENTER F0", "", "0.5||||||", 1, {}, kNone},
        KeyCase{"TangentOf45Degrees",
                "DEGRAD 4 5 ENTER F2",
                "",
                "0.999999999999999||||||",
                1,
                {},
                kNone},
        KeyCase{
            "CosineOf90Degrees", "DEGRAD 9 0 F1", "", "-3.49148133884313E-15||||||", 1, {}, kNone},
        KeyCase{"ArcsineInDegrees", "DEGRAD SHIFTL 1 F0", "", "90||||||", 1, {}, kNone},
        KeyCase{"ArcsineAbove1InDegrees",
                "DEGRAD 2 ENTER SHIFTL F0",
                "",
                "114.591559026165||||||",
                1,
                {kAsin},
                kNone},
        KeyCase{"ArcsineAbove1OfEntry", "SHIFTL 2 F0", "", "2||||||", 1, {kAsin}, kNone},
        KeyCase{"ArccosineAbove1", "SHIFTL 3 ENTER F1", "", "3||||||", 1, {kAcos}, kNone},
        KeyCase{
            "ArcsineOfMinus1", "1 CHS ENTER SHIFTL F0", "", "-1.5707963267949||||||", 1, {}, kNone},
        KeyCase{"ArcsineOfMinus1Degrees",
                "DEGRAD 1 CHS ENTER SHIFTL F0",
                "",
                "-90||||||",
                1,
                {},
                kNone},
        KeyCase{"ArccosineOfMinus1", "1 CHS SHIFTL F1", "", "3.14159265358979||||||", 1, {}, kNone},
        KeyCase{
            "ArccosineOfMinus1Degrees", "DEGRAD 1 CHS SHIFTL F1", "", "180||||||", 1, {}, kNone},
        KeyCase{"ArctangentDegrees", "DEGRAD 1 SHIFTL F2", "", "45||||||", 1, {}, kNone},
        KeyCase{"HyperbolicIgnoresDegrees", "DEGRAD 0 SHIFTR F1", "", "1||||||", 1, {}, kNone},
        KeyCase{"SquareRootOfNegativeEntry", "4 CHS F3", "-4", "||||||", 0, {kImaginary}, kNone},
        KeyCase{"SquareRootOfNegativeLevel",
                "4 CHS ENTER SHIFTL SHIFTL F3",
                "",
                "-4||||||",
                1,
                {kImaginary},
                kNone},
        KeyCase{"SquareRootDisarms", "SHIFTL SHIFTL 9 F3", "", "3||||||", 1, {}, kNone},
        KeyCase{"PowerWithEntry", "2 ENTER 1 0 F4", "", "1024||||||", 1, {}, kNone},
        KeyCase{"PowerOfLevels", "2 ENTER 1 0 ENTER F4", "", "1024||||||", 1, {}, kNone},
        KeyCase{
            "PowerOfDeepLevels", "7 ENTER 2 ENTER 1 0 ENTER F4", "", "1024|7|||||", 2, {}, kNone},
        KeyCase{"RootOfLevels", "SHIFTR 8 ENTER 3 ENTER F3", "", "2||||||", 1, {}, kNone},
        KeyCase{"RootWithEntry", "SHIFTR 8 ENTER 3 F3", "", "2||||||", 1, {}, kNone},
        KeyCase{"ZerothRoot", "SHIFTR 8 ENTER 0 F3", "0", "8||||||", 1, {kDivision}, kNone},
        KeyCase{"InverseOfZero", "0 F5", "", "0||||||", 1, {kDivision}, kNone},
        KeyCase{"InverseOfLevel", "4 ENTER F5", "", "0.25||||||", 1, {}, kNone},
        KeyCase{"HyperbolicTangentOverflows",
                "8 0 0 ENTER SHIFTR F2",
                "",
                "800||||||",
                1,
                {kOverflow},
                kNone},
        KeyCase{"LogarithmOfZeroIsSilent", "SHIFTR 0 F5", "0", "||||||", 0, {}, Layer::Right},
        KeyCase{"LogarithmOfNegativeLevel",
                "2 CHS ENTER SHIFTR F4",
                "",
                "-2||||||",
                1,
                {},
                Layer::Right},
        KeyCase{
            "ArcsineBelowMinus1IsSilent", "2 CHS SHIFTL F0", "-2", "||||||", 0, {}, Layer::Left},
        KeyCase{
            "FractionalPowerOfNegative", "2 CHS ENTER 0 . 5 F4", "0.5", "-2||||||", 1, {}, kNone},
        KeyCase{"ExponentialOverflowKeepsLevels",
                "7 ENTER 5 ENTER SHIFTL 1 0 0 0 F5",
                "1000",
                "5|7|||||",
                2,
                {kOverflow},
                kNone},
        KeyCase{"SquareOfShownRoot", "2 F3 SHIFTL F3", "", "2.00000000000001||||||", 1, {}, kNone},
        KeyCase{"TenToThePower", "SHIFTL 3 F4", "", "1000||||||", 1, {}, kNone},
        KeyCase{"CommonLogarithmShowsThree", "SHIFTR 1 0 0 0 F4", "", "3||||||", 1, {}, kNone},
        KeyCase{"NaturalLogarithm", "SHIFTR 1 ENTER F5", "", "0||||||", 1, {}, kNone},
        KeyCase{"NothingToWorkOn", "SHIFTR F0", "", "||||||", 0, {kTooFew}, kNone},
        KeyCase{"NineLevels",
                "1 ENTER 2 ENTER 3 ENTER 4 ENTER 5 ENTER 6 ENTER 7 ENTER 8 ENTER 0 F0",
                "",
                "0|8|7|6|5|4|3",
                9,
                {},
                kNone},
        // The second operand of Y^X and XrtY is checked before anything is read.
        KeyCase{"PowerWithoutLevel1", "5 F4", "5", "||||||", 0, {kTooFew}, kNone},
        KeyCase{"PowerWithoutLevel2", "5 ENTER F4", "", "5||||||", 1, {kTooFew}, kNone},
        KeyCase{"RootWithoutLevel1", "SHIFTR 5 F3", "5", "||||||", 0, {kTooFew}, kNone},
        KeyCase{"RootWithoutLevel2", "SHIFTR 5 ENTER F3", "", "5||||||", 1, {kTooFew}, kNone},
        KeyCase{"MissingOperandBeforeOverflow",
                "1 EEX 4 0 0 F4",
                "1E400",
                "||||||",
                0,
                {kTooFew},
                kNone},
        KeyCase{"EntryFailureOnEmptyStack",
                "SHIFTR 1 0 0 0 F2",
                "1000",
                "||||||",
                0,
                {kOverflow},
                kNone},
        KeyCase{"EntryOverflowOnEmptyStack",
                "1 EEX 4 0 0 F0",
                "1E400",
                "||||||",
                0,
                {kOverflow},
                kNone},
        KeyCase{"ZeroToNegativePower", "0 ENTER 1 CHS F4", "-1", "0||||||", 1, {kDivision}, kNone},
        KeyCase{"NegativeRootOfZero",
                "SHIFTR 0 ENTER 2 CHS ENTER F3",
                "",
                "-2|0|||||",
                2,
                {kDivision},
                kNone}));

// The 3 in the table is the shown text, rounded to 15 digits; the stack holds the unrounded
// double. The square key works from the shown number: the root of 2 shows as 1.4142135623731, and
// its square comes to 2.00000000000001 in the table.
TEST_F(EngineTest, CommonLogarithmStoresJustBelowThree) {
    Press("SHIFTR 1 0 0 0 F4");
    EXPECT_EQ(engine.value(1), 2.9999999999999996);
}

// The key raises e to the power 1000, which overflows. The layer is left out of the comparison
// because the told error disarms it.
TEST_F(EngineTest, FailingEntryPathLeavesTheStackAsItWas) {
    Press("7 ENTER 5 ENTER 9 ENTER DROP SHIFTL 1 0 0 0");
    const EngineState before = Capture(engine);
    Press("F5");
    const EngineState after = Capture(engine);
    EXPECT_EQ(after.stackLines, before.stackLines);
    EXPECT_EQ(after.count, before.count);
    EXPECT_EQ(after.values, before.values);
    // Each DROP takes one character off the entry 1000, so four empty it; + then adds 7 and 5,
    // which shows that the levels still work as operands.
    Press("DROP DROP DROP DROP +");
    EXPECT_EQ(engine.display().stack(1), "12");
}

// The common logarithm of -1 fails silently. The whole snapshot must match, with the entry -1 and
// the armed right layer in it.
TEST_F(EngineTest, SilentFailureLeavesEverythingButTheEntry) {
    Press("3 ENTER SHIFTR 1 CHS");
    const EngineState before = Capture(engine);
    Press("F4");
    EXPECT_EQ(Capture(engine), before);
}

// The arcsine of 1E308 notes its own error and hands the argument back; turning that into degrees
// multiplies it by about 57 and exceeds the double range. Both messages are told, in that order.
TEST_F(EngineTest, OverflowDuringDegreeConversionIsReported) {
    Press("DEGRAD 1 EEX 3 0 8 ENTER SHIFTL 1 EEX 3 0 8 F0");
    EXPECT_EQ(messages.shown, (std::vector<Message>{kAsin, kOverflow}));
    EXPECT_EQ(Levels(engine), "1E+308||||||");
    EXPECT_EQ(engine.display().stack(0), "1E308");
    EXPECT_EQ(engine.stackCount(), 1);
}

class FunctionsAtStackLimit : public EngineTest {
  protected:
    void SetUp() override {
        Press("DEGRAD 1 ENTER");
        // Enter on an empty entry still pushes a level, or this loop would not end. 32766 is one
        // below the largest std::int16_t, the type in which EngineState keeps the count.
        while (engine.stackCount() < 32766) {
            engine.run({Op::Enter});
        }
    }
};

// The sine of 30 degrees cannot overflow by itself; the error comes from the full stack. No layer
// is armed, so the whole snapshot can be compared, the typed 30 included.
TEST_F(FunctionsAtStackLimit, EntryGetsBackWhatWasTyped) {
    Press("3 0");
    const EngineState before = Capture(engine);
    Press("F0");
    EXPECT_EQ(messages.shown, std::vector<Message>{kOverflow});
    EXPECT_EQ(Capture(engine), before);
}

}  // namespace
}  // namespace zentavo::testing

namespace zentavo::testing {
namespace {

// Records, with each message, the state the engine is in when it tells it.
class StateAtMessage : public MessageSink {
  public:
    // The engine takes its sink when it is built, so the sink learns of the engine only
    // afterwards. Call this before running keys: showMessage() reads the display through this
    // pointer, which is null until then.
    void watch(const CalcEngine& engine) { engine_ = &engine; }
    void showMessage(const std::string& caption, const std::string& /*text*/) override {
        seen.push_back(
            {caption, engine_->display().stack(0), Levels(*engine_), engine_->armedLayer()});
    }
    struct Seen {
        std::string caption;
        std::string entry;
        std::string levels;
        Layer layer;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;

  private:
    const CalcEngine* engine_ = nullptr;
};

// The engine tells what it has to say once the key is done, in the order it arose: the
// front end may then show it over what it still shows of the display before the key.
TEST(EngineMessages, AreToldOnceTheKeyIsDone) {
    StateAtMessage told;
    MemorySettings settings;
    CalcEngine engine(told, settings);
    told.watch(engine);
    engine.load();
    // The inverse of 0 tells an error and stores 0; the arccosine of that 0 then succeeds, so one
    // message is expected. It already sees the 0 above the 5 and an empty entry.
    for (const Command key : ScriptCommands("5 ENTER 0 F5 SHIFTL F1")) {
        engine.run(key);
    }
    using Seen = StateAtMessage::Seen;
    EXPECT_EQ(told.seen, (std::vector<Seen>{{"Zentavo - Error", "", "0|5|||||", Layer::Base}}));
    for (const Command key : ScriptCommands("DROP DROP SHIFTL F1")) {
        engine.run(key);
    }
    ASSERT_EQ(told.seen.size(), 2u);
    // The two drops emptied the stack, so the arccosine has too few arguments. Layer::Base shows
    // that the layer was disarmed before the message was told.
    EXPECT_EQ(told.seen.back(), (Seen{"Zentavo - Error", "", "||||||", Layer::Base}));
}

}  // namespace
}  // namespace zentavo::testing
