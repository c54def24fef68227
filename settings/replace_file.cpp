/*
 * Replaces a file by filling a new one in a scratch folder and renaming it over the old.
 * ReplaceFile first refuses paths it must not touch, then resolves a link, makes the folder and
 * locks it, since the lock needs a folder to open. The lock is held until the function returns, so
 * what the fill reads from the old file and the rename that follows belong to one turn.
 */
#include "replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "store_location.h"
#include "store_scratch.h"

namespace zentavo::settings {
namespace {

// Makes the writes of one folder take turns. The lock goes with the process, so a killed
// write leaves no lock file.
class FolderLock {
  public:
    // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, which would hold
    // the lock on after it is closed here.
    explicit FolderLock(const QString& folder)
        : descriptor_(
              ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // A signal can interrupt the wait, which is then taken up again; any other error ends the
        // loop.
        while (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    // A copy would close the same descriptor a second time and end the lock early.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int descriptor_;
};

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string LastReason() {
    return std::strerror(errno);
}

}  // namespace

std::optional<StoreProblem> ReplaceFile(const std::optional<QString>& path, const Fill& fill) {
    if (!path) {
        return StoreProblem{StoreFailure::NoHome, "", "", ""};
    }
    if (KindOf(*path) == FileKind::Other) {
        return StoreProblem{StoreFailure::NotRegularFile, Native(*path),
                            Native(QFileInfo(*path).absolutePath()), ""};
    }
    const QString file = WrittenFile(*path);
    const QString folder = QFileInfo(file).absolutePath();
    const StoreProblem notWritten{StoreFailure::NotWritten, Native(file), Native(folder), ""};
    std::error_code made;
    std::filesystem::create_directories(Native(folder), made);
    // The error code decides, because create_directories also returns false for a folder that
    // already exists.
    if (made) {
        return StoreProblem{StoreFailure::FolderNotMade, Native(folder), Native(folder),
                            made.message()};
    }
    const FolderLock lock(folder);
    const auto scratch = MakeScratchFolder(file);
    if (!scratch) {
        StoreProblem problem = notWritten;
        problem.reason = LastReason();
        return problem;
    }
    const QString fresh = ScratchFile(*scratch, file);
    std::optional<std::string> reason = fill(fresh, file);
    // The rename is tried only after a successful fill, so a failed one leaves the old file
    // untouched.
    if (!reason && std::rename(QFile::encodeName(fresh).constData(),
                               QFile::encodeName(file).constData()) != 0) {
        // Taken before the scratch folder is removed, as the calls made there may change errno.
        reason = LastReason();
    }
    RemoveScratchFolder(*scratch);
    if (reason) {
        StoreProblem problem = notWritten;
        problem.reason = *reason;
        return problem;
    }
    return std::nullopt;
}

}  // namespace zentavo::settings
