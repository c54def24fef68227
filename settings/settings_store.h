#pragma once

#include <cstddef>
#include <string>

namespace zentavo::settings {

// The store is the current user's own. On Windows this is HKEY_CURRENT_USER; elsewhere it is
// the INI file QSettings keeps for organisation "Brovane", application "Zentavo" under the
// XDG config directory: $XDG_CONFIG_HOME as it is when the process first uses the store, else
// ~/.config.
inline constexpr const char* kKeyPath = "Software\\Brovane\\Zentavo";

// The longest stored text a read gives back, in characters.
inline constexpr std::size_t kLongestText = 1023;

// Texts are UTF-8. keyPath has the form "Software\<organisation>\<application>"; a path of
// any other form names no store: reads give the default and writes do nothing.

// The stored text of valueName, or defaultText when it is missing, cannot be read, was not
// stored as a text, or is longer than kLongestText. A store file that is damaged only in
// part still gives the values that can be read. Each call opens the store and lets it go;
// QSettings keeps the parsed file for the process but parses it again once its size or
// modification time has changed, and every write makes sure the time changes, so a read
// sees the last write of any program on this store.
std::string ReadSetting(const std::string& keyPath, const std::string& valueName,
                        const std::string& defaultText);

// Stores text as valueName, creating the store when it is missing. A failed write is not
// reported and leaves the stored file as it was. QSettings keeps a text it could not store
// for the rest of the process: later reads here give it, and the first later call that finds
// the store writable stores it.
void WriteSetting(const std::string& keyPath, const std::string& valueName,
                  const std::string& text);

// The program's own value under the current user's key, "" when missing.
std::string ReadValue(const std::string& valueName);
void WriteValue(const std::string& valueName, const std::string& text);

}  // namespace zentavo::settings
