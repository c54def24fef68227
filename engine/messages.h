#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine_error.h"

namespace zentavo {

// Every message the engine can show, named after what it says.
enum class Message {
    TooFewArguments,  // an arithmetic or function key without its operands
    Overflow,
    DivisionByZero,
    DupError,   // ENTER with nothing to push or duplicate
    NegError,   // +/- with nothing to negate
    SwapError,  // SWP with nothing to swap
    DropError,  // the drop key on an empty stack
    SqrError,   // the square root of a negative number
    AsinError,  // the inverse sine above 1
    AcosError,  // the inverse cosine above 1
};

struct MessageText {
    std::string_view title;  // shown after "Zentavo - " in the caption
    std::string_view text;
};

MessageText TextOf(Message message);

// Every message's title and text, in the order of Message.
std::span<const MessageText> MessageTexts();

// The caption of a message box titled `title`: "Zentavo - DUP Error".
std::string CaptionOf(std::string_view title);

// The message a failure is shown with. Only the failures of a computation that the keys
// report and the keys' refusals have one; the others end a key silently.
std::optional<Message> MessageFor(ErrorKind kind);

}  // namespace zentavo
