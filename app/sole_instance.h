#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "launch_tokens.h"

namespace zentavo::app {

// How a start ends up: the one calculator of the user, or a request to the one that runs.
struct Claim {
    // Held for as long as this calculator runs; unlocked where no lock can be had at all.
    std::unique_ptr<QLockFile> lock;
    // Another calculator runs, and has been handed the request to come forward.
    bool handedOver = false;
    // Another process holds the lock open but does not answer.
    bool holderSilent = false;
};

// Takes the lock at lockPath, or hands `tokens` to the calculator that holds it over the
// forward channel. A holder that does not answer there is no calculator, whatever its name
// or its user: its lock is taken over (instance_lock.h). Never waits for a calculator to act,
// and waits at most a moment for one that has taken its lock but is not yet listening.
Claim ClaimOrHandOver(const QString& lockPath, const LaunchTokens& tokens);

}  // namespace zentavo::app
