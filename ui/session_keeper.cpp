#include "session_keeper.h"

#include <utility>

namespace zentavo::ui {

SessionKeeper::SessionKeeper(QObject& parent, settings::SessionFile file, Current current,
                             Failed failed)
    : QObject(&parent),
      file_(std::move(file)),
      current_(std::move(current)),
      failed_(std::move(failed)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (const auto problem = keepNow()) {
            failed_(*problem);
        }
    });
}

// The timer is not started again by every key: a change waits no longer than kDelayMs, however
// fast the keys come.
void SessionKeeper::changed() {
    if (!timer_.isActive()) {
        timer_.start();
    }
}

std::optional<settings::StoreProblem> SessionKeeper::keepNow() {
    timer_.stop();
    Session session = current_();
    const bool empty = session.count == 0 && session.entry.empty();
    if (empty || session == lastKept_) {
        return std::nullopt;
    }
    auto problem = file_.keep(session);
    if (!problem) {
        lastKept_ = std::move(session);
    }
    return problem;
}

std::optional<Session> SessionKeeper::keptBefore() {
    if (read_) {
        return std::nullopt;
    }
    read_ = true;
    // Written in this run before it was read, the file holds this run's own.
    if (lastKept_) {
        return std::nullopt;
    }
    lastKept_ = file_.read();
    return lastKept_;
}

}  // namespace zentavo::ui
