#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zentavo {

// Remembers the display text of the last few values formatted. Pushing or dropping a
// value rewrites every visible level line although six of the seven values only moved
// one line, so most lines are found here instead of formatted again.
class FormatMemo {
  public:
    const std::string& format(double value);

  private:
    struct Entry {
        std::uint64_t bits = 0;
        std::string text;
        bool filled = false;
    };
    static constexpr std::size_t kEntries = 16;

    std::array<Entry, kEntries> entries_;
    std::size_t next_ = 0;
};

}  // namespace zentavo
