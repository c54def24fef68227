/*
 * Builds the key player's tokens as owned strings from family prefixes, indexes and the key
 * catalogue.
 */
#include "token_spelling.h"

#include "key_catalogue.h"

namespace zentavo::catalogue {

std::string FamilyToken(const KeyFamily& family, int index) {
    return std::string(family.prefix) + std::to_string(index);
}

std::string TokenOf(Command command) {
    // Handled before the catalogue lookup, as a constant's token comes from its index: 17 gives
    // "C17".
    if (command.op == Op::Constant) {
        return FamilyToken(kConstantFamily, command.index);
    }
    return std::string(KeyOf(command)->token);
}

std::string PasteToken(std::string_view text) {
    return std::string(kPastePrefix).append(text);
}

}  // namespace zentavo::catalogue
