#include "display_model.h"

#include "key_faces.h"

namespace zentavo {

DisplayModel::DisplayModel() : faces_(DesignFaces()) {}

std::size_t DisplayModel::capacity(std::size_t stackLine) {
    if (stackLine == 0) {
        return kEntryCapacity;
    }
    return stackLine <= 6 ? kLevelCapacity : std::string::npos;
}

void DisplayModel::setStack(std::size_t line, std::string_view text) {
    stack_.at(line) = text.substr(0, capacity(line));
}

}  // namespace zentavo
