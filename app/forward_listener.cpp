/*
 * Listens on a local socket, collects what each connection sends until the sender closes it, and
 * passes the parsed tokens to a handler. The constructor binds and listens, so connections can
 * queue in the backlog before answer() installs the handler and the notifier. From then on
 * accept() wraps each admitted connection in a Caller, and read() fills its message, over several
 * activations if need be, then removes it from callers_.
 */
#include "forward_listener.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace zentavo::app {

// One connection of a second start, closed when it goes.
struct ForwardListener::Caller {
    explicit Caller(int connection)
        : fd(connection), notifier(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)) {}
    ~Caller() {
        // The descriptor is closed before the notifier member is destroyed, so the notifier stops
        // watching it first. It is null once read() has released it.
        if (notifier) {
            notifier->setEnabled(false);
        }
        ::close(fd);
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

    int fd;
    QByteArray message;
    std::unique_ptr<QSocketNotifier> notifier;
};

ForwardListener::ForwardListener(const QString& socketPath) : path_(socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(path_);
    if (path.isEmpty() || path.size() >= qsizetype(sizeof(address.sun_path))) {
        return;
    }
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ::unlink(path.constData());
    if (fd_ >= 0 &&
        (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
         ::listen(fd_, 8) != 0)) {
        ::close(fd_);
        fd_ = -1;
    }
}

ForwardListener::~ForwardListener() {
    close();
}

void ForwardListener::close() {
    callers_.clear();
    notifier_.reset();
    if (fd_ >= 0) {
        ::unlink(QFile::encodeName(path_).constData());
        ::close(fd_);
        // Makes a further close() do nothing, so that it cannot unlink a socket that a later
        // calculator has bound at the same path.
        fd_ = -1;
    }
}

void ForwardListener::answer(std::function<void(const LaunchTokens&)> heard) {
    heard_ = std::move(heard);
    if (fd_ < 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { accept(); });
}

void ForwardListener::accept() {
    int fd = -1;
    // One activation may stand for several waiting connections; the listening socket does not
    // block, so the loop ends when none is left.
    while ((fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        ucred peer{};
        socklen_t size = sizeof(peer);
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
            peer.uid != ::geteuid()) {
            ::close(fd);
            continue;
        }
        auto caller = std::make_unique<Caller>(fd);
        QObject::connect(caller->notifier.get(), &QSocketNotifier::activated,
                         [this, raw = caller.get()] { read(*raw); });
        callers_.push_back(std::move(caller));
        // The request may have arrived whole already. This call may destroy the Caller, so nothing
        // may use it afterwards.
        read(*callers_.back());
    }
}

// A request ends when its sender closes the connection; one that grows beyond the channel's
// size is no request.
void ForwardListener::read(Caller& caller) {
    std::array<char, 1024> bytes{};
    ssize_t got = 0;
    while ((got = ::read(caller.fd, bytes.data(), bytes.size())) > 0 &&
           caller.message.size() <= LaunchTokens::kMaxSize) {
        caller.message.append(bytes.data(), got);
    }
    // EAGAIN means that the sender has not closed yet: the Caller stays, and its notifier calls
    // again when there is more to read.
    const bool more = got < 0 && errno == EAGAIN && caller.message.size() <= LaunchTokens::kMaxSize;
    if (more) {
        return;
    }
    const std::optional<LaunchTokens> tokens =
        got == 0 ? LaunchTokens::FromMessage(caller.message) : std::nullopt;
    // This may run from the caller's own notifier, which must outlive its signal.
    caller.notifier->setEnabled(false);
    caller.notifier.release()->deleteLater();
    // Destroys `caller` and closes its descriptor, which is why the tokens are parsed out
    // beforehand.
    std::erase_if(callers_, [&caller](const auto& c) { return c.get() == &caller; });
    if (tokens && heard_) {
        heard_(*tokens);
    }
}

}  // namespace zentavo::app
