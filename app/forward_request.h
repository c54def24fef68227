#pragma once

#include <QString>
#include <csignal>

namespace zentavo::app {

// The signal by which a second start asks the running calculator to come forward.
inline constexpr int kComeForward = SIGUSR1;

// Sends kComeForward to the process that the lock at lockPath names, and only when that
// process is a calculator of this user: its executable is named "zentavo" and it runs under
// this user's own ids. Returns at once in every case, without waiting for an answer: a stale
// lock, an unreadable one or a calculator that does not answer never holds up the caller.
// True when the signal was sent.
bool AskHolderForward(const QString& lockPath);

}  // namespace zentavo::app
