/*
 * Checks the key tokens in both directions: which texts parse to which press, and which runs of
 * tokens stand for the named keys. The reader tests feed a script to TokenReader in pieces and
 * collect what its sink callback receives; finish() must follow the last feed(), since a token at
 * the very end has no whitespace after it. The remaining tests go from a parsed press back to its
 * spelling, and from unknown text to a printable form. Each test builds its own reader and lists,
 * so their order does not matter.
 */
#include "key_tokens.h"
#include "token_reader.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace zentavo::keys {
namespace {

struct TokenCase {
    const char* token;
    Press press;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TokenCase; without it a failing case is printed as raw bytes.
void PrintTo(const TokenCase& c, std::ostream* os) {
    *os << c.token;
}

class KnownTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(KnownTokens, NameTheirKey) {
    const auto press = ParseToken(GetParam().token);
    ASSERT_TRUE(press) << GetParam().token;
    EXPECT_EQ(*press, GetParam().press) << GetParam().token;
}

// Numbered tokens are tried at both ends, such as C0 and C23 or K0 and K65535, and names in mixed
// letter case. FACT and ! are two spellings of one press, palette entry 13.
INSTANTIATE_TEST_SUITE_P(
    Table, KnownTokens,
    ::testing::Values(
        TokenCase{"0", Command{Op::Digit, 0}}, TokenCase{"9", Command{Op::Digit, 9}},
        TokenCase{".", Command{Op::Decimal}}, TokenCase{"EEX", Command{Op::Exponent}},
        TokenCase{"chs", Command{Op::ChangeSign}}, TokenCase{"Pi", Command{Op::Pi}},
        TokenCase{"ENTER", Command{Op::Enter}}, TokenCase{"swp", Command{Op::Swap}},
        TokenCase{"DROP", Command{Op::Drop}}, TokenCase{"/", Command{Op::Divide}},
        TokenCase{"*", Command{Op::Multiply}}, TokenCase{"-", Command{Op::Subtract}},
        TokenCase{"+", Command{Op::Add}}, TokenCase{"f0", Command{Op::Function, 0}},
        TokenCase{"F5", Command{Op::Function, 5}}, TokenCase{"SHIFTL", Command{Op::ShiftLeft}},
        TokenCase{"shiftr", Command{Op::ShiftRight}}, TokenCase{"DegRad", Command{Op::AngleMode}},
        TokenCase{"C0", Command{Op::Constant, 0}}, TokenCase{"c23", Command{Op::Constant, 23}},
        TokenCase{"K13", TypedCharacter{13}}, TokenCase{"k8", TypedCharacter{8}},
        TokenCase{"K0", TypedCharacter{0}}, TokenCase{"K65535", TypedCharacter{65535}},
        TokenCase{"AHSIN", Command{Op::Palette, 0}}, TokenCase{"xor", Command{Op::Palette, 8}},
        TokenCase{"Rand", Command{Op::Palette, 11}}, TokenCase{"FACT", Command{Op::Palette, 13}},
        TokenCase{"!", Command{Op::Palette, 13}}));

// The tokens a run stands for: its first, its last and the numbers between.
std::vector<std::string> Expanded(const TokenRun& run) {
    // A run of one token may have no number in it; below this point a digit must be found, as
    // substr() throws when given npos.
    if (run.first == run.last) {
        return {run.first};
    }
    // For F0 to F5 the prefix is "F" and n counts from 0 to 5; for 0 to 9 the prefix is empty and
    // the tokens are the bare digits.
    const auto digits = run.first.find_first_of("0123456789");
    const std::string prefix = run.first.substr(0, digits);
    std::vector<std::string> tokens;
    for (int n = std::stoi(run.first.substr(digits)); n <= std::stoi(run.last.substr(digits));
         ++n) {
        tokens.push_back(prefix + std::to_string(n));
    }
    return tokens;
}

// The usage text and the manual page name the tokens in runs: together the runs stand for
// every named key once, in order, and then for each family and the paste.
TEST(TokenRuns, StandForEveryTokenOnce) {
    std::vector<std::string> named;
    const std::vector<TokenRun> runs = TokenRuns();
    ASSERT_GE(runs.size(), 3u);
    // The last three runs are checked by hand below. Adding 3 to i, rather than subtracting it
    // from the unsigned size, cannot wrap round for a short list.
    for (std::size_t i = 0; i + 3 < runs.size(); ++i) {
        for (const std::string& token : Expanded(runs[i])) {
            named.push_back(token);
        }
    }
    std::vector<std::string> expected;
    for (const NamedKey& key : NamedKeys()) {
        expected.emplace_back(key.name);
    }
    EXPECT_EQ(named, expected);
    EXPECT_EQ(runs[runs.size() - 3].last, "C" + std::to_string(kConstantCount - 1));
    EXPECT_EQ(runs[runs.size() - 2].last, "K65535");
    EXPECT_EQ(runs.back().first, "PASTE:");
    EXPECT_TRUE(TokenSummary().starts_with("0-9 "));
    EXPECT_TRUE(TokenSummary().ends_with(" K<code> PASTE:<text>"));
}

TEST(UnknownTokens, NameNoKey) {
    // Near misses: one past the end of a family (F6, C24, K65536), a leading zero (07, F01), a
    // missing number (F, K) and trailing text (K1x, ENTERX). "10" fails because each digit is a
    // key of its own.
    for (const char* token : {"", "10", "07", "F6", "F", "F01", "C24", "C-1", "K", "K65536", "K-1",
                              "K1x", "ENTERX", "E", "x", "++", "SHIFT", "F 1", "²"}) {
        EXPECT_FALSE(ParseToken(token)) << "'" << token << "'";
    }
}

// The tokens of a script fed to the reader in blocks of `block` characters.
std::vector<std::string> Tokens(std::string_view script, std::size_t block) {
    std::vector<std::string> tokens;
    // The sink copies the text into a string of its own and returns true to ask for the next
    // token.
    TokenReader reader([&](const TokenReader::Token& token) {
        tokens.emplace_back(token.text);
        return true;
    });
    // `block` must be above zero or the loop never ends; substr() shortens the last block to what
    // is left.
    for (std::size_t pos = 0; pos < script.size(); pos += block) {
        reader.feed(script.substr(pos, block));
    }
    reader.finish();
    return tokens;
}

TEST(TokenReader, SplitsOnWhitespaceAndDropsCommentsInBlocksOfAnySize) {
    const std::string_view script = "2 ENTER#comment right after\n\n  3\t+ # add\n#DROP\nK13";
    // Blocks of 3 cut the script into "2 E", "NTE", "R#c", so a half-read token and an open
    // comment must both survive from one feed() to the next. Blocks of 100 take the whole script
    // at once.
    for (const std::size_t block : {1, 2, 3, 7, 100}) {
        EXPECT_EQ(Tokens(script, block), (std::vector<std::string>{"2", "ENTER", "3", "+", "K13"}))
            << "blocks of " << block;
    }
}

TEST(TokenReader, KeepsTheStartOfALongTokenAndCountsItWhole) {
    std::size_t length = 0;
    std::string kept;
    TokenReader reader([&](const TokenReader::Token& token) {
        kept = token.text;
        length = token.length;
        return true;
    });
    // With no whitespace in it, this is a single token of a million characters: `text` carries
    // only its start, while `length` still counts all of it.
    const std::string huge(1'000'000, 'x');
    reader.feed(huge);
    reader.finish();
    EXPECT_EQ(length, huge.size());
    EXPECT_EQ(kept, huge.substr(0, TokenReader::kKeptCharacters));
}

TEST(TokenReader, StopsWhenTheSinkSaysSo) {
    std::vector<std::string> seen;
    TokenReader reader([&](const TokenReader::Token& token) {
        seen.emplace_back(token.text);
        // False on the second token, when the size is 2, makes feed() return false, and 3 and 4
        // never reach the sink.
        return seen.size() < 2;
    });
    EXPECT_FALSE(reader.feed("1 2 3 4 "));
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
}

// Every key spelled in any letter case comes back exactly as it was written.
TEST(PlayedKey, SpellsTheTokenAsWritten) {
    for (const char* token : {"enter",  "Enter", "ENTER", "shiftL", "DegRad", "f5",   "F5", "c23",
                              "k65535", "K0",    "7",     ".",      "/",      "*",    "-",  "+",
                              "pi",     "eEx",   "fact",  "FACT",   "!",      "Ahsin"}) {
        const auto press = ParseToken(token);
        ASSERT_TRUE(press) << token;
        // The press alone cannot give the spelling back, since "fact", "FACT" and "!" share one,
        // so the token is handed over beside it.
        const PlayedKey key = PlayedKey::Of(token, *press);
        EXPECT_EQ(key.press(), *press) << token;
        EXPECT_EQ(key.token(), token);
    }
}

// Both are std::string and not character pointers because one case holds a zero byte, which would
// end a C string early.
struct Shown {
    std::string token;
    std::string shown;
};

// Prints the escaped form, as the raw token may hold control bytes.
void PrintTo(const Shown& c, std::ostream* os) {
    *os << c.shown;
}

class ShownTokens : public ::testing::TestWithParam<Shown> {};

TEST_P(ShownTokens, AreSafeOnATerminal) {
    EXPECT_EQ(ShownToken(GetParam().token, GetParam().token.size()), GetParam().shown);
}

// A backslash is doubled so that typed text such as \x07 cannot pass for an escaped byte. Bytes
// beyond ASCII are escaped one by one, even where they form a valid character, and 45 letters show
// as the first 40 with the full count.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ShownTokens,
    ::testing::Values(Shown{"FOO", "FOO"}, Shown{"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
                      Shown{"\x1b[2J", "\\x1b[2J"}, Shown{std::string("a\0b", 3), "a\\x00b"},
                      Shown{"back\\slash", "back\\\\slash"},
                      Shown{"\xc2\xb2\x9b", "\\xc2\\xb2\\x9b"},
                      Shown{std::string(45, 'z'), std::string(40, 'z') + "... (45 characters)"}));

}  // namespace
}  // namespace zentavo::keys
