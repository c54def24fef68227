#pragma once

#include <QString>
#include <optional>

#include "session.h"
#include "store_failures.h"

namespace zentavo::settings {

// The user's session file: Brovane/Zentavo.state in the state folder (store_location.h),
// ~/.local/state unless $XDG_STATE_HOME says otherwise; nothing without a home folder.
std::optional<QString> UserSessionFile();

// The file that keeps the calculator as it last held something, to bring back with the first
// Undo of the next start. Its text is the session's (engine/session.h); this is its place and
// its reading and writing.
class SessionFile {
  public:
    // The file at `path`; without one nothing is read or kept.
    explicit SessionFile(std::optional<QString> path);

    // The session kept, if the file is a regular file of the user's own (or a symbolic link
    // that ends at one), no longer than a session's text can be, and holds a sound session in
    // the calculator's form; anything else gives nothing and changes nothing. A file that
    // another user owns brings nothing back, whatever it holds. Never waits on what the path
    // names.
    std::optional<Session> read() const;

    // Keeps `session`, readable and writable by the user alone, written whole or not at all
    // through the one writer of kept files (replace_file.h): through a link, which stays a link;
    // a path that holds anything but a regular file is left alone. Nothing when it was kept,
    // else what kept it from the file.
    std::optional<StoreProblem> keep(const Session& session) const;

    // Removes what writes cut short left beside the file (store_leftovers.h), also the
    // temporary files of the writer before this one.
    void removeLeftovers() const;

    const std::optional<QString>& path() const { return path_; }

  private:
    std::optional<QString> path_;
};

}  // namespace zentavo::settings
