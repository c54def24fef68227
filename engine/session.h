#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentavo {

// What is kept of a calculator when it closes, to bring back later: the entry line, the
// stack's count and every element of its value array (the spare ones included), each value
// with all its bits. The level lines are the values' texts.
struct Session {
    std::string entry;
    std::int16_t count = 0;
    std::vector<double> values;
    bool operator==(const Session&) const = default;
};

// A session the calculator could have been in: a count the stack can hold, with the spare
// element every pushed stack has; finite values; an entry line that a sequence of keys could
// have written, of at most 100 characters: what the digit, decimal point and EEX keys add at
// its end, after the start of a number's text that change sign, pi, a constant, RAND or a
// paste wrote ("-1.5E+3" and then typed "07."; not "---...EEE", "5-" or "E5").
bool IsSound(const Session& session);

// The session as the text of the state file, and read back from it. The text names its kind
// and version on its first line; each value is written as the hexadecimal form of its bits'
// exact value. Reading takes only a sound session in exactly this form, and no more than
// kLongestSessionText characters of it; anything else gives nothing.
std::string SessionText(const Session& session);
std::optional<Session> ReadSession(std::string_view text);

inline constexpr std::size_t kLongestSessionText = std::size_t{2} << 20;

// How every session's text begins, whatever its version.
inline constexpr std::string_view kSessionTextStart = "zentavo-session ";

}  // namespace zentavo
