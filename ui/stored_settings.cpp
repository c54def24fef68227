/*
 * Passes the engine's preference reads and writes straight to the settings functions, keeping no
 * state of its own between calls.
 */
#include "stored_settings.h"

#include "conversions.h"
#include "settings_store.h"

namespace zentavo::ui {

std::optional<bool> StoredSettings::readBoolean(const std::string& valueName) {
    return settings::AsBoolean(settings::ReadValue(valueName));
}

void StoredSettings::writeText(const std::string& valueName, const std::string& text) {
    settings::WriteValue(valueName, text);
}

}  // namespace zentavo::ui
