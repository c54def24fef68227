#pragma once

#include <string>
#include <string_view>

namespace zentavo::keys {

// Buffered writes to a file descriptor that remember whether every byte got through: a
// full disk, a closed descriptor or a closed pipe is a failure the program must report.
class CheckedOutput {
  public:
    explicit CheckedOutput(int descriptor) : descriptor_(descriptor) {}
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    void write(std::string_view text);
    // Writes out what is buffered; false when anything written so far was lost.
    bool flush();
    // Why the first write that failed did, e.g. "No space left on device".
    const std::string& failure() const { return failure_; }

  private:
    static constexpr std::size_t kBufferSize = 1 << 16;

    int descriptor_;
    std::string buffer_;
    std::string failure_;
};

}  // namespace zentavo::keys
