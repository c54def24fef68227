/*
 * Takes the file permission overrides away from a superuser process and gives them back on
 * destruction.
 */
#include "file_permissions.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>

namespace zentavo::settings::testing {
namespace {

__user_cap_header_struct Header() {
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

}  // namespace

PermissionChecksApplied::PermissionChecksApplied() {
    if (geteuid() != 0) {
        applied_ = true;
        return;
    }
    auto header = Header();
    if (syscall(SYS_capget, &header, saved_.data()) != 0) {
        return;
    }
    auto reduced = saved_;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // Capabilities are bits in 32-bit words: number 1 is bit 1 of word 0. The permitted set
        // stays, which lets the destructor raise the effective bits again.
        reduced[capability / 32].effective &= ~(1u << (capability % 32));
    }
    applied_ = restore_ = syscall(SYS_capset, &header, reduced.data()) == 0;
}

PermissionChecksApplied::~PermissionChecksApplied() {
    if (restore_) {
        auto header = Header();
        syscall(SYS_capset, &header, saved_.data());
    }
}

}  // namespace zentavo::settings::testing
