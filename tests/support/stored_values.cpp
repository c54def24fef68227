/*
 * Seeds the settings store and reads it back through the store's own write and read, turning Qt
 * strings into UTF-8 text and back.
 */
#include "stored_values.h"

#include "settings_store.h"

namespace zentavo::testing {

void Store(const Stored& values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        settings::TheUserStore().write(it.key().toStdString(), it.value().toStdString());
    }
}

std::optional<QString> Read(const QString& name) {
    const std::string text = settings::TheUserStore().read(name.toStdString());
    // An empty text counts as missing, so a value stored empty also reads as nothing.
    if (text.empty()) {
        return std::nullopt;
    }
    return QString::fromStdString(text);
}

}  // namespace zentavo::testing
