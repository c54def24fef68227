/*
 * Passes the engine's angle mode to and from the store: a read builds a new Preferences over it,
 * and a write's problem, if any, goes to the callback when there is one.
 */
#include "stored_settings.h"

#include <utility>

#include "preferences.h"

namespace zentavo::settings {

StoredSettings::StoredSettings(Store& store, StoreFailed storeFailed)
    : store_(store), storeFailed_(std::move(storeFailed)) {}

std::optional<bool> StoredSettings::storedDegreesMode() {
    return Preferences(store_).degreesMode();
}

void StoredSettings::storeDegreesMode(bool degrees) {
    const WriteResult result = StoreDegreesMode(store_, degrees);
    if (result.problem && storeFailed_) {
        storeFailed_(*result.problem);
    }
}

}  // namespace zentavo::settings
