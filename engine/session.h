#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentavo {

// A line of the tape as it was shown: the keys and level 1 after them ("" for none).
struct TapeText {
    std::string keys;
    std::string level1;
    bool operator==(const TapeText&) const = default;
};

// What is kept of a calculator when it closes, to bring back later: the entry line, the
// stack's count and every element of its value array (the spare ones included), each value
// with all its bits, and the standing lines of its tape, the oldest first. The level lines
// are the values' texts.
struct Session {
    std::string entry;
    std::int16_t count = 0;
    std::vector<double> values;
    std::vector<TapeText> tape;
    bool operator==(const Session&) const = default;
};

// The most lines of the tape a session keeps: as many as the journal has steps.
inline constexpr std::size_t kMostTapeLines = 1000;

// A session the calculator could have been in: a count the stack can hold, with the spare
// element every pushed stack has; finite values; an entry line that a sequence of keys could
// have written, of at most 100 characters: what the digit, decimal point and EEX keys add at
// its end, after the start of a number's text that change sign, pi, a constant, RAND or a
// paste wrote ("-1.5E+3" and then typed "07."; not "---...EEE", "5-" or "E5"); and
// at most kMostTapeLines lines of tape, with no control character in their keys and a level 1
// of at most a level line's 22 characters of a number's text.
bool IsSound(const Session& session);

// The session as the text of the state file, and read back from it. The text names its kind
// and version on its first line; each value is written as the hexadecimal form of its bits'
// exact value, and each line of the tape as its keys and level 1 after a tab. Reading takes
// only a sound session in exactly this form, or in the form of version 1, which kept no tape,
// and no more than kLongestSessionText characters of it; anything else gives nothing. The
// text is never longer than that: the oldest lines of the tape are left out until it fits.
std::string SessionText(const Session& session);
std::optional<Session> ReadSession(std::string_view text);

inline constexpr std::size_t kLongestSessionText = std::size_t{2} << 20;

// How every session's text begins, whatever its version.
inline constexpr std::string_view kSessionTextStart = "zentavo-session ";

}  // namespace zentavo
