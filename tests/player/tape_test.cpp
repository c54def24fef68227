// The key player's tape: --tape prints it as text, --tape-keys as tokens that, played by the
// player again, give the display, stack and modes that the keys gave; PASTE:<text> pastes.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "journal.h"
#include "player_fixture.h"

namespace zentavo::testing {
namespace {

struct TapeCase {
    const char* name;
    std::vector<std::string> keys;
    std::string tape;
};

// GoogleTest finds this overload by argument-dependent lookup and names the case with it in its
// messages, instead of dumping the bytes of the struct.
void PrintTo(const TapeCase& c, std::ostream* os) {
    *os << c.name;
}

// Player is a GoogleTest fixture already, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PrintedTape : public Player, public ::testing::WithParamInterface<TapeCase> {};

TEST_P(PrintedTape, IsALinePerStepWithLevel1AfterATab) {
    std::vector<std::string> arguments{"--tape", "--seed", "7"};
    arguments.insert(arguments.end(), GetParam().keys.begin(), GetParam().keys.end());
    const PlayerRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, GetParam().tape);
}

// In UndoneMarkedAndALineSplit three UNDOs take back ×, 2 and ENTER, so the mark starts at ENTER
// and what would be the line "1 ENTER" is cut in two. In RedoneAndDropped REDO brings back only
// the 2; the 5 then extends it to 25 and the undone × leaves the tape. Refused keys and pastes,
// such as SWP on an empty stack or PASTE:x, print nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, PrintedTape,
    ::testing::Values(
        TapeCase{"Nothing", {}, ""},
        TapeCase{"Lines", {"1", "2", "ENTER", "3", "+", "4"}, "12 ENTER\t12\n3 +\t15\n4\t\n"},
        TapeCase{"UndoneMarkedAndALineSplit",
                 {"1", "ENTER", "2", "*", "UNDO", "UNDO", "UNDO"},
                 "1\t\n~ENTER\t1\n~2 ×\t2\n"},
        TapeCase{"RedoneAndDropped",
                 {"1", "ENTER", "2", "*", "UNDO", "UNDO", "REDO", "5"},
                 "1 ENTER\t1\n25\t\n"},
        TapeCase{"FailuresHaveNoLine",
                 {"SWP", "5", "ENTER", "0", "/", "DROP", "+"},
                 "5 ENTER\t5\n0 ⇐\t\n"},
        TapeCase{
            "ConstantsPastesAndThePalette",
            {"C9", "ENTER", "PASTE:-2.5e-3", "*", "PASTE:x", "5", "!"},
            "Elementary charge (C) ENTER\t1.6021773349E-19\npaste -2.5E-3 ×\t-4.00544333725E-22\n"
            "5 !\t120\n"},
        TapeCase{"TheAngleMode", {"DEGRAD", "9", "0", "F0"}, "Dec\t\n90 SIN\t1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The JSON of the display after the keys, without the key and the messages, which differ.
nlohmann::json Shown(const std::string& out) {
    // parse throws on text that is not one whole JSON document, which fails the test that called
    // this.
    nlohmann::json state = nlohmann::json::parse(out);
    state.erase("key");
    state.erase("messages");
    return state;
}

struct ReplayCase {
    const char* name;
    std::string keys;
};

void PrintTo(const ReplayCase& c, std::ostream* os) {
    *os << c.name;
}

class TapeKeys : public Player, public ::testing::WithParamInterface<ReplayCase> {
  protected:
    // The display after the keys, and after the tokens that --tape-keys printed for them,
    // played in the settings the keys left, as a user copies and plays them.
    std::pair<nlohmann::json, nlohmann::json> playedAndReplayed(const std::string& keys) {
        // The first run has a folder of its own. The other two share one, so the replay starts
        // from the settings that the keys left there, while the run that prints the tokens starts
        // from a folder as empty as the first.
        const std::filesystem::path first = folder_ / "first";
        const std::filesystem::path second = folder_ / "second";
        std::filesystem::create_directories(first);
        std::filesystem::create_directories(second);
        const PlayerRun played = RunPlayer({"--json", "--seed", "11"}, keys, first);
        const PlayerRun script = RunPlayer({"--tape-keys", "--seed", "11"}, keys, second);
        // No seed is given here, though both runs above have 11: RandSeeded can match only if the
        // tokens themselves carry what gives the same numbers.
        const PlayerRun replayed = RunPlayer({"--json"}, script.out, second);
        EXPECT_EQ(played.exitCode, 0);
        EXPECT_EQ(script.exitCode, 0);
        EXPECT_EQ(replayed.exitCode, 0) << script.out;
        EXPECT_EQ(replayed.err, "") << script.out;
        script_ = script.out;
        return {Shown(played.out), Shown(replayed.out)};
    }

    std::string script_;
};

TEST_P(TapeKeys, PlayBackToTheSameDisplay) {
    const auto [played, replayed] = playedAndReplayed(GetParam().keys);
    EXPECT_EQ(replayed, played) << script_;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TapeKeys,
    ::testing::Values(
        ReplayCase{"Arithmetic", "1 2 ENTER 3 + 4 * 2 / 1 -"},
        ReplayCase{"UndoAndRedo", "1 ENTER 2 ENTER 3 UNDO UNDO REDO DROP 4 UNDO 5 SWP"},
        ReplayCase{"Failures", "DROP SWP 5 ENTER 0 / ENTER 1 EEX 4 0 0 ENTER CHS"},
        ReplayCase{"Constants", "C23 ENTER C0 * 7 C5 ENTER C19 C17"},
        ReplayCase{"Pastes", "PASTE:1,5 PASTE:-2.5e-3 ENTER PASTE:7 PASTE:1e+3 1 ENTER 8 PASTE:.5"},
        ReplayCase{"ThePalette", "5 ! 1 2 ENTER 1 0 XOR NOT 3 AHSIN 2 ENTER 1 COMB 4 RDZ"},
        ReplayCase{"RandSeeded", "RAND ENTER 4 RAND * RAND RAND UNDO RAND"},
        ReplayCase{"LayersAndClear", "SHIFTL SHIFTL 4 SHIFTR F5 9 ENTER SHIFTL DROP UNDO SHIFTR"},
        ReplayCase{"AngleMode", "DEGRAD 3 0 F0 SHIFTL F0 DEGRAD 1 F1 DEGRAD UNDO"},
        ReplayCase{"TypedCharacters", "K49 K50 K13 K51 K43 K8 K57"}),
    [](const auto& info) { return std::string(info.param.name); });

// With more steps than the journal keeps, the tokens first build where the oldest step
// kept started; the spare values beneath the stack are not built.
TEST_F(TapeKeys, BuildWhereALongTapeStarts) {
    // This leaves 1.5, then -7, then a third at level 1, since SWP lifts the quotient of 1 and 3
    // over the -7. The loop then pushes these steps out of the journal, so the script has to paste
    // the three values, deepest first, before its first SHIFTL.
    std::string keys = "1 . 5 ENTER 1 ENTER 3 / 7 CHS SWP DEGRAD ";
    for (std::size_t step = 0; step < Journal::kMostSteps; ++step) {
        keys += "SHIFTL ";
    }
    keys += "9 +";
    auto [played, replayed] = playedAndReplayed(keys);
    EXPECT_TRUE(script_.starts_with(
        "PASTE:1.5 ENTER\nPASTE:-7 ENTER\nPASTE:0.3333333333333333 ENTER\nSHIFTL SHIFTL\n"))
        << script_;
    // The values array can be longer than count, and what lies past it is spare. Both arrays are
    // cut to the same length; a difference in count itself still fails the comparison below.
    const std::size_t count = played["count"];
    played["values"] =
        std::vector<double>(played["values"].begin(), played["values"].begin() + count);
    replayed["values"] =
        std::vector<double>(replayed["values"].begin(), replayed["values"].begin() + count);
    EXPECT_EQ(replayed, played) << script_;
}

TEST_F(Player, ATapeOptionGoesWithNoOtherOutputNorTheTrace) {
    // The first element names its type because the type of the list is deduced from it; the bare
    // braces after it then convert to that type.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--tape", "--json"},
                                                      {"--tape-keys", "--tape"},
                                                      {"--json", "--tape-keys"},
                                                      {"--tape", "--trace"},
                                                      {"--trace", "--tape-keys"}}) {
        const PlayerRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments[0] << " " << arguments[1];
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("zentavo-keys: ")) << run.err;
    }
    // The same option given twice is no conflict.
    EXPECT_EQ(Run({"--tape", "--tape"}).exitCode, 0);
}

