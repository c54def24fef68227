#include "stored_settings.h"

#include "preferences.h"

namespace zentavo::settings {

std::optional<bool> StoredSettings::storedDegreesMode() {
    return DegreesMode();
}

void StoredSettings::storeDegreesMode(bool degrees) {
    StoreDegreesMode(degrees);
}

}  // namespace zentavo::settings
