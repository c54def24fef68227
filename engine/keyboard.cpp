// The keyboard map: which key a typed character presses.
#include <array>
#include <optional>
#include <utility>

#include "calc_engine.h"

namespace zentavo {
namespace {

constexpr std::array<std::pair<int, Op>, 7> kTypedKeys{{
    {'\b', Op::Drop},
    {'\r', Op::Enter},
    {'*', Op::Multiply},
    {'+', Op::Add},
    {'-', Op::Subtract},
    {'.', Op::Decimal},
    {'/', Op::Divide},
}};

std::optional<Command> KeyOfCharacter(int code) {
    // Digit characters are consecutive, so '7' gives Op::Digit with the value 7.
    if (code >= '0' && code <= '9') {
        return Command{Op::Digit, code - '0'};
    }
    // Codes are compared exactly: Enter arrives as a carriage return, and a line feed matches
    // nothing.
    for (const auto& [typed, op] : kTypedKeys) {
        if (typed == code) {
            return Command{op};
        }
    }
    return std::nullopt;
}

}  // namespace

// A character that stands for no key is ignored, and Run is not called.
void CalcEngine::KeyBoard(int keyAscii) {
    if (const auto key = KeyOfCharacter(keyAscii)) {
        Run(*key);
    }
}

}  // namespace zentavo
