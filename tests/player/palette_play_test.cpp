// The functions palette's tokens and the seed of RAND's generator, through the key player.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player_fixture.h"

namespace zentavo::testing {
namespace {

TEST_F(Player, PaletteTokensActInAnyLetterCase) {
    const auto lines = Lines(
        Run({"--json", "--trace", "5", "!", "4", "fact", "1", "2", "ENTER", "1", "0", "Nand"}).out);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1]["key"], "!");
    EXPECT_EQ(lines[1]["levels"][0], "120");
    EXPECT_EQ(lines[3]["key"], "fact");
    EXPECT_EQ(lines[3]["levels"][0], "24");
    EXPECT_EQ(lines[9]["key"], "Nand");
    // 12 is 1100 and 10 is 1010 in binary; their AND is 8, and inverting every bit of 8 gives -9.
    EXPECT_EQ(lines[9]["levels"][0], "-9");
}

// A seed repeats a run's numbers; without one, each run draws its own.
TEST_F(Player, SeedRepeatsTheRandomNumbers) {
    const std::vector<std::string> keys{"RAND", "ENTER", "RAND"};
    auto seeded = [&](const std::string& seed) {
        std::vector<std::string> arguments{"--seed", seed};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        const PlayerRun run = Run(arguments);
        // EXPECT, not ASSERT: a fatal assertion returns nothing, which a lambda returning a string
        // can't do.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    };
    // The largest 64-bit unsigned number, 2^64 - 1, is still a valid seed.
    EXPECT_EQ(seeded("18446744073709551615"), seeded("18446744073709551615"));
    EXPECT_NE(seeded("1"), seeded("2"));
    EXPECT_NE(Run(keys).out, Run(keys).out);
}

TEST_F(Player, SeedThatIsNoWholeNumberIsAnError) {
    // In turn: no value, a negative one, trailing letters, 2^64 (one past the largest seed) and an
    // empty value. Each is refused with exit code 2 and no output.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--seed"},
                                                      {"--seed", "-1"},
                                                      {"--seed", "1x", "RAND"},
                                                      {"--seed", "18446744073709551616", "RAND"},
                                                      {"--seed", "", "RAND"}}) {
        const PlayerRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.size();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--seed needs a whole number"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace zentavo::testing
