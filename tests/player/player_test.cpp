/*
 * Runs the built key player once or more in each test and checks what its caller sees: exit
 * status, standard output and standard error. Runs within a test share the fixture's configuration
 * folder, so an angle mode stored by one is read by the next, while another test starts with an
 * empty folder. JSON output goes through Lines(), one object a line. Status 1 stands for input,
 * output or memory that failed, and 2 for an unknown token or option. Later tests pass a Plumbing
 * that puts the player into a shell pipeline, to close pipes, limit memory or generate long input.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "player_fixture.h"

namespace zentavo::testing {
namespace {

TEST_F(Player, PrintsTheDisplayAsText) {
    const PlayerRun run = Run({"2", "ENTER", "3", "+", "1", "."});
    EXPECT_EQ(run.exitCode, 0);
    // The status line comes first, then levels 7 down to 1, then the entry: 2 ENTER 3 + leaves 5
    // on level 1, while "1." is still being typed.
    EXPECT_EQ(run.out, "  RAD\n7: \n6: \n5: \n4: \n3: \n2: \n1: 5\n1.\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(Player, WritesMessagesToStandardError) {
    // DROP meets an empty stack and + has only the 5 to work on. Such messages belong to the
    // calculation, so the exit status stays 0.
    const PlayerRun run = Run({"DROP", "5", "+"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err,
              "Zentavo - Drop Error: Too Few Arguments\nZentavo - Error: Too Few Arguments\n");
}

TEST_F(Player, JsonDescribesTheWholeState) {
    const PlayerRun run = Run({"--json", "1", "enter", "3", "/", "drop"});
    ASSERT_EQ(run.exitCode, 0);
    const auto lines = Lines(run.out);
    // Without --trace five keys give a single object, for the state after the last one, whose
    // token keeps the letter case it was given in.
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json& state = lines[0];
    EXPECT_EQ(state["key"], "drop");
    EXPECT_EQ(state["status"], "  RAD");
    EXPECT_EQ(state["entry"], "");
    EXPECT_EQ(state["levels"], nlohmann::json::array({"", "", "", "", "", "", ""}));
    EXPECT_EQ(state["spare"], "");
    EXPECT_EQ(state["count"], 0);
    // `values` is not cut back to `count`: after the drop the count is 0 and the levels are blank,
    // yet two values remain, the first still the quotient 1/3.
    ASSERT_EQ(state["values"].size(), 2u);
    EXPECT_EQ(state["values"][0].get<double>(), 1.0 / 3);
    EXPECT_EQ(state["shift"], "none");
    EXPECT_EQ(state["degrees"], false);
    EXPECT_EQ(state["captions"],
              nlohmann::json::parse(R"({"F0":"SIN","F1":"COS","F2":"TAN","F3":"SQR","F4":"Y^X",
                                        "F5":"1/X","DROP":"⇐","DEGRAD":"Dec"})"));
    EXPECT_EQ(state["fonts"]["DROP"], nlohmann::json::parse(R"({"face":"Symbol","size":9.75})"));
    EXPECT_EQ(state["fonts"]["F3"],
              nlohmann::json::parse(R"({"face":"MS Sans Serif","size":8.25})"));
    EXPECT_EQ(state["messages"], nlohmann::json::array());
}

TEST_F(Player, TraceGivesOneObjectPerKeyWithItsMessages) {
    const PlayerRun run = Run({"--json", "--trace", "ENTER", "5", "ENTER"});
    ASSERT_EQ(run.exitCode, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["key"], "ENTER");
    // ENTER with nothing typed duplicates level 1, which an empty stack cannot do. The message
    // belongs to this key's object alone; the next one has an empty list.
    EXPECT_EQ(
        lines[0]["messages"],
        nlohmann::json::parse(R"([{"title":"Zentavo - DUP Error","text":"Too Few Arguments"}])"));
    EXPECT_EQ(lines[1]["key"], "5");
    EXPECT_EQ(lines[1]["entry"], "5");
    EXPECT_EQ(lines[1]["messages"], nlohmann::json::array());
    EXPECT_EQ(lines[2]["levels"][0], "5");
}

TEST_F(Player, NoKeysGivesTheStartDisplayWithNullKey) {
    const auto lines = Lines(Run({"--json"}).out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]["key"].is_null());
    EXPECT_EQ(lines[0]["values"], nlohmann::json::array());
}

TEST_F(Player, ReadsStandardInputWithComments) {
    // With no token among the arguments the script is read from standard input. If the DROP in the
    // last comment were played, the 5 would be gone from level 1.
    const PlayerRun run = Run({"--json"}, "2 ENTER   # push two\n\t3\n+ # then add\n# DROP\n");
    ASSERT_EQ(run.exitCode, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["levels"][0], "5");
    EXPECT_EQ(lines[0]["key"], "+");
}

TEST_F(Player, FunctionShiftAndConstantTokensAct) {
    const auto lines =
        Lines(Run({"--json", "--trace", "SHIFTR", "1", "0", "0", "0", "F4", "C19", "shiftl"}).out);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0]["shift"], "right");
    EXPECT_EQ(lines[0]["captions"]["F4"], "LOG");
    EXPECT_EQ(lines[0]["captions"]["DROP"], "CLR");
    EXPECT_EQ(lines[0]["fonts"]["F5"],
              nlohmann::json::parse(R"({"face":"MS Sans Serif","size":10})"));
    EXPECT_EQ(lines[0]["status"], "  RAD         -->");
    // Object 5 belongs to F4, the sixth key. The shift set by SHIFTR outlasts the digits and is
    // used up here, making F4 act as LOG: the level shows a rounded 3 for log 1000, the value
    // keeps the unrounded result.
    const nlohmann::json& log = lines[5];
    EXPECT_EQ(log["levels"][0], "3");
    EXPECT_EQ(log["values"][0].get<double>(), 2.9999999999999996);
    EXPECT_EQ(log["shift"], "none");
    EXPECT_EQ(lines[6]["entry"], "6.6260754E-34");
    EXPECT_EQ(lines[7]["shift"], "left");
    EXPECT_EQ(lines[7]["captions"]["F5"], "e^x");
}

TEST_F(Player, AngleModeCarriesOverToTheNextRun) {
    ASSERT_EQ(Run({"DEGRAD"}).exitCode, 0);
    auto lines = Lines(Run({"--json"}).out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["degrees"], true);
    EXPECT_EQ(lines[0]["status"], "     ");
    // The caption names the mode the key would switch to: Rad while in degrees, Dec while in
    // radians.
    EXPECT_EQ(lines[0]["captions"]["DEGRAD"], "Rad");

    ASSERT_EQ(Run({"DEGRAD"}).exitCode, 0);
    lines = Lines(Run({"--json", "4", "5", "F2"}).out);
    EXPECT_EQ(lines[0]["degrees"], false);
    // The tangent of 45 radians; in degrees it would be 1, so this shows that the second DEGRAD
    // was stored as well.
    EXPECT_EQ(lines[0]["levels"][0], "1.61977519054386");
}

TEST_F(Player, UnknownTokenPlaysNothing) {
    const PlayerRun run = Run({"2", "ENTER", "FOO", "DROP"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("'FOO'"), std::string::npos) << run.err;
    // Positions count from 1. The two good tokens before FOO leave no trace on standard output.
    EXPECT_NE(run.err.find("position 3"), std::string::npos) << run.err;
}

TEST_F(Player, UnknownTokenOnStandardInput) {
    const PlayerRun run = Run({}, "1 2 # fine\nC24\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("'C24'"), std::string::npos) << run.err;
}

TEST_F(Player, UnknownOptionIsAnError) {
    const PlayerRun run = Run({"--jsn", "2"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
}

// Output that cannot be written is a failure, however it is lost.
struct LostOutput {
    const char* name;
    Plumbing plumbing;
    std::vector<std::string> arguments;
};

void PrintTo(const LostOutput& c, std::ostream* os) {
    *os << c.name;
}

// Player already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class OutputLost : public Player, public ::testing::WithParamInterface<LostOutput> {};

TEST_P(OutputLost, IsReportedWithStatus1) {
    Plumbing plumbing = GetParam().plumbing;
    const std::string status = (folder_ / "status").string();
    // A command given here must hold STATUS twice, once where the player's status is written and
    // once where it is read back. Each call replaces the first one left, and replace() throws if
    // there is none.
    if (!plumbing.around.empty()) {
        plumbing.around.replace(plumbing.around.find("STATUS"), 6, status);
        plumbing.around.replace(plumbing.around.find("STATUS"), 6, status);
    }
    const PlayerRun run = Run(GetParam().arguments, "", plumbing);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("zentavo-keys: cannot write output"), std::string::npos) << run.err;
}

// With --trace the 800 keys give 800 JSON objects, enough that the player is still writing when
// the reader has gone.
std::vector<std::string> ManyKeys() {
    std::vector<std::string> keys{"--json", "--trace"};
    for (int i = 0; i < 400; ++i) {
        keys.insert(keys.end(), {"1", "ENTER"});
    }
    return keys;
}

// /dev/full can be opened but fails every write for lack of space, and ">&-" starts the player
// with standard output closed. In the pipe cases `out` is a single space: not empty, so the
// default file is not used, yet no redirection either, which leaves the output to the pipe. They
// pass the player's status through a file because a pipeline returns the status of its last
// command.
INSTANTIATE_TEST_SUITE_P(
    Player, OutputLost,
    ::testing::Values(
        LostOutput{"FullDisk", {.in = "", .out = ">/dev/full", .around = ""}, {"2", "ENTER"}},
        LostOutput{"ClosedStandardOutput", {.in = "", .out = ">&-", .around = ""}, {"2", "ENTER"}},
        // With SIGPIPE ignored the player sees the closed pipe as a failed write.
        LostOutput{"ClosedPipe",
                   {.in = "",
                    .out = " ",
                    .around = "trap '' PIPE; { PLAYER; echo $? >STATUS; } | true; "
                              "exit $(cat STATUS)"},
                   ManyKeys()},
        // With the signal's default action too: the player ignores it itself.
        LostOutput{"PipeClosedByItsReader",
                   {.in = "",
                    .out = " ",
                    .around = "{ PLAYER; echo $? >STATUS; } | head -c1 >/dev/null; "
                              "exit $(cat STATUS)"},
                   ManyKeys()}));

TEST_F(Player, ClosedPipeLeavesThePipelineTheReadersStatus) {
    const PlayerRun run = Run(ManyKeys(), "", {.in = "", .out = " ", .around = "PLAYER | true"});
    EXPECT_EQ(run.exitCode, 0);  // the pipeline's status is the reader's
}

struct UnreadableInput {
    const char* name;
    std::string in;
};

void PrintTo(const UnreadableInput& c, std::ostream* os) {
    *os << c.name;
}

class InputUnreadable : public Player, public ::testing::WithParamInterface<UnreadableInput> {};

TEST_P(InputUnreadable, IsReportedWithStatus1AndNoCoreDump) {
    std::string in = GetParam().in;
    // "<FOLDER" becomes a redirection from the test's own folder: the shell can open a folder, and
    // the failure comes only when the player reads from it. "<&-" has nothing to replace.
    if (const auto at = in.find("FOLDER"); at != std::string::npos) {
        in.replace(at, 6, folder_.string());
    }
    const PlayerRun run = Run({"--json"}, "", {.in = in, .out = "", .around = ""});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("zentavo-keys: cannot read input: "), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Player, InputUnreadable,
                         ::testing::Values(UnreadableInput{"ClosedStandardInput", "<&-"},
                                           UnreadableInput{"AFolder", "<FOLDER"}));

// Far more keys than the memory allowed can hold: a clear message, not an abort.
TEST_F(Player, RunningOutOfMemoryIsReportedWithStatus1) {
#ifdef ZENTAVO_SANITIZED
    GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
#endif
    // 200,000,000 bytes of "1" and a newline are 100 million keys, and ulimit -v counts in units
    // of 1024 bytes, so about 100 MB is left: hardly one byte for each key. The parentheses keep
    // the limit to the player, and the space in `in` leaves its standard input to the pipe.
    const PlayerRun run = Run(
        {}, "",
        {.in = " ", .out = "", .around = "yes 1 | head -c 200000000 | (ulimit -v 100000; PLAYER)"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "zentavo-keys: out of memory\n");
}

// The first word of a file that a shell command wrote, "" when there is none.
std::string FirstWord(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string word;
    // The extraction skips the blanks that some versions of wc put before the number, and leaves
    // the word empty if the file could not be opened.
    file >> word;
    return word;
}

// A message on every one of half a million keys: the JSON lists them all, in memory that
// follows the number of keys (a tree of them took over 250 MB).
TEST_F(Player, JsonListsAMessageOnEveryKeyInLittleMemory) {
#ifdef ZENTAVO_SANITIZED
    GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
#endif
    constexpr std::size_t kKeys = 500'000;
    const std::string message = R"({"title":"Zentavo - Drop Error","text":"Too Few Arguments"})";
    const std::string one = Run({"--json", "DROP"}).out;
    // The size worked out below counts on the message being written in exactly this compact form.
    ASSERT_NE(one.find("[" + message + "]"), std::string::npos) << one;
    const auto status = folder_ / "status";
    const auto size = folder_ / "size";
    // The output goes straight to wc, which stores only its size, and the player's own status goes
    // to a file, as the pipeline would return that of wc.
    const PlayerRun run = Run({"--json"}, "",
                              {.in = " ",
                               .out = " ",
                               .around = "yes DROP | head -n " + std::to_string(kKeys) +
                                         " | { (ulimit -v 100000; PLAYER); echo $? >" +
                                         status.string() + "; } | wc -c >" + size.string()});
    EXPECT_EQ(FirstWord(status), "0");
    // Each key after the first adds one message and one comma and changes nothing else, so three
    // keys would take one.size() + 2 * (message.size() + 1) bytes.
    EXPECT_EQ(FirstWord(size), std::to_string(one.size() + (kKeys - 1) * (message.size() + 1)));
    EXPECT_EQ(run.err.size(),
              kKeys * std::string("Zentavo - Drop Error: Too Few Arguments\n").size());
}

// What is echoed of an unknown token cannot steer the terminal, nor flood it.
TEST_F(Player, UnknownTokenIsShownEscapedAndCut) {
    const std::string title = "\x1b]0;owned\x07";
    PlayerRun run = Run({"1", title});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "zentavo-keys: unknown token '\\x1b]0;owned\\x07' at position 2\n");

    // This token goes through standard input, as Linux does not accept a single argument of that
    // length. ENTER is position 1, so the long token is at 2.
    run = Run({}, "ENTER " + std::string(10'000'000, 'A') + " DROP");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "zentavo-keys: unknown token '" + std::string(40, 'A') +
                           "... (10000000 characters)' at position 2\n");
}

// --help and --version answer at once, wherever they stand among the arguments, and play
// nothing: a DEGRAD before them stores no angle mode. An unknown option before them is
// still an error.
TEST_F(Player, HelpAndVersionAnswerAndPlayNothing) {
    const std::string version = "zentavo-keys " ZENTAVO_VERSION "\n";
    const std::string usage =
        "Usage: zentavo-keys [--json | --tape | --tape-keys] [--trace] [--seed N] [TOKEN ...]\n";
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string out;  // all of it, or its first line for the usage
    };
    // The first argument that settles the matter wins: --help before --version gives the usage,
    // --jsn before --version an error, and FOO after --version is not complained about. Options
    // must match whole, so --versions and -version are unknown.
    const std::vector<Case> cases{
        {{"--version"}, 0, version},
        {{"DEGRAD", "--json", "--version", "FOO"}, 0, version},
        {{"--help"}, 0, usage},
        {{"-h"}, 0, usage},
        {{"DEGRAD", "--help", "--version"}, 0, usage},
        {{"--versions"}, 2, ""},
        {{"--jsn", "--version"}, 2, ""},
        {{"-version"}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const PlayerRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Without a newline in the output, find() gives npos, and adding 1 wraps it to 0: the
        // first line is then empty, as the error cases expect.
        EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), c.out);
        if (c.out == version) {
            EXPECT_EQ(run.out, version);
        }
        if (c.exitCode == 0) {
            EXPECT_EQ(run.err, "");
        }
        // A new run in the same folder reads the stored angle mode, which would be degrees if a
        // DEGRAD among the arguments had been played.
        EXPECT_EQ(Lines(Run({"--json"}).out).at(0)["degrees"], false);
    }
}

}  // namespace
}  // namespace zentavo::testing
