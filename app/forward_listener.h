#pragma once

#include <QSocketNotifier>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

#include "launch_tokens.h"

class QTimer;

namespace zentavo::app {

// The running calculator's end of the forward channel (forward_channel.h): a socket that
// listens from the moment the lock is taken, so that a second start is heard however early
// it comes; its request waits in the socket until the event loop runs.
//
// A second start sends its request as it connects. Connections that send nothing cost the
// calculator little whatever their number: it holds at most kMaxCallers at once (a new one
// pushes out the one held longest), drops one that has not sent its whole request within
// kCallerPatienceMs, and stops listening for kOutOfDescriptorsPauseMs when no descriptor can
// be had for a new one, rather than try again at once.
class ForwardListener {
  public:
    static constexpr std::size_t kMaxCallers = 4;
    static constexpr int kCallerPatienceMs = 1500;
    static constexpr int kOutOfDescriptorsPauseMs = 500;

    // Listens at socketPath, replacing what a calculator that did not end cleanly left there:
    // the caller holds the lock. Listens on nothing when the path is "" or no socket can be
    // made there (the calculator then runs as if it had no lock).
    explicit ForwardListener(const QString& socketPath);
    // Stops listening and removes the socket.
    ~ForwardListener();
    ForwardListener(const ForwardListener&) = delete;
    ForwardListener& operator=(const ForwardListener&) = delete;

    bool listening() const { return fd_ >= 0; }
    // Why no socket could be made at a path that was given; "" when it listens.
    QString whyNotListening() const { return whyNot_; }
    void close();

    // From now on, on the application's event loop, calls `heard` with the tokens of each
    // request. Requests from another user, or that are not of the channel's form, are
    // dropped. The application object must exist.
    void answer(std::function<void(const LaunchTokens&)> heard);

  private:
    struct Caller;
    void accept();
    void read(Caller& caller);
    void dropOverdue();
    void watchPatience();
    void pause();

    QString path_;
    QString whyNot_;
    int fd_ = -1;
    std::function<void(const LaunchTokens&)> heard_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> patience_;
    // The longest held first.
    std::deque<std::unique_ptr<Caller>> callers_;
};

}  // namespace zentavo::app
