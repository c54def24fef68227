#include "instance_lock.h"

#include <QDir>
#include <QStandardPaths>

namespace zentavo::app {

QString InstanceLockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        dir = QDir::tempPath();
    }
    return QDir(dir).filePath(QStringLiteral("zentavo.lock"));
}

std::unique_ptr<QLockFile> ClaimSoleInstance(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // A lock is stale only when the process that took it is gone, never by its age: the
    // calculator may run for days.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) {
        return nullptr;
    }
    return lock;
}

}  // namespace zentavo::app
