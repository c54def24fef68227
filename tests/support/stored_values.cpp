#include "stored_values.h"

#include "ui_fixture.h"

namespace zentavo::testing {

void Store(const Stored& values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        StoreOfTheTest().write(it.key().toStdString(), it.value().toStdString());
    }
}

std::optional<QString> Read(const QString& name) {
    const std::string text = StoreOfTheTest().read(name.toStdString());
    if (text.empty()) {
        return std::nullopt;
    }
    return QString::fromStdString(text);
}

}  // namespace zentavo::testing
