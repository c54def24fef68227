#pragma once

#include <exception>

namespace zentavo {

// Every failure the calculator meets: what went wrong, not what the user reads of it, which
// messages.cpp gives for each kind in one table. The kinds are numbered from 0 up, as the
// compiler numbers them (no kind is given a number of its own).
enum class ErrorKind {
    // A computation or a conversion without a result: EngineError.
    Overflow,         // a number beyond the double range, or a stack beyond 16 bits
    DivisionByZero,   // a division by zero, or zero to a negative power
    InvalidArgument,  // an argument outside a function's domain
    InvalidNumber,    // a text that is not one number as a whole
    IndexOutOfRange,  // an element of the value array that does not exist
    // A key without what it works on: EngineError.
    TooFewArguments,     // an arithmetic or a function key
    NothingToDuplicate,  // ENTER
    NothingToNegate,     // +/-
    NothingToSwap,       // SWP
    NothingToDrop,       // the drop key
    ImaginaryResult,     // SQR of a negative number
    // A result a routine defines itself at a special argument, and says so (math::Outcome;
    // 1/0 says DivisionByZero).
    InfiniteArcsine,    // the inverse sine above 1 is the argument itself
    InfiniteArccosine,  // the inverse cosine above 1 is the argument itself
    // A pasted text that is not taken into the entry line (ReadPastedNumber).
    PasteEmpty,               // nothing but blanks
    PasteTooLong,             // beyond the entry line's 100 characters
    PasteNotOneNumber,        // words, two numbers, stray characters
    PasteAmbiguousSeparator,  // "1,234": a decimal or a group separator
    PasteNotFinite,           // "nan", "inf"
    PasteTooLarge,            // beyond the largest double
    PasteTooSmall,            // not zero, but closer to zero than the smallest double
};

// Why an engine step has no result. The key that ran the step decides what follows; the user
// reads the kind's message, if it has one.
class EngineError : public std::exception {
  public:
    explicit EngineError(ErrorKind kind) noexcept : kind_(kind) {}
    ErrorKind kind() const noexcept { return kind_; }
    // The kind's text in the table of messages (defined in messages.cpp).
    const char* what() const noexcept override;

  private:
    ErrorKind kind_;
};

// A computation that failed where the arithmetic and function keys tell the user so, after
// which level 1 takes back the value its line shows.
constexpr bool IsReportedComputation(ErrorKind kind) {
    return kind == ErrorKind::Overflow || kind == ErrorKind::DivisionByZero;
}

}  // namespace zentavo
