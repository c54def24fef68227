#pragma once

#include <QString>
#include <optional>

namespace zentavo::settings {

// A write of a kept file (replace_file.h) never leaves a file of a name the user might have
// chosen beside it. It makes a scratch folder of its own beside the file it replaces,
// "<file>.zentavo-write-" and six random characters (mode 0700), writes the new file in there
// (the settings through QSettings, the session through QSaveFile, whose temporary and lock
// files stay inside the folder), renames it over the old file and removes the folder. A write
// killed on the way leaves that folder behind, and only what a write puts in it.

// A new scratch folder beside `file`; nothing when none can be made there.
std::optional<QString> MakeScratchFolder(const QString& file);

// The new file that a write of `file` fills inside its scratch folder: "new." and the file's
// suffix ("new.conf", "new.state").
QString ScratchFile(const QString& folder, const QString& file);

// Whether `name` has the form of a scratch folder's name beside a file named `fileName`.
bool IsScratchFolderName(const QString& fileName, const QString& name);

// Removes from `folder` the regular files a write leaves there (the new file, QSettings's
// temporary file and its lock files), then the folder itself if nothing else is in it.
void RemoveScratchFolder(const QString& folder);

}  // namespace zentavo::settings
