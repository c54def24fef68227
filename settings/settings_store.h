#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>

namespace zentavo::settings {

// The store is the current user's own: an INI file, written by QSettings, for organisation
// "Brovane", application "Zentavo" in the configuration folder (store_location.h), as it is
// at each call: <folder>/Brovane/Zentavo.conf.
inline constexpr const char* kKeyPath = "Software\\Brovane\\Zentavo";

// The longest stored text a read gives back, in characters.
inline constexpr std::size_t kLongestText = 1023;

// Texts are UTF-8. keyPath has the form "Software\<organisation>\<application>"; a path of
// any other form names no store: reads give the default and writes do nothing.

// The file of keyPath's store; nothing when keyPath has another form or there is no
// configuration folder.
std::optional<QString> StoreFilePath(const std::string& keyPath);

// Before any read or write the store's path is looked at: a regular file, or a symbolic link
// that ends at one, is read and written (through the link, which stays a link); nothing there
// is an empty store, which the first write creates; anything else (a device, a FIFO, a
// socket, a folder, a dangling link) holds no values and is never opened, so that nothing
// blocks on it and nothing replaces it.

// The stored text of valueName, or defaultText when it is missing, cannot be read, was not
// stored as a text, or is longer than kLongestText. A store file that is damaged only in
// part still gives the values that can be read. Each call opens the store and lets it go;
// QSettings keeps the parsed file for the process but parses it again once its size or
// modification time has changed, and every write makes sure the time changes, so a read
// sees the last write of any program on this store.
std::string ReadSetting(const std::string& keyPath, const std::string& valueName,
                        const std::string& defaultText);

// What became of a write.
struct WriteResult {
    bool stored = false;
    std::string problem;  // why it was not stored, for a person to read; "" when it was
};

// Stores text as valueName, creating the store when it is missing. The write is atomic: a new
// file, made in a scratch folder of its own beside the old one (store_scratch.h), is renamed
// over it, so a failed write leaves the stored file as it was. A text that could not be
// stored in a regular file is kept for the rest of the process: later reads here give it,
// and the next write that succeeds stores it too.
WriteResult WriteSetting(const std::string& keyPath, const std::string& valueName,
                         const std::string& text);

// The program's own value under the current user's key, "" when missing.
std::string ReadValue(const std::string& valueName);
WriteResult WriteValue(const std::string& valueName, const std::string& text);

}  // namespace zentavo::settings
