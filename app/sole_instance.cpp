#include "sole_instance.h"

#include <QElapsedTimer>
#include <QThread>

#include "forward_channel.h"
#include "instance_lock.h"

namespace zentavo::app {
namespace {

// A calculator listens a few system calls after taking its lock; this is ample for that,
// even on a busy machine, and short for a start that finds a calculator hung.
constexpr qint64 kListeningGraceMs = 300;
constexpr unsigned long kRetryMs = 10;

}  // namespace

Claim ClaimOrHandOver(const QString& lockPath, const LaunchTokens& tokens) {
    if (auto lock = ClaimSoleInstance(lockPath)) {
        return {std::move(lock)};
    }
    const QString socket = ForwardSocketPath(lockPath);
    if (AskToComeForward(socket, tokens)) {
        return {.lock = nullptr, .handedOver = true};
    }
    if (auto lock = TakeOverLock(lockPath)) {
        return {std::move(lock)};
    }
    // A live process holds the lock open: a calculator between taking it and listening.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kListeningGraceMs) {
        QThread::msleep(kRetryMs);
        if (AskToComeForward(socket, tokens)) {
            return {.lock = nullptr, .handedOver = true};
        }
    }
    return {.lock = nullptr, .holderSilent = true};
}

}  // namespace zentavo::app