// A paste as the window's: one step that Undo takes back, a refused text told with the
// window's message and changing nothing, and the token spelled back as it was written.
TEST_F(Player, PasteTokenPastesAsCtrlVDoes) {
    // With --trace each token gives a line of its own, so lines[2] is the state after the refused
    // paste. UNDO then goes from 1.5E3 straight back to 5, which shows that the refusal added no
    // step.
    const PlayerRun run =
        Run({"--json", "--trace", "5", "paste:1.5e3", "PASTE:1,234", "UNDO", "PASTE:"});
    ASSERT_EQ(run.exitCode, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1]["key"], "paste:1.5e3");
    EXPECT_EQ(lines[1]["entry"], "1.5E3");
    EXPECT_EQ(lines[2]["entry"], "1.5E3");
    EXPECT_EQ(lines[2]["messages"][0]["title"], "Zentavo - Paste Error");
    EXPECT_TRUE(lines[2]["messages"][0]["text"].get<std::string>().starts_with(
        "Not pasted: \u201C1,234\u201D"));
    EXPECT_EQ(lines[3]["entry"], "5");
    EXPECT_TRUE(
        lines[4]["messages"][0]["text"].get<std::string>().starts_with("Nothing was pasted."));
    // A text of 1025 characters still reaches the paste, which refuses it as too long; with one
    // character more the whole token is no longer recognised.
    const std::string longest = "PASTE:" + std::string(1025, '1');
    EXPECT_NE(Run({}, longest).err.find("It is longer"), std::string::npos);
    EXPECT_NE(Run({}, longest + "1").err.find("unknown token"), std::string::npos);
}

}  // namespace
}  // namespace zentavo::testing
