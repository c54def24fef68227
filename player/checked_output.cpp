/*
 * Gathers text until at least 64 KiB are buffered, then flushes it; the first failure sticks, so
 * later flushes drop their text unwritten and return false.
 */
#include "checked_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zentavo::keys {

void CheckedOutput::write(std::string_view text) {
    buffer_ += text;
    if (buffer_.size() >= kBufferSize) {
        flush();
    }
}

bool CheckedOutput::flush() {
    std::string_view rest = buffer_;
    while (!rest.empty() && failure_.empty()) {
        const ssize_t written = ::write(descriptor_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            failure_ = written < 0 ? std::strerror(errno) : "nothing could be written";
            break;
        }
        // write may take fewer bytes than asked, so the loop goes on with the rest.
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    buffer_.clear();
    return failure_.empty();
}

}  // namespace zentavo::keys
