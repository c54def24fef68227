/*
 * Checks that a constant key puts a fixed text into the entry line, as if it had been typed, and
 * touches nothing else. Commands reach the engine either directly through run() or as script
 * tokens through Press(), and the tests then read the display lines and the stack back from the
 * same engine.
 */
#include "constants.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zentavo::testing {
namespace {

TEST_F(EngineTest, EveryConstantLoadsItsText) {
    const std::vector<std::string> texts{
        "1.66054021E-27",   "6.022136736E+23",      "9.274015431E-24",  "5.2917724924E-11",
        "1.38065812E-23",   "2.4263105822E-12",     "3.34358602E-27",   "9.109389754E-31",
        "1.6021773349E-19", "1.6021773349E-19",     "8.3145107",        "6.6725985E-11",
        "13.6056984",       "483597671400000",      "2.0678346161E-15", "1.67492861E-27",
        "5.050786617E-27",  "1.25663706143592E-06", "8.854187817E-12",  "6.6260754E-34",
        "1.6726231E-27",    "25812.805612",         "10973731.53413",   "299792458"};
    ASSERT_EQ(texts.size(), kConstantCount);
    // Nothing clears the entry between rounds: each constant overwrites the text of the one
    // before, so the count is still 0 after the loop.
    for (std::size_t item = 0; item < kConstantCount; ++item) {
        engine.run({Op::Constant, static_cast<int>(item)});
        EXPECT_EQ(engine.display().stack(0), texts[item]) << PhysicalConstants()[item].caption;
    }
    EXPECT_EQ(engine.stackCount(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(PhysicalConstants, CaptionsNameTheItems) {
    EXPECT_STREQ(PhysicalConstants()[0].caption, "Atomic mass unit (kg)");
    EXPECT_STREQ(PhysicalConstants()[11].caption, "Gravitational constant (N*m²/kg²)");
    EXPECT_STREQ(PhysicalConstants()[23].caption, "Speed of light in vacuum (m/s)");
}

TEST_F(EngineTest, ConstantReplacesTheEntryAndPushesLikeTypedText) {
    Press("1 2 C23");
    EXPECT_EQ(engine.display().stack(0), "299792458");
    Press("ENTER C17 5");
    EXPECT_EQ(engine.display().stack(1), "299792458");
    EXPECT_EQ(engine.value(1), 299792458.0);
    // The typed 5 joins the end of the constant's text, so E-06 becomes E-065.
    EXPECT_EQ(engine.display().stack(0), "1.25663706143592E-065");
}

TEST_F(EngineTest, ConstantLeavesTheLayerAndStackAlone) {
    Load();
    Press("3 ENTER SHIFTL");
    const EngineState before = Capture(engine);
    Press("C12");
    EngineState after = Capture(engine);
    EXPECT_EQ(after.stackLines[0], "13.6056984");
    // Copying the one line that may differ lets the comparison cover the rest, the armed left
    // layer included.
    after.stackLines[0] = before.stackLines[0];
    EXPECT_EQ(after, before);
}

TEST_F(EngineTest, ConstantIndexOutsideTheMenuDoesNothing) {
    Press("4");
    // The last item has index 23, so 24 is the first one past it.
    for (const int index : {-1, 24, 1000}) {
        engine.run({Op::Constant, index});
    }
    EXPECT_EQ(engine.display().stack(0), "4");
}

}  // namespace
}  // namespace zentavo::testing
