#pragma once

#include <QString>
#include <optional>

namespace zentavo::settings {

// The folder that holds the user's configuration: $XDG_CONFIG_HOME when it is set to an
// absolute path (a relative one counts as unset), else
// .config in the home folder, which is $HOME or, when that is unset, the one the user's
// account names. Nothing when there is no home folder to be had: the program then keeps no
// settings rather than putting them under the root folder. Looked up anew at each call.
std::optional<QString> ConfigHome();

// The folder for what the user's programs keep that is no setting: $XDG_STATE_HOME when it
// is set to an absolute path, else .local/state in the home folder, found as for ConfigHome().
std::optional<QString> StateHome();

// The folder for what the user's programs may lose at any time: $XDG_CACHE_HOME when it is
// set to an absolute path, else .cache in the home folder, found as for ConfigHome().
std::optional<QString> CacheHome();

// The calculator's file `name` in the folder Brovane under `home`; nothing without a home.
std::optional<QString> BrovaneFile(const std::optional<QString>& home, const QString& name);

// What a store path is, looked at before anything opens it.
enum class FileKind {
    Missing,  // nothing there: the first start, or a file where a folder on the way should be
    Regular,  // a regular file, or a symbolic link that ends at one
    Other,    // a device, a FIFO, a socket, a folder, a dangling link, or unreachable
};
FileKind KindOf(const QString& path);

// The file a write of the store at path replaces, for a path of kind Regular or Missing: the
// regular file that a link there ends at, else path itself.
QString WrittenFile(const QString& path);

}  // namespace zentavo::settings
