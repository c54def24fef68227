#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>

#include "store.h"

namespace zentavo::settings {

// The longest stored text a read gives back, in characters.
inline constexpr std::size_t kLongestText = 1023;

// The file of the user's store: an INI file, written by QSettings, for organisation
// "Brovane", application "Zentavo" in the configuration folder (store_location.h), as it is
// at each call: <folder>/Brovane/Zentavo.conf. Nothing when there is no configuration folder.
std::optional<QString> UserStoreFile();

// Before any read or write the store's path is looked at: a regular file, or a symbolic link
// that ends at one, is read and written (through the link, which stays a link); nothing there
// is an empty store, which the first write creates; anything else (a device, a FIFO, a
// socket, a folder, a dangling link) holds no values and is never opened, so that nothing
// blocks on it and nothing replaces it.

// A store in an INI file, `file`. Texts are UTF-8. A read gives "" for a value that is missing,
// cannot be read, was not stored as a text, or is longer than kLongestText. A store file that
// is damaged only in part still gives the values that can be read. Each call opens the store
// and lets it go; QSettings keeps the parsed file for the process but parses it again once its
// size or modification time has changed, and every write makes sure the time changes, so a
// read sees the last write of any program on this store.
//
// A write creates the store when it is missing, and is atomic (replace_file.h): a failed write
// leaves the stored file as it was, and says why. A text that could not be stored in a
// regular file is kept for the rest of the process: later reads here give it, and the next
// write that succeeds stores it too. Without a file (no home folder) nothing is stored.
class FileStore final : public Store {
  public:
    explicit FileStore(std::optional<QString> file);

    std::string read(const std::string& name) const override;
    WriteResult write(const std::string& name, const std::string& text) override;

  private:
    std::optional<QString> file_;
};

// The user's store: the FileStore at UserStoreFile() as it is at each call, so that a change
// of XDG_CONFIG_HOME moves it.
class UserStore final : public Store {
  public:
    std::string read(const std::string& name) const override;
    WriteResult write(const std::string& name, const std::string& text) override;
};

// The user's store, which keeps nothing of its own between calls: one serves the program.
UserStore& TheUserStore();

}  // namespace zentavo::settings
