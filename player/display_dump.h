#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc_engine.h"

namespace zentavo::keys {

struct ShownMessage {
    std::string caption;
    std::string text;
};

// The display as text, top to bottom: status line, levels 7 to 1 after their labels, entry.
std::string DisplayText(const CalcEngine& engine);

// The whole visible and inner state as one JSON object; `key` is the token just played.
nlohmann::ordered_json DisplayJson(const CalcEngine& engine, const std::optional<std::string>& key,
                                   const std::vector<ShownMessage>& messages);

}  // namespace zentavo::keys
