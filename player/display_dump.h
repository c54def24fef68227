#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "calc_engine.h"

namespace zentavo::keys {

// The display as text, top to bottom: status line, levels 7 to 1 after their labels, entry.
std::string DisplayText(const CalcEngine& engine);

// The whole visible and inner state as one JSON object; `key` is the token just played. The
// messages shown with it are not in it: the player writes them after it as "messages",
// without building a tree of them (played_messages.h).
nlohmann::ordered_json DisplayJson(const CalcEngine& engine, const std::optional<std::string>& key);

}  // namespace zentavo::keys
