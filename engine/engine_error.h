#pragma once

#include <stdexcept>

namespace zentavo {

// The ways an engine step can fail. Keys catch these and decide what the user sees.
enum class ErrorKind { Overflow, DivisionByZero, InvalidArgument, InvalidNumber, IndexOutOfRange };

class EngineError : public std::runtime_error {
  public:
    explicit EngineError(ErrorKind kind);
    ErrorKind kind() const noexcept { return kind_; }

  private:
    ErrorKind kind_;
};

const char* ErrorKindName(ErrorKind kind) noexcept;

}  // namespace zentavo
