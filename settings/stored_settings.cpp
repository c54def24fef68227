#include "stored_settings.h"

#include <utility>

#include "preferences.h"

namespace zentavo::settings {

StoredSettings::StoredSettings(StoreFailed storeFailed) : storeFailed_(std::move(storeFailed)) {}

std::optional<bool> StoredSettings::storedDegreesMode() {
    return DegreesMode();
}

void StoredSettings::storeDegreesMode(bool degrees) {
    const WriteResult result = StoreDegreesMode(degrees);
    if (!result.stored && storeFailed_) {
        storeFailed_(result.problem);
    }
}

}  // namespace zentavo::settings
