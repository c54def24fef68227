#include "keys_from_bytes.h"

#include <cstddef>

#include "constants.h"
#include "key_catalogue.h"
#include "typed_keys.h"

namespace zentavo::fuzz {
namespace {

constexpr std::size_t kEngineKeys = static_cast<std::size_t>(std::count_if(
    catalogue::kKeys.begin(), catalogue::kKeys.end(),
    [](const catalogue::KeyRow& key) { return std::holds_alternative<Command>(key.action); }));

// Every key of the catalogue that the engine runs, in its order.
constexpr auto kEngineCommands = [] {
    std::array<Command, kEngineKeys> commands{};
    std::size_t next = 0;
    for (const catalogue::KeyRow& key : catalogue::kKeys) {
        if (const auto* command = std::get_if<Command>(&key.action)) {
            commands[next++] = *command;
        }
    }
    return commands;
}();

// A byte is one of the engine's keys, then one of the constants, then a character typed on
// the keyboard (most of which press nothing).
std::optional<Command> Decode(std::size_t byte) {
    if (byte < kEngineCommands.size()) {
        return kEngineCommands[byte];
    }
    byte -= kEngineCommands.size();
    if (byte < kConstantCount) {
        return Command{Op::Constant, static_cast<int>(byte)};
    }
    return catalogue::KeyOfCharacter(static_cast<int>(byte - kConstantCount));
}

}  // namespace

std::vector<Command> KeysFromBytes(const std::uint8_t* data, std::size_t size) {
    std::vector<Command> keys;
    keys.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        if (const auto key = Decode(data[i])) {
            keys.push_back(*key);
        }
    }
    return keys;
}

}  // namespace zentavo::fuzz
