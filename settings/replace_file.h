#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "store_failures.h"

namespace zentavo::settings {

// The one way the calculator and the key player write the files they keep, the settings and
// the session: whole or not at all, through a symbolic link (which stays a link), in turns, and
// never leaving a file of a name the user might have chosen beside them.
//
// A path that holds anything but a regular file, or a link that ends at one, or nothing, is
// left alone. The file written is the one a link there ends at, else the path itself; the
// folders that lead to it are made when missing. The writers of one folder take turns through
// a lock on it, which goes with the process, so that the calculator and the key player lose
// nothing of each other's. The new file is made and filled in a scratch folder of its own beside
// the file (store_scratch.h), then renamed over it, and the scratch folder goes; a process
// killed on the way leaves only that folder, which RemoveLeftovers() clears later. (Qt's
// QSaveFile would leave its temporary file beside the old one, named after it, where a user's
// own "Zentavo.conf.backup" could not be told from it; and QSettings, which writes the settings,
// keeps a lock file beside what it writes.)

// Fills the new file at `fresh`, which does not exist yet, to replace `file`, which may not
// exist; the reason when it cannot.
using Fill = std::function<std::optional<std::string>(const QString& fresh, const QString& file)>;

// Writes the file at `path` anew with `fill`; nothing when it was written, else what kept it
// from being written. Without a path (no home folder) nothing is written.
std::optional<StoreProblem> ReplaceFile(const std::optional<QString>& path, const Fill& fill);

}  // namespace zentavo::settings
