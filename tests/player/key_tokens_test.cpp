#include "key_tokens.h"

#include <sstream>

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

TEST(ReadTokens, SplitsOnWhitespaceAndDropsComments) {
    std::istringstream script("2 ENTER#comment right after\n\n  3\t+ # add\n#DROP\nK13");
    EXPECT_EQ(ReadTokens(script), (std::vector<std::string>{"2", "ENTER", "3", "+", "K13"}));
}

}  // namespace
}  // namespace zentavo::keys
