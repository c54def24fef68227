#pragma once

#include <optional>
#include <string>

#include "store_failures.h"

namespace zentavo::settings {

// What became of a write: stored, or the problem that kept it from the file.
struct WriteResult {
    std::optional<StoreProblem> problem;
    bool stored() const { return !problem; }
};

// Where the preferences are kept: texts by name. The calculator and the key player use the
// user's own store (settings_store.h); a test may give them one of its own.
class Store {
  public:
    virtual ~Store() = default;
    // The stored text of `name`; "" when it is missing or cannot be read.
    virtual std::string read(const std::string& name) const = 0;
    // Stores `text` as `name`, or says why not.
    virtual WriteResult write(const std::string& name, const std::string& text) = 0;
};

}  // namespace zentavo::settings
