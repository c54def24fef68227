#pragma once

#include "ports.h"

namespace zentavo::ui {

// The engine's way to the user's stored preferences.
class StoredSettings : public SettingsPort {
  public:
    std::optional<bool> readBoolean(const std::string& valueName) override;
    void writeText(const std::string& valueName, const std::string& text) override;
};

}  // namespace zentavo::ui
