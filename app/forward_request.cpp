#include "forward_request.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QString>

namespace zentavo::app {
namespace {

// A handle on one process (a pidfd), closed when it goes. Called through syscall(): the C
// library's wrappers are newer than some systems the calculator runs on.
class ProcessHandle {
  public:
    explicit ProcessHandle(qint64 pid)
        : fd_(static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0u))) {}
    ~ProcessHandle() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    int fd() const { return fd_; }

  private:
    int fd_;
};

// The real and effective user ids on the "Uid:" line of /proc/<pid>/status match ours.
bool RunsAsThisUser(const QString& proc) {
    QFile status(proc + QStringLiteral("/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("Uid:")) {
            const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
            return ids.size() >= 2 && ids[0].toUInt() == ::getuid() &&
                   ids[1].toUInt() == ::geteuid();
        }
    }
    return false;
}

// The process runs a program named as the calculator; a calculator replaced by an update
// while it runs still counts.
bool RunsTheCalculator(const QString& proc) {
    QString executable = QFileInfo(proc + QStringLiteral("/exe")).symLinkTarget();
    const QString replaced = QStringLiteral(" (deleted)");
    if (executable.endsWith(replaced)) {
        executable.chop(replaced.size());
    }
    return QFileInfo(executable).fileName() == QStringLiteral("zentavo");
}

}  // namespace

bool AskHolderForward(const QString& lockPath) {
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (!QLockFile(lockPath).getLockInfo(&pid, &hostName, &appName) || pid <= 0 ||
        pid == ::getpid()) {
        return false;
    }
    // The handle stays with the process it was opened on: should that process end and its
    // number pass to another before the signal goes, the signal is not delivered at all.
    const ProcessHandle process(pid);
    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    if (process.fd() < 0 || !RunsAsThisUser(proc) || !RunsTheCalculator(proc)) {
        return false;
    }
    return ::syscall(SYS_pidfd_send_signal, process.fd(), kComeForward, nullptr, 0u) == 0;
}

}  // namespace zentavo::app
