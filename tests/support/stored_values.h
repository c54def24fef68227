#pragma once

#include <QMap>
#include <QString>
#include <optional>

namespace zentavo::testing {

// Stored values by name.
using Stored = QMap<QString, QString>;

void Store(const Stored& values);

// The stored text, or nothing when the value is missing.
std::optional<QString> Read(const QString& name);

}  // namespace zentavo::testing
