#pragma once

#include <functional>

#include "ports.h"
#include "store.h"

namespace zentavo::settings {

// The engine's way to the user's stored angle mode, for the window and the key player.
class StoredSettings : public SettingsPort {
  public:
    // Told why, each time the angle mode could not be stored.
    using StoreFailed = std::function<void(const StoreProblem& problem)>;

    // A failed store goes unsaid unless storeFailed is given.
    explicit StoredSettings(Store& store, StoreFailed storeFailed = nullptr);

    std::optional<bool> storedDegreesMode() override;
    void storeDegreesMode(bool degrees) override;

  private:
    Store& store_;
    StoreFailed storeFailed_;
};

}  // namespace zentavo::settings
