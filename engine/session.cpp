#include "session.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

#include "display_model.h"
#include "number_text.h"
#include "stack.h"

namespace zentavo {
namespace {

// The first line of each version of the text: version 1 kept no tape.
constexpr std::string_view kFirstLine = "zentavo-session 2";
constexpr std::string_view kFirstLineWithoutTape = "zentavo-session 1";
static_assert(kFirstLine.starts_with(kSessionTextStart) &&
              kFirstLineWithoutTape.starts_with(kSessionTextStart));

// What the keys write into the entry line (stack_keys.cpp). The line grows only at its end: a
// digit key adds its digit, the decimal point key a ".", EEX an "E", except that it writes
// "1E" into an empty line and leaves "1E" as it is. Change sign, pi, a constant, RAND and a
// paste write a whole number's text in its place ("-1.5E+300"), which Backspace shortens. The
// signs of a number's text come only there: a leading "-", and one after the exponent's "E".
constexpr std::string_view kTyped = "0123456789.E";
constexpr std::string_view kSigns = "+-";
constexpr std::string_view kExponentOnEmpty = "1E";
// The characters of a number's display text.
constexpr std::string_view kEntryCharacters = "0123456789.E+-";
// A value's display text is never longer.
constexpr std::size_t kLongestValueText = 22;
// A stack grows to its count and two spare elements, and keeps that size as it shrinks.
constexpr std::size_t kMostElements = static_cast<std::size_t>(Stack::kMostValues) + 2;

// The lines of a text, one at a time; each must end with a line feed.
class Lines {
  public:
    explicit Lines(std::string_view text) : rest_(text) {}

