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

// The one preference the engine keeps itself: the angle mode, read at start and stored on
// every press of the Dec/Rad key.
class SettingsPort {
  public:
    virtual ~SettingsPort() = default;
    // True for degrees; nothing when no mode is stored or the stored one does not read.
    virtual std::optional<bool> storedDegreesMode() = 0;
    // A failed write goes unreported: the mode in use is the one just chosen.
    virtual void storeDegreesMode(bool degrees) = 0;
};

}  // namespace zentavo
