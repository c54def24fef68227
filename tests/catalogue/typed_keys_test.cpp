#include "typed_keys.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zentavo::testing {
namespace {

struct TypedCase {
    int code;
    std::optional<Command> key;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << "code " << c.code;
}

class KeyboardMap : public ::testing::TestWithParam<TypedCase> {};

TEST_P(KeyboardMap, PressesTheKeyOfTheCharacter) {
    EXPECT_EQ(catalogue::KeyOfCharacter(GetParam().code), GetParam().key);
}

// Backspace, Enter, the four operators, the point and the digits; nothing else, not even a
// "-" as a sign, a blank or an "E".
INSTANTIATE_TEST_SUITE_P(
    Characters, KeyboardMap,
    ::testing::Values(TypedCase{8, Command{Op::Drop}}, TypedCase{13, Command{Op::Enter}},
                      TypedCase{'*', Command{Op::Multiply}}, TypedCase{'+', Command{Op::Add}},
                      TypedCase{'-', Command{Op::Subtract}}, TypedCase{'.', Command{Op::Decimal}},
                      TypedCase{'/', Command{Op::Divide}}, TypedCase{'0', Command{Op::Digit, 0}},
                      TypedCase{'9', Command{Op::Digit, 9}}, TypedCase{'A', std::nullopt},
                      TypedCase{' ', std::nullopt}, TypedCase{'e', std::nullopt},
                      TypedCase{'E', std::nullopt}, TypedCase{',', std::nullopt},
                      TypedCase{0, std::nullopt}, TypedCase{-1, std::nullopt},
                      TypedCase{65535, std::nullopt}));

// Typed on the keyboard, "12+" after 3 ENTER adds 12; Enter and Backspace press their keys.
TEST_F(EngineTest, TypedCharactersRunTheirKeys) {
    const auto type = [this](std::string_view characters) {
        for (const char c : characters) {
            if (const auto key = catalogue::KeyOfCharacter(c)) {
                engine.run(*key);
            }
        }
    };
    Press("3 ENTER");
    type("12+");
    EXPECT_EQ(Levels(engine), "15||||||");
    type("7\r8\b");
    EXPECT_EQ(Levels(engine), "7|15|||||");
    EXPECT_EQ(engine.display().stack(0), "");
}

}  // namespace
}  // namespace zentavo::testing
