/*
 * Works out where the socket beside the lock lies and sends one request over it. The listener's
 * bind and a second start's connect both go through AtSocketPath, so they turn a path into an
 * address in the same way. The sender writes its message in one piece and closes, and the listener
 * takes that close as the end of the request.
 */
#include "forward_channel.h"

#include <fcntl.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace zentavo::app {
namespace {

// `path` as a socket's address; false when it does not fit.
bool Address(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // One byte stays free for the ending NUL, which the zeroed address supplies: of 108 bytes, a
    // path of 107 fits and one of 108 does not.
    if (path.isEmpty() || path.size() >= qsizetype(sizeof(address.sun_path))) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

}  // namespace

QString ForwardSocketPath(const QString& lockPath) {
    return lockPath.isEmpty()
               ? QString()
               : QFileInfo(lockPath).dir().filePath(QStringLiteral("zentavo.socket"));
}

int AtSocketPath(int socket, const QString& path, SocketCall call) {
    sockaddr_un address{};
    const auto callAt = [&] {
        return call(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    };
    if (Address(QFile::encodeName(path), address)) {
        return callAt();
    }
    const QFileInfo info(path);
    // The descriptor must stay open until the call returns, since the short path leads through it.
    const int folder =
        ::open(QFile::encodeName(info.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return -1;
    }
    int result = -1;
    if (Address("/proc/self/fd/" + QByteArray::number(folder) + '/' +
                    QFile::encodeName(info.fileName()),
                address)) {
        result = callAt();
    } else {
        errno = ENAMETOOLONG;
    }
    // close() may overwrite errno, which ForwardListener reads to say why it does not listen.
    const int error = errno;
    ::close(folder);
    errno = error;
    return result;
}

bool AskToComeForward(const QString& socketPath, const LaunchTokens& tokens) {
    if (socketPath.isEmpty()) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    // A listening calculator takes the connection at once, into its backlog; the few bytes
    // fit the socket's buffer, so neither call waits.
    const QByteArray message = tokens.toMessage();
    // A partial send counts as not heard, and MSG_NOSIGNAL makes a closed peer an error instead of
    // a SIGPIPE.
    const bool heard = AtSocketPath(fd, socketPath, ::connect) == 0 &&
                       ::send(fd, message.constData(), std::size_t(message.size()), MSG_NOSIGNAL) ==
                           ssize_t(message.size());
    ::close(fd);
    return heard;
}

}  // namespace zentavo::app
