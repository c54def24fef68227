/*
 * Checks how a window's place is turned into two ratios, near margin over far margin on each axis,
 * and back into a left and top edge on a screen that may have another size. Tables first test the
 * two directions apart, each without the store. The round trips then join them through the ratios'
 * text form, and the last tests go through the user's store under the names Left and Top. With
 * free space f, the screen's size less the window's, a ratio r gives the edge f × r / (1 + r).
 * Width and height are inputs on both ways and are never changed.
 */
#include "placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "conversions.h"
#include "preferences.h"
#include "settings_store.h"
#include "store_fixture.h"

namespace zentavo::settings {
namespace {

using testing::StoreTest;

// What the calculator does when it closes and when it opens: the ratios of its frame into the
// store, and the frame placed by the stored ratios.
void SavePlacement(const FrameTwips& frame, const ScreenTwips& screen) {
    StorePlacement(TheUserStore(), PlacementRatios(frame, screen));
}

FrameTwips RestorePlacement(const FrameTwips& frame, const ScreenTwips& screen) {
    // Preferences is built anew for each call, so the placement comes from what the store holds
    // now; the frame passed in supplies the size, and any edge that its ratio cannot move.
    return PlacedFrame(frame, screen, Preferences(TheUserStore()).placement());
}

// The calculator window's design frame (left 5775, top 2700) on a 19000 × 14400 screen:
// 15000 twips of free width, 11400 of free height.
constexpr FrameTwips kDesignFrame{5775, 2700, 4000, 3000};
constexpr ScreenTwips kScreen{19000, 14400};

struct RatioCase {
    const char* name;
    FrameTwips frame;
    std::optional<float> horizontal;
    std::optional<float> vertical;
};

void PrintTo(const RatioCase& c, std::ostream* out) {
    *out << c.name;
}

class PlacementRatiosTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(PlacementRatiosTest, LeftOverRightAndTopOverBottomMargin) {
    const MarginRatios ratios = PlacementRatios(GetParam().frame, kScreen);
    EXPECT_EQ(ratios.horizontal, GetParam().horizontal);
    EXPECT_EQ(ratios.vertical, GetParam().vertical);
}

// Inside has 3000 twips on the left and 19000 - 3000 - 4000 = 12000 on the right, so 0.25; above
// and below, 1800 / 9600 = 0.1875. A far margin of zero gives kFlushRatio whatever the near one
// is: negative for the window wider than the screen, or zero as well for the one as large as the
// screen. Past the right edge the far margin is negative: 16000 / -1000 = -16.
INSTANTIATE_TEST_SUITE_P(
    Table, PlacementRatiosTest,
    ::testing::Values(
        RatioCase{"Inside", {3000, 1800, 4000, 3000}, 0.25f, 0.1875f},
        RatioCase{"TopLeftCorner", {0, 0, 4000, 3000}, 0.0f, 0.0f},
        RatioCase{"Centred", {7500, 5700, 4000, 3000}, 1.0f, 1.0f},
        RatioCase{"TallWindow", {3000, 1800, 4000, 3000 + 6000}, 0.25f, 0.5f},
        RatioCase{"RightEdgeOnTheScreenEdge", {15000, 1800, 4000, 3000}, kFlushRatio, 0.1875f},
        RatioCase{"BottomEdgeOnTheScreenEdge", {3000, 11400, 4000, 3000}, 0.25f, kFlushRatio},
        RatioCase{
            "BothEdgesOnTheScreenEdges", {15000, 11400, 4000, 3000}, kFlushRatio, kFlushRatio},
        RatioCase{"WiderThanTheScreenFlushRight", {-1000, 0, 20000, 3000}, kFlushRatio, 0.0f},
        RatioCase{"AsLargeAsTheScreen", {0, 0, 19000, 14400}, kFlushRatio, kFlushRatio},
        RatioCase{"PastTheRightAndBottomEdges", {16000, 12400, 4000, 3000}, -16.0f, -12.4f},
        RatioCase{"LeftOfAndAboveTheScreen", {-1000, -600, 4000, 3000}, -0.0625f, -0.05f}),
    [](const auto& info) { return std::string(info.param.name); });

// A quotient beyond single precision fails like a division by zero.
TEST(PlacementRatios, QuotientBeyondSinglePrecisionIsNotProduced) {
    // The width of -1 cancels the left of 1, so the right margin is the whole 1e-39 and the
    // quotient 1e39, above the largest float of about 3.4e38. The vertical 0 / 1e-39 is an
    // ordinary 0: one axis failing does not touch the other.
    const ScreenTwips tiny{1e-39f, 1e-39f};
    const MarginRatios ratios = PlacementRatios({1, 0, -1, 0}, tiny);
    EXPECT_EQ(ratios.horizontal, std::nullopt);
    EXPECT_EQ(ratios.vertical, 0.0f);
}

struct PlacedCase {
    const char* name;
    std::optional<float> horizontal;
    std::optional<float> vertical;
    float left;
    float top;
};

void PrintTo(const PlacedCase& c, std::ostream* out) {
    *out << c.name;
}

class PlacedFrameTest : public ::testing::TestWithParam<PlacedCase> {};

TEST_P(PlacedFrameTest, MovesEachEdgeToItsRatioOrLeavesIt) {
    const FrameTwips placed =
        PlacedFrame(kDesignFrame, kScreen, {GetParam().horizontal, GetParam().vertical});
    EXPECT_EQ(placed.left, GetParam().left);
    EXPECT_EQ(placed.top, GetParam().top);
    EXPECT_EQ(placed.width, kDesignFrame.width);
    EXPECT_EQ(placed.height, kDesignFrame.height);
}

// For 0.25 the left edge is 15000 × 0.25 / 1.25 = 3000. At -1 the divisor 1 + r is zero, so that
// edge keeps its design place while the other still moves. -16 gives 15000 × -16 / -15 = 16000,
// off the right side. With 3e38 the product with 15000 overflows, which also leaves the edge,
// whereas kFlushRatio is small enough to pass and gives the full 15000.
INSTANTIATE_TEST_SUITE_P(
    Table, PlacedFrameTest,
    ::testing::Values(PlacedCase{"MissingRatiosCountAsZero", std::nullopt, std::nullopt, 0, 0},
                      PlacedCase{"ZeroIsTheTopLeftCorner", 0.0f, 0.0f, 0, 0},
                      PlacedCase{"OneIsCentred", 1.0f, 1.0f, 7500, 5700},
                      PlacedCase{"Inside", 0.25f, 0.1875f, 3000, 1800},
                      PlacedCase{"MinusOneLeavesTheLeftEdge", -1.0f, 0.25f, 5775, 2280},
                      PlacedCase{"MinusOneLeavesTheTopEdge", 0.25f, -1.0f, 3000, 2700},
                      PlacedCase{"Negative", -16.0f, -0.05f, 16000, -600},
                      PlacedCase{"FlushAgainstTheRightAndBottomEdges", kFlushRatio, kFlushRatio,
                                 15000, 11400},
                      PlacedCase{"ResultOverflowsAndLeavesTheEdge", 3e38f, 1.0f, 5775, 5700}),
    [](const auto& info) { return std::string(info.param.name); });

// What the store keeps between the two halves: the ratio in its text form.
FrameTwips RoundTrip(const FrameTwips& frame, const ScreenTwips& saved,
                     const ScreenTwips& restored) {
    const MarginRatios ratios = PlacementRatios(frame, saved);
    // The ratio goes through text and back, so it loses the same digits as in the store; a ratio
    // that was not produced stays absent.
    const auto stored = [](std::optional<float> ratio) {
        return ratio ? AsSingle(SingleText(*ratio)) : std::nullopt;
    };
    // The window opens at its design place with the saved size, so an edge that the ratios failed
    // to move would show up as 5775 or 2700.
    const FrameTwips loaded{kDesignFrame.left, kDesignFrame.top, frame.width, frame.height};
    return PlacedFrame(loaded, restored, {stored(ratios.horizontal), stored(ratios.vertical)});
}

// A window comes back where it was, far closer than the 15 twips of a pixel, from every
// place on the screen and partly off it.
TEST(PlacementRoundTrip, SameScreenGivesTheSamePlace) {
    const ScreenTwips screen{19200, 10800};
    const float width = 3900;
    const float height = 5400;
    // The sweep goes in steps of 7 and 11 pixels, from 100 pixels off one side to 100 off the
    // other. It also meets left = 15300 exactly, where the right margin is zero and the flush
    // ratio is used.
    for (float left = -1500; left <= screen.width - width + 1500; left += 15 * 7) {
        for (float top = -1500; top <= screen.height - height + 1500; top += 15 * 11) {
            const FrameTwips frame{left, top, width, height};
            const auto ratios = PlacementRatios(frame, screen);
            const FrameTwips placed = RoundTrip(frame, screen, screen);
            if (ratios.horizontal) {
                EXPECT_NEAR(placed.left, left, 0.01f) << left << ", " << top;
            }
            if (ratios.vertical) {
                EXPECT_NEAR(placed.top, top, 0.01f) << left << ", " << top;
            }
        }
    }
}

// On a larger screen the window keeps the ratio of its two margins on each axis.
TEST(PlacementRoundTrip, LargerScreenKeepsTheMarginRatios) {
    const ScreenTwips small{19200, 10800};
    const ScreenTwips large{28800, 16200};
    const float width = 3900;
    const float height = 5400;
    // Both loops stop short of the far edge, so the margins there stay above zero.
    for (float left = 0; left < small.width - width; left += 15 * 13) {
        for (float top = 0; top < small.height - height; top += 15 * 17) {
            const FrameTwips frame{left, top, width, height};
            const FrameTwips placed = RoundTrip(frame, small, large);
            const float rightBefore = small.width - (left + width);
            const float rightAfter = large.width - (placed.left + width);
            const float bottomBefore = small.height - (top + height);
            const float bottomAfter = large.height - (placed.top + height);
            // Equal ratios are compared by cross-multiplying, which avoids dividing by a small
            // margin. The tolerance grows with the product and is zero at left = 0, where the
            // placed edge must be exactly 0.
            EXPECT_NEAR(placed.left * rightBefore, left * rightAfter, 2e-6f * left * rightAfter)
                << left;
            EXPECT_NEAR(placed.top * bottomBefore, top * bottomAfter, 2e-6f * top * bottomAfter)
                << top;
        }
    }
    // A ratio of 1 survives the text unchanged, so the centre is compared exactly: 7650 on the
    // small screen becomes 12450 on the large one.
    const FrameTwips centred{(small.width - width) / 2, (small.height - height) / 2, width, height};
    const FrameTwips placedCentred = RoundTrip(centred, small, large);
    EXPECT_EQ(placedCentred.left, (large.width - width) / 2);
    EXPECT_EQ(placedCentred.top, (large.height - height) / 2);
    const FrameTwips placedCorner = RoundTrip({0, 0, width, height}, small, large);
    EXPECT_EQ(placedCorner.left, 0);
    EXPECT_EQ(placedCorner.top, 0);
    // Against the right and bottom edges it stays there.
    const FrameTwips placedFarCorner =
        RoundTrip({small.width - width, small.height - height, width, height}, small, large);
    EXPECT_NEAR(placedFarCorner.left, large.width - width, 0.01f);
    EXPECT_NEAR(placedFarCorner.top, large.height - height, 0.01f);
}

TEST_F(StoreTest, SavePlacementWritesTheRatioTexts) {
    SavePlacement({3000, 1800, 4000, 3000}, kScreen);
    EXPECT_EQ(TheUserStore().read("Left"), "0.25");
    EXPECT_EQ(TheUserStore().read("Top"), "0.1875");
    // Only the top moves: 2400 / 9000 does not end in decimal, so the stored text shows the
    // rounding to seven digits.
    SavePlacement({3000, 2400, 4000, 3000}, kScreen);
    EXPECT_EQ(TheUserStore().read("Left"), "0.25");
    EXPECT_EQ(TheUserStore().read("Top"), "0.2666667");
    SavePlacement({-1000, 12400, 4000, 3000}, kScreen);
    EXPECT_EQ(TheUserStore().read("Left"), "-0.0625");
    EXPECT_EQ(TheUserStore().read("Top"), "-12.4");
}

// A frame flush against the right or bottom edge has no far margin to divide by; what is
// stored for it, in the ratios' own text form, brings it back there.
TEST_F(StoreTest, EdgeOnTheScreenEdgeStoresTheFlushRatio) {
    struct Case {
        FrameTwips frame;
        std::string left;
        std::string top;
    };
    const std::vector<Case> cases = {
        {{15000, 1800, 4000, 3000}, "1e+30", "0.1875"},
        {{3000, 11400, 4000, 3000}, "0.25", "1e+30"},
        {{15000, 11400, 4000, 3000}, "1e+30", "1e+30"},
    };
    for (const auto& [frame, left, top] : cases) {
        // Neither name may keep this text: a save that left out the edge without a far margin
        // would be caught here.
        TheUserStore().write("Left", "earlier");
        TheUserStore().write("Top", "earlier");
        SavePlacement(frame, kScreen);
        EXPECT_EQ(TheUserStore().read("Left"), left);
        EXPECT_EQ(TheUserStore().read("Top"), top);
    }
}

TEST_F(StoreTest, SaveThenRestoreThroughTheStore) {
    // The frames include one that is a single pixel of 15 twips from both far edges, where the
    // ratios are large (14985 / 15 = 999), and a last one wider than the screen yet flush right,
    // whose free width is -1000.
    const std::vector<FrameTwips> frames = {
        {0, 0, 4000, 3000},          {3000, 1800, 4000, 3000},  {14985, 11385, 4000, 3000},
        {4455, 9000, 4000, 3000},    {-1000, -600, 4000, 3000}, {16000, 12400, 4000, 3000},
        {15000, 11400, 4000, 3000},  {15000, 0, 4000, 3000},    {0, 11400, 4000, 3000},
        {-1000, 11400, 20000, 3000},
    };
    for (const auto& frame : frames) {
        SavePlacement(frame, kScreen);
        const FrameTwips loaded{kDesignFrame.left, kDesignFrame.top, frame.width, frame.height};
        const FrameTwips placed = RestorePlacement(loaded, kScreen);
        EXPECT_NEAR(placed.left, frame.left, 0.01f);
        EXPECT_NEAR(placed.top, frame.top, 0.01f);
        EXPECT_EQ(placed.width, frame.width);
        EXPECT_EQ(placed.height, frame.height);
    }
}

struct StoredRatios {
    const char* name;
    std::optional<std::string> left;  // nothing: not stored
    std::optional<std::string> top;
    float placedLeft;
    float placedTop;
};

void PrintTo(const StoredRatios& c, std::ostream* out) {
    *out << c.name;
}

class RestorePlacementTest : public StoreTest,
                             public ::testing::WithParamInterface<StoredRatios> {};

TEST_P(RestorePlacementTest, ReadsTheStoredRatios) {
    // A name without a value is not written at all, so the case covers a store that lacks it.
    if (GetParam().left) {
        TheUserStore().write("Left", *GetParam().left);
    }
    if (GetParam().top) {
        TheUserStore().write("Top", *GetParam().top);
    }
    const FrameTwips placed = RestorePlacement(kDesignFrame, kScreen);
    EXPECT_EQ(placed.left, GetParam().placedLeft);
    EXPECT_EQ(placed.top, GetParam().placedTop);
}

// A text that is no number counts as 0 and moves the edge to the corner, unlike -1, which leaves
// it at the design place. The far-edge case also has the exponent in both letter cases, and a
// comma is read as the decimal point.
INSTANTIATE_TEST_SUITE_P(
    Table, RestorePlacementTest,
    ::testing::Values(StoredRatios{"NothingStoredIsTheTopLeftCorner", std::nullopt, std::nullopt, 0,
                                   0},
                      StoredRatios{"Zero", "0", "0", 0, 0},
                      StoredRatios{"Ratios", "0.25", "0.1875", 3000, 1800},
                      StoredRatios{"FlushAgainstTheFarEdges", "1e+30", "1E+30", 15000, 11400},
                      StoredRatios{"DecimalComma", "0,25", "0,1875", 3000, 1800},
                      StoredRatios{"MinusOneLeavesTheDesignPlace", "-1", "-1", 5775, 2700},
                      StoredRatios{"MinusOneOnOneAxis", "1", "-1", 7500, 2700},
                      StoredRatios{"NotANumberCountsAsZero", "left", "", 0, 0},
                      StoredRatios{"OnlyLeftStored", "1", std::nullopt, 7500, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zentavo::settings
