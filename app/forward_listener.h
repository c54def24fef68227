#pragma once

#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "launch_tokens.h"

namespace zentavo::app {

// The running calculator's end of the forward channel (forward_channel.h): a socket that
// listens from the moment the lock is taken, so that a second start is heard however early
// it comes; its request waits in the socket until the event loop runs.
class ForwardListener {
  public:
    // Listens at socketPath, replacing what a calculator that did not end cleanly left there:
    // the caller holds the lock. Listens on nothing when the path is "" or no socket can be
    // made there (the calculator then runs as if it had no lock).
    explicit ForwardListener(const QString& socketPath);
    // Stops listening and removes the socket.
    ~ForwardListener();
    ForwardListener(const ForwardListener&) = delete;
    ForwardListener& operator=(const ForwardListener&) = delete;

    bool listening() const { return fd_ >= 0; }
    void close();

    // From now on, on the application's event loop, calls `heard` with the tokens of each
    // request. Requests from another user, or that are not of the channel's form, are
    // dropped. The application object must exist.
    void answer(std::function<void(const LaunchTokens&)> heard);

  private:
    struct Caller;
    void accept();
    void read(Caller& caller);

    QString path_;
    int fd_ = -1;
    std::function<void(const LaunchTokens&)> heard_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::vector<std::unique_ptr<Caller>> callers_;
};

}  // namespace zentavo::app
