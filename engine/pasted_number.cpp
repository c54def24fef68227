#include "pasted_number.h"

#include <algorithm>
#include <array>

#include "display_model.h"
#include "number_text.h"

namespace zentavo {
namespace {

constexpr std::string_view kMinusSign = "\u2212";

// Blanks that cells and web pages leave around a number, the no-break spaces included.
constexpr std::array<std::string_view, 8> kBlanks{
    " ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u202F",
};

// Words for the values no line can hold; a text naming one is refused as not finite.
constexpr std::array<std::string_view, 4> kNonFiniteWords{"inf", "infinity", "nan", "\u221E"};

// Blanks may be mixed and some take several bytes, so passes over the list repeat until one
// removes nothing. A no-break space, a space and "5" need three: the first drops the no-break
// space, the second the space, the third finds nothing.
std::string_view Trimmed(std::string_view text) {
    bool trimmed = true;
    while (trimmed) {
        trimmed = false;
        for (const std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

// The whole text must match, so "NaN" counts and "nano" does not. Just A to Z of the text is
// folded, so the words in the list must be in lower case.
bool IsNonFiniteWord(std::string_view text) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::any_of(kNonFiniteWords, [&](std::string_view word) {
        return std::ranges::equal(text, word, {}, lower);
    });
}

// Reads the pasted text from the front, one piece at a time.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    // An empty piece never matches. Otherwise an empty decimalSeparator would match at once and
    // end the search for a separator before "." is tried.
    bool take(std::string_view piece) {
        if (piece.empty() || !rest_.starts_with(piece)) {
            return false;
        }
        rest_.remove_prefix(piece.size());
        return true;
    }

    // A sign, if one comes next: "-" for a minus, "+" for a plus, "" for none.
    std::string_view sign() {
        if (take("-") || take(kMinusSign)) {
            return "-";
        }
        return take("+") ? "+" : "";
    }

    std::string_view digits() {
        const auto end = std::ranges::find_if(rest_, [](char c) { return c < '0' || c > '9'; });
        const std::string_view run(rest_.begin(), end);
        rest_.remove_prefix(run.size());
        return run;
    }

    std::string_view rest() const { return rest_; }

  private:
    std::string_view rest_;
};

// "1,234" reads as one thousand two hundred and thirty-four where "," groups thousands:
// one to three leading digits, not starting with 0, then exactly three, and no exponent.
bool LooksGrouped(std::string_view integer, std::string_view fraction, bool exponent) {
    return !exponent && !integer.empty() && integer.size() <= 3 && integer.front() != '0' &&
           fraction.size() == 3;
}

// Whether digits before and after the decimal separator name zero, whatever the exponent.
bool IsZero(std::string_view integer, std::string_view fraction) {
    // An empty part passes as zero, so "0." and ".0" both name zero.
    const auto zero = [](char c) { return c == '0'; };
    return std::ranges::all_of(integer, zero) && std::ranges::all_of(fraction, zero);
}

}  // namespace

PastedNumber ReadPastedNumber(std::string_view text, const NumberConventions& locale) {
    if (text.size() > kPasteByteLimit) {
        return ErrorKind::PasteTooLong;
    }
    text = Trimmed(text);
    if (text.empty()) {
        return ErrorKind::PasteEmpty;
    }

    Cursor cursor(text);
    const std::string_view sign = cursor.sign();
    if (IsNonFiniteWord(cursor.rest())) {
        return ErrorKind::PasteNotFinite;
    }
    const std::string_view integer = cursor.digits();
    std::string_view mark;
    for (const std::string_view candidate : {std::string_view(locale.decimalSeparator),
                                             std::string_view("."), std::string_view(",")}) {
        if (cursor.take(candidate)) {
            mark = candidate;
            break;
        }
    }
    const std::string_view fraction = mark.empty() ? std::string_view() : cursor.digits();
    if (integer.empty() && fraction.empty()) {
        return ErrorKind::PasteNotOneNumber;
    }
    std::string_view exponentSign;
    std::string_view exponent;
    const bool hasExponent = cursor.take("E") || cursor.take("e");
    if (hasExponent) {
        exponentSign = cursor.sign();
        exponent = cursor.digits();
        if (exponent.empty()) {
            return ErrorKind::PasteNotOneNumber;
        }
    }
    if (!cursor.rest().empty()) {
        return ErrorKind::PasteNotOneNumber;
    }

    if (!mark.empty()) {
        const bool groupMark = mark == "," || mark == locale.groupSeparator;
        if (groupMark && LooksGrouped(integer, fraction, hasExponent)) {
            return ErrorKind::PasteAmbiguousSeparator;
        }
        if (mark != "." && mark != locale.decimalSeparator) {
            return ErrorKind::PasteNotOneNumber;
        }
    }

    std::string entry(sign == "-" ? "-" : "");
    entry.append(integer);
    if (!mark.empty()) {
        entry.append(".").append(fraction);
    }
    if (hasExponent) {
        entry.append("E").append(exponentSign).append(exponent);
    }
    if (entry.size() > DisplayModel::kEntryCapacity) {
        return ErrorKind::PasteTooLong;
    }
    try {
        if (StrictValue(entry) == 0 && !IsZero(integer, fraction)) {
            return ErrorKind::PasteTooSmall;
        }
    } catch (const EngineError& error) {
        return error.kind() == ErrorKind::Overflow ? ErrorKind::PasteTooLarge
                                                   : ErrorKind::PasteNotOneNumber;
    }
    return entry;
}

}  // namespace zentavo
