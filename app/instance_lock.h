#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace zentavo::app {

// The lock file that only one running calculator of the user holds.
QString InstanceLockPath();

// Takes the lock, or gives nothing when another running calculator holds it. A lock left
// behind by a calculator that did not end cleanly is taken over. The lock is held for
// as long as the returned object lives. Where no lock can be made at all (the folder is
// missing or may not be written), the calculator runs without one rather than not at all.
std::unique_ptr<QLockFile> ClaimSoleInstance(const QString& path = InstanceLockPath());

}  // namespace zentavo::app
