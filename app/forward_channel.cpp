/*
 * Works out where the forward socket lies and sends one request to it over a new connection. The
 * request carries no length or end mark: closing the connection after the send is what tells the
 * listener that it is complete.
 */
#include "forward_channel.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace zentavo::app {

QString ForwardSocketPath(const QString& lockPath) {
    return lockPath.isEmpty()
               ? QString()
               : QFileInfo(lockPath).dir().filePath(QStringLiteral("zentavo.socket"));
}

bool AskToComeForward(const QString& socketPath, const LaunchTokens& tokens) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    // The path must be shorter than sun_path, so that a zero from the cleared address ends it.
    if (path.isEmpty() || path.size() >= qsizetype(sizeof(address.sun_path))) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    // A listening calculator takes the connection at once, into its backlog; the few bytes
    // fit the socket's buffer, so neither call waits.
    const QByteArray message = tokens.toMessage();
    // An empty message still counts as heard, since the connection itself is the request.
    const bool heard =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        ::send(fd, message.constData(), std::size_t(message.size()), MSG_NOSIGNAL) ==
            ssize_t(message.size());
    ::close(fd);
    return heard;
}

}  // namespace zentavo::app
