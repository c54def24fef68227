#pragma once

#include <cstdint>
#include <string>

namespace zentavo::settings {

// The root of the per-user store. On Windows this is HKEY_CURRENT_USER; elsewhere the
// store is the INI file QSettings keeps for organisation "Brovane", application
// "Zentavo" under the XDG config directory.
enum class Root : std::uint32_t { CurrentUser = 0x80000001u };

inline constexpr const char* kKeyPath = "Software\\Brovane\\Zentavo";

// The stored text of valueName, or defaultText when it is missing, cannot be read, or
// is 1024 characters or longer. Opens the store, reads once and lets it go.
std::string ReadSetting(Root root, const std::string& keyPath, const std::string& valueName,
                        const std::string& defaultText);

// Stores text as valueName. A failed write is not reported.
void WriteSetting(Root root, const std::string& keyPath, const std::string& valueName,
                  const std::string& text);

// The program's own value under the current user's key, "" when missing.
std::string ReadValue(const std::string& valueName);
void WriteValue(const std::string& valueName, const std::string& text);

}  // namespace zentavo::settings
