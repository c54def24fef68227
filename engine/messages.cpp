#include "messages.h"

#include <array>
#include <cstddef>
#include <optional>

namespace zentavo {
namespace {

constexpr MessageText Shown(std::string_view title, std::string_view text) {
    return {title, text};
}

constexpr MessageText Silent(std::string_view whatWentWrong) {
    return {"", whatWentWrong};
}

constexpr std::string_view kTooFew = "Too Few Arguments";
constexpr std::string_view kInfinite = "Infinite result";
constexpr std::string_view kPaste = "Paste Error";

// One row a kind. The switch names every kind and the build treats a switch that misses one
// as an error (-Werror=switch), so a kind without its row does not compile. A number that
// names no kind has no row.
constexpr std::optional<MessageText> RowOf(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Overflow:
            return Shown("Error", "Overflow");
        case ErrorKind::DivisionByZero:
            return Shown("Error", "Division by zero");
        case ErrorKind::InvalidArgument:
            return Silent("an argument outside the function's domain");
        case ErrorKind::InvalidNumber:
            return Silent("a text that is not one number");
        case ErrorKind::IndexOutOfRange:
            return Silent("an element beyond the value array");
        case ErrorKind::TooFewArguments:
            return Shown("Error", kTooFew);
        case ErrorKind::NothingToDuplicate:
            return Shown("DUP Error", kTooFew);
        case ErrorKind::NothingToNegate:
            return Shown("NEG Error", kTooFew);
        case ErrorKind::NothingToSwap:
            return Shown("Swap Error", kTooFew);
        case ErrorKind::NothingToDrop:
            return Shown("Drop Error", kTooFew);
        case ErrorKind::ImaginaryResult:
            return Shown("SQR Error", "Imaginary Result");
        case ErrorKind::InfiniteArcsine:
            return Shown("ASIN Error", kInfinite);
        case ErrorKind::InfiniteArccosine:
            return Shown("ACOS Error", kInfinite);
        case ErrorKind::PasteEmpty:
            return Shown(kPaste, "The clipboard is empty or holds only blanks.");
        case ErrorKind::PasteTooLong:
            return Shown(kPaste, "It is longer than the entry line's 100 characters.");
        case ErrorKind::PasteNotOneNumber:
            return Shown(kPaste, "It is not one number.");
        case ErrorKind::PasteAmbiguousSeparator:
            return Shown(kPaste,
                         "Its separator could be a decimal point or a group separator. Paste "
                         "the number without group separators.");
        case ErrorKind::PasteNotFinite:
            return Shown(kPaste, "It is not a finite number.");
        case ErrorKind::PasteTooLarge:
            return Shown(kPaste,
                         "It lies beyond the largest number the calculator holds, about 1.8E308.");
        case ErrorKind::PasteTooSmall:
            return Shown(kPaste,
                         "It is too small to hold: it lies between zero and the smallest number "
                         "the calculator holds, about 4.9E-324.");
    }
    return std::nullopt;
}

// A refused paste's message says what was refused before the row's reason; an empty
// clipboard's only that nothing was pasted.
constexpr std::string_view kNothingPasted = "Nothing was pasted. ";
constexpr std::string_view kNotPastedOpen = "Not pasted: \u201C";
constexpr std::string_view kNotPastedClose = "\u201D\n\n";

// The kinds are the numbers from 0 up that have a row.
constexpr std::size_t kKinds = [] {
    std::size_t kinds = 0;
    while (RowOf(static_cast<ErrorKind>(kinds))) {
        ++kinds;
    }
    return kinds;
}();

constexpr auto kEveryKind = [] {
    std::array<ErrorKind, kKinds> kinds{};
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        kinds[kind] = static_cast<ErrorKind>(kind);
    }
    return kinds;
}();

constexpr std::size_t kShownKinds = [] {
    std::size_t shown = 0;
    for (const ErrorKind kind : kEveryKind) {
        shown += RowOf(kind)->shown() ? 1 : 0;
    }
    return shown;
}();

constexpr auto kShownTexts = [] {
    std::array<MessageText, kShownKinds> texts{};
    std::size_t next = 0;
    for (const ErrorKind kind : kEveryKind) {
        if (RowOf(kind)->shown()) {
            texts[next++] = *RowOf(kind);
        }
    }
    return texts;
}();

}  // namespace

MessageText TextOf(ErrorKind kind) noexcept {
    return RowOf(kind).value_or(Silent("no kind of failure"));
}

// Here rather than beside the class: the text is the table's, and the table knows the kinds.
const char* EngineError::what() const noexcept {
    return TextOf(kind_).text.data();  // a literal, ended by its NUL
}

std::span<const ErrorKind> ErrorKinds() {
    return kEveryKind;
}

std::span<const MessageText> MessageTexts() {
    return kShownTexts;
}

std::string CaptionOf(std::string_view title) {
    return "Zentavo - " + std::string(title);
}

std::string PasteRefusalText(ErrorKind refusal, std::string_view quoted) {
    const std::string_view reason = TextOf(refusal).text;
    if (refusal == ErrorKind::PasteEmpty) {
        return std::string(kNothingPasted).append(reason);
    }
    return std::string(kNotPastedOpen).append(quoted).append(kNotPastedClose).append(reason);
}

}  // namespace zentavo
