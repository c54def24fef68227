#pragma once

#include <QString>
#include <optional>

#include "session.h"

namespace zentavo::ui {

// The file that keeps the calculator as it was closed, to bring it back with the first Undo
// of the next start: Brovane/Zentavo.state in the user's state folder
// (~/.local/state unless $XDG_STATE_HOME says otherwise); nothing without a home folder.
std::optional<QString> SessionFilePath();

// The session kept, if the file is a regular file of its own (not a link), no longer than a
// session's text can be, and holds a sound session in the calculator's form; anything else
// gives nothing and changes nothing. Never waits on what the path names.
std::optional<Session> ReadKeptSession();

// Keeps `session` for the next start, readable only by the user, written whole or not at all
// (a new file renamed over the old); a path that holds anything but a regular file is left
// alone. Says whether it was kept.
bool KeepSession(const Session& session);

}  // namespace zentavo::ui
