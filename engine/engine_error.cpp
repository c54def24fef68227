#include "engine_error.h"

#include "messages.h"

namespace zentavo {

const char* EngineError::what() const noexcept {
    return TextOf(kind_).text.data();  // a literal, ended by its NUL
}

}  // namespace zentavo
