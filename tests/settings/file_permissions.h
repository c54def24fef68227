#pragma once

#include <linux/capability.h>

#include <array>

namespace zentavo::settings::testing {

// The superuser passes every file permission check, so a read-only folder or an unreadable
// file only stops it once it gives up the capabilities that override the checks. While an
// object of this class lives they are given up (a normal user has nothing to give up).
class PermissionChecksApplied {
  public:
    PermissionChecksApplied();
    ~PermissionChecksApplied();
    PermissionChecksApplied(const PermissionChecksApplied&) = delete;
    PermissionChecksApplied& operator=(const PermissionChecksApplied&) = delete;

    // False when the capabilities could not be given up.
    bool applied() const { return applied_; }

  private:
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> saved_{};
    bool applied_ = false;
    bool restore_ = false;
};

}  // namespace zentavo::settings::testing
