#pragma once

#include <stdexcept>

namespace zentavo {

// Why a key cannot do its work. Every engine step that fails throws an EngineError of one of
// these kinds, and the key that ran the step decides what the user sees (messages.h names the
// message of each kind that has one).
enum class ErrorKind {
    // A computation or a conversion without a result.
    Overflow,         // a number beyond the double range, or a stack beyond 16 bits
    DivisionByZero,   // a division by zero, or zero to a negative power
    InvalidArgument,  // an argument outside a function's domain
    InvalidNumber,    // a text that is not one number as a whole
    IndexOutOfRange,  // an element of the value array that does not exist
    // A key without what it works on.
    TooFewArguments,     // an arithmetic or a function key
    NothingToDuplicate,  // ENTER
    NothingToNegate,     // +/-
    NothingToSwap,       // SWP
    NothingToDrop,       // the drop key
    ImaginaryResult,     // SQR of a negative number
};

class EngineError : public std::runtime_error {
  public:
    explicit EngineError(ErrorKind kind);
    ErrorKind kind() const noexcept { return kind_; }

  private:
    ErrorKind kind_;
};

const char* ErrorKindName(ErrorKind kind) noexcept;

// A computation that failed where the arithmetic and function keys tell the user so, after
// which level 1 takes back the value its line shows.
constexpr bool IsReportedComputation(ErrorKind kind) {
    return kind == ErrorKind::Overflow || kind == ErrorKind::DivisionByZero;
}

}  // namespace zentavo
