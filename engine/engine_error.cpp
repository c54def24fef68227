/*
 * Gives each error kind a fixed name, which also becomes the exception's what() text. Code that
 * handles a failure goes by kind(), as CalcEngine::guarded does, not by the text.
 */
#include "engine_error.h"

namespace zentavo {

EngineError::EngineError(ErrorKind kind) : std::runtime_error(ErrorKindName(kind)), kind_(kind) {}

const char* ErrorKindName(ErrorKind kind) noexcept {
    // There is no default case, so compilers that check enum switches can warn when a new kind has
    // no name here.
    switch (kind) {
        case ErrorKind::Overflow:
            return "Overflow";
        case ErrorKind::DivisionByZero:
            return "DivisionByZero";
        case ErrorKind::InvalidArgument:
            return "InvalidArgument";
        case ErrorKind::InvalidNumber:
            return "InvalidNumber";
        case ErrorKind::IndexOutOfRange:
            return "IndexOutOfRange";
        case ErrorKind::TooFewArguments:
            return "TooFewArguments";
        case ErrorKind::NothingToDuplicate:
            return "NothingToDuplicate";
        case ErrorKind::NothingToNegate:
            return "NothingToNegate";
        case ErrorKind::NothingToSwap:
            return "NothingToSwap";
        case ErrorKind::NothingToDrop:
            return "NothingToDrop";
        case ErrorKind::ImaginaryResult:
            return "ImaginaryResult";
    }
    // Reached only by a value that matches none of the cases.
    return "Unknown";
}

}  // namespace zentavo
