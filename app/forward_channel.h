#pragma once

#include <QString>

#include "launch_tokens.h"

namespace zentavo::app {

// The way a second start asks the running calculator to come forward: a local socket beside
// the lock, in the same folder that only the user may enter. The request carries the second
// start's launch tokens, which a signal could not.

// The socket beside the lock at lockPath; "" when there is no lock.
QString ForwardSocketPath(const QString& lockPath);

// Hands `tokens` to the calculator that listens at socketPath, without waiting for it to act
// on them: the request waits in the socket until its event loop reads it. False when no one
// listens there, which no running calculator fails to do.
bool AskToComeForward(const QString& socketPath, const LaunchTokens& tokens);

}  // namespace zentavo::app
