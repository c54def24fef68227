/*
 * Cuts text to each line's capacity and shifts level lines by moving their strings, so the line
 * left open has unspecified text until the caller writes it.
 */
#include "display_model.h"

#include <algorithm>

namespace zentavo {

void DisplayModel::setStack(std::size_t line, std::string_view text) {
    stack_.at(line) = text.substr(0, capacity(line));
}

void DisplayModel::openLevelLine(std::size_t from) {
    // Moves from the top down, as the ranges overlap.
    std::move_backward(stack_.begin() + static_cast<std::ptrdiff_t>(from),
                       stack_.begin() + kVisibleLevels, stack_.begin() + kVisibleLevels + 1);
}

void DisplayModel::closeLevelLine(std::size_t from) {
    std::move(stack_.begin() + static_cast<std::ptrdiff_t>(from) + 1,
              stack_.begin() + kVisibleLevels + 1,
              stack_.begin() + static_cast<std::ptrdiff_t>(from));
}

}  // namespace zentavo
