#include "keys_from_bytes.h"

#include <array>

namespace zentavo::fuzz {
namespace {

struct KeyRange {
    Op op;
    int first;
    int count;
};

constexpr std::array<KeyRange, 18> kKeys{{
    {Op::Digit, 0, 10},
    {Op::Decimal, 0, 1},
    {Op::Exponent, 0, 1},
    {Op::ChangeSign, 0, 1},
    {Op::Pi, 0, 1},
    {Op::Enter, 0, 1},
    {Op::Swap, 0, 1},
    {Op::Drop, 0, 1},
    {Op::Divide, 0, 1},
    {Op::Multiply, 0, 1},
    {Op::Subtract, 0, 1},
    {Op::Add, 0, 1},
    {Op::Function, 0, 6},
    {Op::ShiftLeft, 0, 1},
    {Op::ShiftRight, 0, 1},
    {Op::AngleMode, 0, 1},
    {Op::Constant, 0, 24},
}};

Command Decode(int byte) {
    for (const KeyRange& range : kKeys) {
        if (byte < range.count) {
            return {range.op, range.first + byte};
        }
        byte -= range.count;
    }
    return {Op::Keyboard, byte};
}

}  // namespace

std::vector<Command> KeysFromBytes(const std::uint8_t* data, std::size_t size) {
    std::vector<Command> keys;
    keys.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        keys.push_back(Decode(data[i]));
    }
    return keys;
}

}  // namespace zentavo::fuzz
