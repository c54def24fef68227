#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace zentavo::app {

// The folders the lock may be in, in the order they are tried; "" for one that cannot be had.
struct LockFolders {
    QString runtime;       // $XDG_RUNTIME_DIR
    QString loginRuntime;  // /run/user/<uid>, which only the system can make
    QString cache;         // zentavo-<host> in the user's cache folder, made when missing

    // This user's, on this machine.
    static LockFolders OfThisUser();
};

// The lock file that only one running calculator of the user holds, in a folder that only
// the user may enter and that no other user can have made: the runtime folder, else the one
// the login manager makes, else a folder of the calculator's own in the user's cache folder
// (made when missing). A folder that is a link, belongs to another user or lets others in is
// not used, and a relative path is none. "" when there is no such folder: the calculator
// then runs without a lock rather than obey one that someone else could plant.
QString InstanceLockPath(const LockFolders& folders = LockFolders::OfThisUser());

// Takes the lock, or gives nothing when another running calculator holds it. A lock left
// behind by a calculator that did not end cleanly is taken over, and so is one whose owner
// cannot be read (empty or damaged) once it is older than a lock being written can be, and
// one that is not a regular file of the user's own. The lock is held for as long as the
// returned object lives. Where no lock can be made at all (no path, the folder is missing or
// may not be written), the calculator runs without one rather than not at all.
std::unique_ptr<QLockFile> ClaimSoleInstance(const QString& path = InstanceLockPath());

// Takes the lock at `path` from its holder, which is known to be no calculator of the user's
// (it does not answer on the forward channel): a process whose number a calculator that
// did not end cleanly left behind, now another program's or another user's. Only a lock
// that no live process holds open is taken: a calculator holds its lock open from the start,
// so one that is only slow to answer keeps it. Guarded as QLockFile guards its own removal of
// stale locks, so that of two starts at once only one takes it. Nothing when it stays.
std::unique_ptr<QLockFile> TakeOverLock(const QString& path);

}  // namespace zentavo::app
