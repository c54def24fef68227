#include "key_tokens.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace zentavo::keys {
namespace {

struct TokenCase {
    const char* token;
    Command command;
};

void PrintTo(const TokenCase& c, std::ostream* os) {
    *os << c.token;
}

class KnownTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(KnownTokens, NameTheirKey) {
    const auto command = ParseToken(GetParam().token);
    ASSERT_TRUE(command) << GetParam().token;
    EXPECT_EQ(*command, GetParam().command) << GetParam().token;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KnownTokens,
    ::testing::Values(TokenCase{"0", {Op::Digit, 0}}, TokenCase{"9", {Op::Digit, 9}},
                      TokenCase{".", {Op::Decimal}}, TokenCase{"EEX", {Op::Exponent}},
                      TokenCase{"chs", {Op::ChangeSign}}, TokenCase{"Pi", {Op::Pi}},
                      TokenCase{"ENTER", {Op::Enter}}, TokenCase{"swp", {Op::Swap}},
                      TokenCase{"DROP", {Op::Drop}}, TokenCase{"/", {Op::Divide}},
                      TokenCase{"*", {Op::Multiply}}, TokenCase{"-", {Op::Subtract}},
                      TokenCase{"+", {Op::Add}}, TokenCase{"f0", {Op::Function, 0}},
                      TokenCase{"F5", {Op::Function, 5}}, TokenCase{"SHIFTL", {Op::ShiftLeft}},
                      TokenCase{"shiftr", {Op::ShiftRight}}, TokenCase{"DegRad", {Op::AngleMode}},
                      TokenCase{"C0", {Op::Constant, 0}}, TokenCase{"c23", {Op::Constant, 23}},
                      TokenCase{"K13", {Op::Keyboard, 13}}, TokenCase{"k8", {Op::Keyboard, 8}},
                      TokenCase{"K0", {Op::Keyboard, 0}},
                      TokenCase{"K65535", {Op::Keyboard, 65535}}));

TEST(UnknownTokens, NameNoKey) {
    for (const char* token : {"", "10", "07", "F6", "F", "F01", "C24", "C-1", "K", "K65536", "K-1",
                              "K1x", "ENTERX", "E", "x", "++", "SHIFT", "F 1", "²"}) {
        EXPECT_FALSE(ParseToken(token)) << "'" << token << "'";
    }
}

// The tokens of a script fed to the reader in blocks of `block` characters.
std::vector<std::string> Tokens(std::string_view script, std::size_t block) {
    std::vector<std::string> tokens;
    TokenReader reader([&](const TokenReader::Token& token) {
        tokens.emplace_back(token.text);
        return true;
    });
    for (std::size_t pos = 0; pos < script.size(); pos += block) {
        reader.feed(script.substr(pos, block));
    }
    reader.finish();
    return tokens;
}

TEST(TokenReader, SplitsOnWhitespaceAndDropsCommentsInBlocksOfAnySize) {
    const std::string_view script = "2 ENTER#comment right after\n\n  3\t+ # add\n#DROP\nK13";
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
        return seen.size() < 2;
    });
    EXPECT_FALSE(reader.feed("1 2 3 4 "));
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
}

// Every key spelled in any letter case comes back exactly as it was written.
TEST(PlayedKey, SpellsTheTokenAsWritten) {
    for (const char* token : {"enter", "Enter", "ENTER", "shiftL", "DegRad", "f5", "F5", "c23",
                              "k65535", "K0", "7", ".", "/", "*", "-", "+", "pi", "eEx"}) {
        const auto command = ParseToken(token);
        ASSERT_TRUE(command) << token;
        const PlayedKey key = PlayedKey::Of(token, *command);
        EXPECT_EQ(key.command(), *command) << token;
        EXPECT_EQ(key.token(), token);
    }
}

struct Shown {
    std::string token;
    std::string shown;
};

void PrintTo(const Shown& c, std::ostream* os) {
    *os << c.shown;
}

class ShownTokens : public ::testing::TestWithParam<Shown> {};

TEST_P(ShownTokens, AreSafeOnATerminal) {
    EXPECT_EQ(ShownToken(GetParam().token, GetParam().token.size()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, ShownTokens,
    ::testing::Values(Shown{"FOO", "FOO"}, Shown{"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
                      Shown{"\x1b[2J", "\\x1b[2J"}, Shown{std::string("a\0b", 3), "a\\x00b"},
                      Shown{"back\\slash", "back\\\\slash"},
                      Shown{"\xc2\xb2\x9b", "\\xc2\\xb2\\x9b"},
                      Shown{std::string(45, 'z'), std::string(40, 'z') + "... (45 characters)"}));

}  // namespace
}  // namespace zentavo::keys
