#include "engine_error.h"

namespace zentavo {

EngineError::EngineError(ErrorKind kind) : std::runtime_error(ErrorKindName(kind)), kind_(kind) {}

const char* ErrorKindName(ErrorKind kind) noexcept {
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
    }
    return "Unknown";
}

}  // namespace zentavo
