#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace zentavo::app {

// The lock file that only one running calculator of the user holds.
QString InstanceLockPath();

// Takes the lock, or gives nothing when another running calculator holds it. A lock left
// behind by a calculator that did not end cleanly is taken over. The lock is held for
// as long as the returned object lives.
std::unique_ptr<QLockFile> ClaimSoleInstance();

}  // namespace zentavo::app
