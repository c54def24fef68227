/*
 * Scans the catalogue for the command a typed character gives.
 */
#include "typed_keys.h"

#include "key_catalogue.h"

namespace zentavo::catalogue {

std::optional<Command> KeyOfCharacter(int code) {
    // Without this, -1 would match the first untyped row, EEX.
    if (code == kNotTyped) {
        return std::nullopt;
    }
    for (const KeyRow& key : kKeys) {
        if (key.typed == code) {
            // Throws for a WindowAction, so typed rows must hold a Command.
            return std::get<Command>(key.action);
        }
    }
    return std::nullopt;
}

}  // namespace zentavo::catalogue
