#include "instance_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QtGlobal>

#include "store_location.h"

namespace zentavo::app {
namespace {

// A lock whose owner cannot be read is one being written only while it is this young.
constexpr qint64 kUnreadableLockSecs = 2;

// A real folder (not a link) of the user's own that no one else may enter, at an absolute
// path.
bool IsPrivateFolder(const QString& path) {
    struct stat status {};
    return QDir::isAbsolutePath(path) &&
           ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Anything at the lock's path but a regular file of the user's own is no lock of a
// calculator of the user's: it is removed, so that nothing blocks on it or obeys it. False
// when it stays.
bool ClearForeign(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0) {
        return true;
    }
    if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
        return true;
    }
    return ::unlink(native.constData()) == 0;
}

// QLockFile takes over a lock only when its owner's process is gone, which it cannot know
// when the owner cannot be read; with no stale time such a lock would stop every start.
bool OwnerUnreadable(const QString& path) {
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (QLockFile(path).getLockInfo(&pid, &hostName, &appName)) {
        return false;
    }
    const QFileInfo lock(path);
    return lock.exists() &&
           lock.lastModified().secsTo(QDateTime::currentDateTime()) > kUnreadableLockSecs;
}

// Removes a lock whose owner cannot be read and takes it, guarded as QLockFile guards its
// own removal of stale locks, so that of two starts at once only one takes it.
bool TakeOverUnreadable(QLockFile& lock, const QString& path) {
    QLockFile removal(path + QStringLiteral(".rmlock"));
    if (!removal.tryLock(0) || !OwnerUnreadable(path)) {
        return false;
    }
    return lock.removeStaleLockFile() && lock.tryLock(0);
}

std::unique_ptr<QLockFile> NewLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // A lock is stale only when the process that took it is gone, never by its age: the
    // calculator may run for days.
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

LockFolders LockFolders::OfThisUser() {
    // A home shared between machines holds a lock and a socket for each: a calculator on
    // another machine can neither be asked to come forward nor taken over.
    const auto cache = settings::CacheHome();
    return {qEnvironmentVariable("XDG_RUNTIME_DIR"),
            QStringLiteral("/run/user/%1").arg(::geteuid()),
            cache ? QDir(*cache).filePath(QStringLiteral("zentavo-") + QSysInfo::machineHostName())
                  : QString()};
}

QString InstanceLockPath(const LockFolders& folders) {
    const QString lockName = QStringLiteral("zentavo.lock");
    for (const QString& folder : {folders.runtime, folders.loginRuntime}) {
        if (IsPrivateFolder(folder)) {
            return QDir(folder).filePath(lockName);
        }
    }
    // Another user can make no folder in this user's home, as anyone can in the temporary
    // folder, where a name taken first would leave every start of the user without a lock.
    if (!QDir::isAbsolutePath(folders.cache)) {
        return {};
    }
    QDir().mkpath(QFileInfo(folders.cache).path());
    ::mkdir(QFile::encodeName(folders.cache).constData(), S_IRWXU);
    return IsPrivateFolder(folders.cache) ? QDir(folders.cache).filePath(lockName) : QString();
}

std::unique_ptr<QLockFile> ClaimSoleInstance(const QString& path) {
    auto lock = NewLock(path);
    if (path.isEmpty() || !ClearForeign(path)) {
        return lock;
    }
    if (lock->tryLock(0) || lock->error() != QLockFile::LockFailedError) {
        return lock;
    }
    // Checked once unguarded, so that the common case, a live calculator's lock, makes no
    // removal guard.
    if (OwnerUnreadable(path) && TakeOverUnreadable(*lock, path)) {
        return lock;
    }
    return nullptr;
}

std::unique_ptr<QLockFile> TakeOverLock(const QString& path) {
    auto lock = NewLock(path);
    QLockFile removal(path + QStringLiteral(".rmlock"));
    // QLockFile removes a lock only when no process holds it open (flock).
    if (removal.tryLock(0) && lock->removeStaleLockFile() && lock->tryLock(0)) {
        return lock;
    }
    return nullptr;
}

}  // namespace zentavo::app
