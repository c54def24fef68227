#pragma once

#include <sys/socket.h>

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

// bind() or connect().
using SocketCall = int (*)(int, const sockaddr*, socklen_t);

// Calls `call` for `socket` with the address of the local socket at `path`, and gives its
// result (errno set when it failed). A socket's address holds at most 107 bytes of path: a
// longer one is reached through a descriptor of its folder (/proc/self/fd/N/name), so that
// the listener and a second start find each other in a folder of any length.
int AtSocketPath(int socket, const QString& path, SocketCall call);

}  // namespace zentavo::app
