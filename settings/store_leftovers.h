#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace zentavo::settings {

// What writes of a kept file cut short leave behind, removed once it is more than a minute old
// (a younger one may be a write of the other program under way). The one cleaner of the
// settings and the session; meant for the start of the calculator and of the key player.
//
// A write goes through a scratch folder of its own beside the file it replaces
// (replace_file.h), where a killed write leaves that folder: such folders beside the file at
// `path`, or beside the file its link ends at, are looked into, only those of the user's own
// with the scratch folder's name, and of what is in them only the files a write makes are
// removed; a folder holding anything else stays.
//
// Given `earlierWriterStart`, the temporary files of the session's earlier writer go too: a file
// named after the file, a dot and six letters or digits (mkstemp's), a regular file of the
// user's own and readable by the user alone, that is empty or begins with that text. No other
// file is ever removed, whatever its name.
void RemoveLeftovers(const std::optional<QString>& path, std::string_view earlierWriterStart = {});

// Those of the user's settings store (settings_store.h).
void RemoveStoreLeftovers();

}  // namespace zentavo::settings
