#pragma once

#include <optional>
#include <string>

namespace zentavo {

// The engine's only ways out. Each front end (window, key player, tests) plugs in its own.

// Shows one message to the user and returns when the user has seen it.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // `caption` is the whole caption ("Zentavo - Error"), `text` the message.
    virtual void showMessage(const std::string& caption, const std::string& text) = 0;
};

// Reads and writes the user's stored preferences by value name.
class SettingsPort {
  public:
    virtual ~SettingsPort() = default;
    // The value read as a boolean; nothing when it is missing or does not convert.
    virtual std::optional<bool> readBoolean(const std::string& valueName) = 0;
    // Stores `text` under `valueName`; a failed write goes unreported.
    virtual void writeText(const std::string& valueName, const std::string& text) = 0;
};

}  // namespace zentavo