    // An unfinished last line gives nothing, so a cut-off value is not mistaken for another:
    // "1.8p+1" is 3, but cut to "1.8" it would read as 1.5.
    std::optional<std::string_view> next() {
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return line;
    }
    bool done() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

// The whole of `text` as a number of type T, written as std::to_chars writes it.
template <typename T, typename... Format>
std::optional<T> Whole(std::string_view text, Format... format) {
    T value{};
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, format...);
    // from_chars stops at the first character it cannot use and still reports success, so "12x" is
    // caught by comparing the end.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// The value after `name` and a blank on `line`, if the line is that.
std::optional<std::string_view> Field(std::optional<std::string_view> line, std::string_view name) {
    // The size test comes before the index, which needs a character after the name. "count "
    // yields an empty value, which Whole refuses.
    if (!line || !line->starts_with(name) || line->size() <= name.size() ||
        (*line)[name.size()] != ' ') {
        return std::nullopt;
    }
    return line->substr(name.size() + 1);
}

// Whether `start` begins a number's text that the keys write in place of the line's: "-",
// "-1.5E+", but not "+5" or "5-". It does when a digit after it makes a whole number.
bool BeginsANumber(std::string_view start) {
    if (start.empty()) {
        return true;
    }
    const std::string number = std::string(start) + '1';
    return start.front() != '+' && number.size() <= DisplayModel::kEntryCapacity &&
           LeadingNumberLength(number) == number.size();
}

// Whether a sequence of keys could have left `entry` in the entry line: the start of a
// number's text up to its last sign, then what the keys type.
bool IsTypable(std::string_view entry) {
    const std::size_t lastSign = entry.find_last_of(kSigns);
    const std::size_t typedFrom = lastSign == std::string_view::npos ? 0 : lastSign + 1;
    const std::string_view start = entry.substr(0, typedFrom);
    const std::string_view typed = entry.substr(typedFrom);
    const bool exponentKeyWroteIt =
        !entry.starts_with('E') && !entry.starts_with(std::string(kExponentOnEmpty) + 'E');
    return entry.size() <= DisplayModel::kEntryCapacity &&
           start.find_first_not_of(std::string(kTyped) + std::string(kSigns)) ==
               std::string_view::npos &&
           typed.find_first_not_of(kTyped) == std::string_view::npos && BeginsANumber(start) &&
           exponentKeyWroteIt;
}

// The keys of a line of the tape: no tab, no line feed, nothing that is no character.
bool IsKeysText(std::string_view keys) {
    return std::none_of(keys.begin(), keys.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool IsSoundLine(const TapeText& line) {
    return IsKeysText(line.keys) && line.level1.size() <= kLongestValueText &&
           line.level1.find_first_not_of(kEntryCharacters) == std::string::npos;
}

std::string LineText(const TapeText& line) {
    return line.keys + '\t' + line.level1 + '\n';
}

}  // namespace

bool IsSound(const Session& session) {
    const auto count = static_cast<std::size_t>(session.count);
    const bool countHeld = session.count >= 0 && session.count <= Stack::kMostValues &&
                           (count == 0 || session.values.size() > count) &&
                           session.values.size() <= kMostElements;
    const bool finite = std::all_of(session.values.begin(), session.values.end(),
                                    [](double value) { return std::isfinite(value); });
    const bool tapeShown = session.tape.size() <= kMostTapeLines &&
                           std::all_of(session.tape.begin(), session.tape.end(), IsSoundLine);
    return countHeld && finite && IsTypable(session.entry) && tapeShown;
}

std::string SessionText(const Session& session) {
    std::string text = std::string(kFirstLine) + "\n";
    text += "count " + std::to_string(session.count) + "\n";
    text += "entry " + session.entry + "\n";
    text += "values " + std::to_string(session.values.size()) + "\n";
    for (const double value : session.values) {
        std::array<char, 32> hex{};
        const auto end =
            std::to_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex).ptr;
        text.append(hex.data(), end);
        text += '\n';
    }
    // The newest lines that fit, of what the stack leaves of the longest text.
    const std::size_t tapeLine = std::string_view("tape \n").size() + 4;
    std::size_t room = kLongestSessionText - std::min(kLongestSessionText, text.size() + tapeLine);
    auto oldestKept = session.tape.end();
    while (oldestKept != session.tape.begin()) {
        const std::size_t size = LineText(*std::prev(oldestKept)).size();
        if (size > room) {
            break;
        }
        room -= size;
        --oldestKept;
    }
    text += "tape " + std::to_string(session.tape.end() - oldestKept) + "\n";
    for (auto line = oldestKept; line != session.tape.end(); ++line) {
        text += LineText(*line);
    }
    return text;
}

std::optional<Session> ReadSession(std::string_view text) {
    if (text.size() > kLongestSessionText) {
        return std::nullopt;
    }
    Lines lines(text);
    const auto first = lines.next();
    const bool withTape = first == kFirstLine;
    if (!withTape && first != kFirstLineWithoutTape) {
        return std::nullopt;
    }
    Session session;
    const auto count = Whole<std::int16_t>(Field(lines.next(), "count").value_or(""));
    const auto entryLine = lines.next();
    const auto size = Whole<std::size_t>(Field(lines.next(), "values").value_or(""));
    if (!count || !entryLine || !entryLine->starts_with("entry ") || !size ||
        *size > kMostElements) {
        return std::nullopt;
    }
    session.count = *count;
    session.entry = entryLine->substr(6);
    session.values.reserve(*size);
    for (std::size_t i = 0; i < *size; ++i) {
        const auto line = lines.next();
        const auto value = line ? Whole<double>(*line, std::chars_format::hex) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        session.values.push_back(*value);
    }
    if (withTape) {
        const auto tapeLines = Whole<std::size_t>(Field(lines.next(), "tape").value_or(""));
        if (!tapeLines || *tapeLines > kMostTapeLines) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < *tapeLines; ++i) {
            const auto line = lines.next();
            const std::size_t tab = line ? line->find('\t') : std::string_view::npos;
            if (tab == std::string_view::npos) {
                return std::nullopt;
            }
            session.tape.push_back(
                {std::string(line->substr(0, tab)), std::string(line->substr(tab + 1))});
        }
    }
    if (!lines.done() || !IsSound(session)) {
        return std::nullopt;
    }
    return session;
}

}  // namespace zentavo
