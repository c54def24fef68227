#include "display_model.h"

namespace zentavo {

void DisplayModel::setStack(std::size_t line, std::string_view text) {
    stack_.at(line) = text.substr(0, capacity(line));
}

}  // namespace zentavo
