#include "played_messages.h"

#include <algorithm>

namespace zentavo::keys {

void PlayedMessages::showMessage(const std::string& caption, const std::string& text) {
    errors_.write(caption);
    errors_.write(": ");
    errors_.write(text);
    errors_.write("\n");
    if (!keep_) {
        return;
    }
    const auto index = static_cast<std::size_t>(
        std::ranges::find_if(distinct_,
                             [&](const ShownMessage& message) {
                                 return message.caption == caption && message.text == text;
                             }) -
        distinct_.begin());
    if (index == distinct_.size()) {
        distinct_.push_back({caption, text});
    }
    shown_.push_back(static_cast<std::uint16_t>(index));
}

std::vector<ShownMessage> PlayedMessages::take() {
    std::vector<ShownMessage> messages;
    messages.reserve(shown_.size());
    for (const std::uint16_t index : shown_) {
        messages.push_back(distinct_.at(index));
    }
    shown_.clear();
    return messages;
}

}  // namespace zentavo::keys
