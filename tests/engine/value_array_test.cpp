#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "value_array.h"

namespace zentavo::testing {
namespace {

TEST_F(EngineTest, FirstPushMakesTwoElements) {
    Press("7 ENTER");
    EXPECT_EQ(engine.valueElements(), (std::vector<double>{7, 0}));
    EXPECT_EQ(engine.stackCount(), 1);
}

// A duplicate is the bare move up: every value one level deeper, level 1 kept.
TEST_F(EngineTest, PushesKeepOneSpareElement) {
    Press("1 ENTER 2 ENTER 3 ENTER");
    EXPECT_EQ(engine.valueElements(), (std::vector<double>{3, 2, 1, 0}));
    Press("ENTER");
    EXPECT_EQ(engine.valueElements(), (std::vector<double>{3, 3, 2, 1, 0}));
    EXPECT_EQ(engine.stackCount(), 4);
    EXPECT_EQ(Levels(engine), "3|3|2|1|||");
}

TEST_F(EngineTest, DropsKeepSizeAndStaleValues) {
    Press("1 ENTER 2 ENTER 3 ENTER DROP DROP");
    EXPECT_EQ(engine.valueElements(), (std::vector<double>{1, 1, 1, 0}));
    Press("7 ENTER");
    // A push shrinks the array back to one spare element, keeping the old second spare.
    EXPECT_EQ(engine.valueElements(), (std::vector<double>{7, 1, 1}));
}

TEST_F(EngineTest, DropBelowLevel7WritesNoLineButMovesValues) {
    for (int v = 1; v <= 10; ++v) {
        Press(std::to_string(v % 10) + " ENTER");
    }
    Press("DROP");
    EXPECT_EQ(Levels(engine), "9|8|7|6|5|4|3");
    EXPECT_EQ(engine.display().stack(8), "");
    EXPECT_EQ(engine.valueElements(), (std::vector<double>{9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 0}));
    EXPECT_EQ(engine.stackCount(), 9);
}

// Combining the only two values moves nothing down: the second line is blanked by hand.
TEST_F(EngineTest, CombiningTheLastTwoValuesBlanksLevel2) {
    Press("1 ENTER 2 ENTER +");
    EXPECT_EQ(Levels(engine), "3||||||");
    EXPECT_EQ(engine.valueElements(), (std::vector<double>{3, 1, 0}));
    EXPECT_EQ(engine.stackCount(), 1);
}

// A refused duplicate on an emptied stack writes no line.
TEST_F(EngineTest, RefreshWithEmptyStackWritesNothing) {
    Press("1 ENTER DROP");
    const EngineState before = Capture(engine);
    Press("ENTER");
    EXPECT_EQ(Capture(engine), before);
    EXPECT_EQ(messages.shown, std::vector<Message>{Shown("DUP Error", "Too Few Arguments")});
}

TEST(DisplayModel, CutsTextToEachLinesCapacity) {
    DisplayModel display;
    const std::string long_text(150, '7');
    for (std::size_t line = 0; line < DisplayModel::kStackLines; ++line) {
        display.setStack(line, long_text);
    }
    EXPECT_EQ(display.stack(0).size(), 100u);
    for (std::size_t line = 1; line <= 6; ++line) {
        EXPECT_EQ(display.stack(line).size(), 35u);
    }
    EXPECT_EQ(display.stack(7).size(), 150u);
    EXPECT_EQ(display.stack(8).size(), 150u);
}

// The two-part storage must look exactly like a plain array moved element by element.
TEST(ValueArray, MatchesAPlainArrayUnderMixedOperations) {
    ValueArray array;
    std::vector<double> plain;
    std::size_t count = 0;
    double next = 1;
    for (int step = 0; step < 400; ++step) {
        const int action = (step * 7 + step / 13) % 5;
        if (action <= 1 || count < 2) {
            std::vector<double> resized(plain);
            resized.resize(count + 2, 0.0);
            for (std::size_t n = count; n >= 1; --n) {
                resized[n] = resized[n - 1];
            }
            plain = resized;
            array.moveUp(count);
            array.set(1, next);
            plain[0] = next++;
            ++count;
        } else {
            const std::size_t level = action == 2 ? 1 : 2;
            for (std::size_t i = level; i < count; ++i) {
                plain[i - 1] = plain[i];
            }
            array.moveDown(level, count);
            --count;
        }
        ASSERT_EQ(array.elements(), plain) << "count " << count;
    }
}

// Every move is taken back exactly, spare elements included: undone latest first, each
// leaves the array as it was before that move.
TEST(ValueArray, TakesEveryMoveBackExactly) {
    ValueArray array;
    std::vector<std::vector<double>> before;
    std::vector<std::function<void()>> undo;
    std::size_t count = 0;
    double next = 1;
    for (int step = 0; step < 600; ++step) {
        before.push_back(array.elements());
        const int action = (step * 11 + step / 7) % 6;
        if (action <= 2 || count < 2) {
            const ValueArray::MovedUp moved = array.moveUp(count);
            undo.emplace_back([&array, moved] { array.undoMoveUp(moved); });
            ++count;
        } else if (action == 5) {
            const double old = array.at(1);
            array.set(1, next++);
            undo.emplace_back([&array, old] { array.set(1, old); });
        } else {
            const std::size_t level = action == 3 || count < 3 ? 1 : 2;
            const auto removed = array.moveDown(level, count);
            ASSERT_TRUE(removed);
            undo.emplace_back(
                [&array, level, count, r = *removed] { array.undoMoveDown(level, count, r); });
            --count;
        }
    }
    while (!undo.empty()) {
        undo.back()();
        undo.pop_back();
        ASSERT_EQ(array.elements(), before.back()) << "after undoing move " << undo.size();
        before.pop_back();
    }
}

// A push after drops shrinks the array; undone, the dropped spare elements come back.
TEST(ValueArray, UndoneMoveUpBringsBackTheElementsItDropped) {
    ValueArray array;
    array.assign({5, 4, 3, 2, 1, 0});
    const std::vector<double> before = array.elements();
    const ValueArray::MovedUp moved = array.moveUp(1);
    EXPECT_EQ(array.elements(), (std::vector<double>{5, 5, 3}));
    array.undoMoveUp(moved);
    EXPECT_EQ(array.elements(), before);
}

}  // namespace
}  // namespace zentavo::testing
