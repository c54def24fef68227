#pragma once

#include <optional>
#include <string>

#include "ports.h"

namespace zentavo {

// Ports for running the engine where nobody reads its messages and nothing is stored:
// benchmarks, fuzzing, and tests that look only at the display.
class SilentMessages final : public MessageSink {
  public:
    void showMessage(const std::string& /*caption*/, const std::string& /*text*/) override {}
};

class NoStoredSettings final : public SettingsPort {
  public:
    std::optional<bool> storedDegreesMode() override { return std::nullopt; }
    void storeDegreesMode(bool /*degrees*/) override {}
};

}  // namespace zentavo
