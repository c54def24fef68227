#include "forward_listener.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "forward_channel.h"

namespace zentavo::app {
namespace {

// The errors of accept() that say the process or the system has no descriptor to spare: the
// connection stays in the queue, and trying again at once would fail again.
bool OutOfDescriptors(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

}  // namespace

// One connection of a second start, closed when it goes.
struct ForwardListener::Caller {
    explicit Caller(int connection)
        : fd(connection),
          notifier(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)),
          deadline(kCallerPatienceMs) {}
    ~Caller() {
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
    QDeadlineTimer deadline;
};

ForwardListener::ForwardListener(const QString& socketPath) : path_(socketPath) {
    if (path_.isEmpty()) {
        return;
    }
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ::unlink(QFile::encodeName(path_).constData());
    if (fd_ < 0 || AtSocketPath(fd_, path_, ::bind) != 0 || ::listen(fd_, 8) != 0) {
        whyNot_ = qt_error_string(errno);
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = -1;
    }
}

ForwardListener::~ForwardListener() {
    close();
}

void ForwardListener::close() {
    callers_.clear();
    patience_.reset();
    notifier_.reset();
    if (fd_ >= 0) {
        ::unlink(QFile::encodeName(path_).constData());
        ::close(fd_);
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
    patience_ = std::make_unique<QTimer>();
    patience_->setSingleShot(true);
    QObject::connect(patience_.get(), &QTimer::timeout, [this] { dropOverdue(); });
}

void ForwardListener::accept() {
    // No more at a time than may be held: a flood of connections leaves the event loop to the
    // window between two rounds.
    for (std::size_t taken = 0; taken < kMaxCallers; ++taken) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (OutOfDescriptors(errno)) {
                pause();
            }
            break;
        }
        ucred peer{};
        socklen_t size = sizeof(peer);
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
            peer.uid != ::geteuid()) {
            ::close(fd);
            continue;
        }
        if (callers_.size() >= kMaxCallers) {
            callers_.pop_front();
        }
        auto caller = std::make_unique<Caller>(fd);
        QObject::connect(caller->notifier.get(), &QSocketNotifier::activated,
                         [this, raw = caller.get()] { read(*raw); });
        callers_.push_back(std::move(caller));
        read(*callers_.back());
    }
    watchPatience();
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
    const bool more = got < 0 && errno == EAGAIN && caller.message.size() <= LaunchTokens::kMaxSize;
    if (more) {
        return;
    }
    const std::optional<LaunchTokens> tokens =
        got == 0 ? LaunchTokens::FromMessage(caller.message) : std::nullopt;
    // This may run from the caller's own notifier, which must outlive its signal.
    caller.notifier->setEnabled(false);
    caller.notifier.release()->deleteLater();
    std::erase_if(callers_, [&caller](const auto& c) { return c.get() == &caller; });
    watchPatience();
    if (tokens && heard_) {
        heard_(*tokens);
    }
}

void ForwardListener::dropOverdue() {
    while (!callers_.empty() && callers_.front()->deadline.hasExpired()) {
        callers_.pop_front();
    }
    watchPatience();
}

// The timer runs to the deadline of the caller held longest, which is the first to pass.
void ForwardListener::watchPatience() {
    if (!patience_) {
        return;
    }
    if (callers_.empty()) {
        patience_->stop();
    } else {
        patience_->start(int(std::max<qint64>(0, callers_.front()->deadline.remainingTime())));
    }
}

void ForwardListener::pause() {
    notifier_->setEnabled(false);
    QTimer::singleShot(kOutOfDescriptorsPauseMs, notifier_.get(),
                       [notifier = notifier_.get()] { notifier->setEnabled(true); });
}

}  // namespace zentavo::app
