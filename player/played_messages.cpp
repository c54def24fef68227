/*
 * Each message goes to the error output at once and, if messages are kept, is stored as an index
 * into a table of distinct JSON texts, from which writeJson puts the array together.
 */
#include "played_messages.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace zentavo::keys {

void PlayedMessages::showMessage(const std::string& caption, const std::string& text) {
    errors_.write(caption);
    errors_.write(": ");
    errors_.write(text);
    errors_.write("\n");
    if (!keep_) {
        return;
    }
    const std::string json = nlohmann::ordered_json{{"title", caption}, {"text", text}}.dump();
    const auto index =
        static_cast<std::size_t>(std::ranges::find(distinct_, json) - distinct_.begin());
    if (index == distinct_.size()) {
        distinct_.push_back(json);
    }
    shown_.push_back(static_cast<std::uint16_t>(index));
}

void PlayedMessages::writeJson(CheckedOutput& out) {
    out.write("[");
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        out.write(i == 0 ? "" : ",");
        out.write(distinct_[shown_[i]]);
    }
    out.write("]");
    // Only the indexes are dropped; distinct_ stays, so a message shown again reuses its text.
    shown_ = {};
}

}  // namespace zentavo::keys
