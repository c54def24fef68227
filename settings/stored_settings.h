#pragma once

#include "ports.h"

namespace zentavo::settings {

// The engine's way to the user's stored angle mode, for the window and the key player.
class StoredSettings : public SettingsPort {
  public:
    std::optional<bool> storedDegreesMode() override;
    void storeDegreesMode(bool degrees) override;
};

}  // namespace zentavo::settings
