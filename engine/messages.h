#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine_error.h"

namespace zentavo {

// What the user reads of a failure: the title of its message box, shown after "Zentavo - " in
// the caption, and the message. A failure passed over in silence has no title, and its text
// only says what went wrong, for a reader of the program.
struct MessageText {
    std::string_view title;
    std::string_view text;
    constexpr bool shown() const { return !title.empty(); }
};

// The one table from a kind of failure to what the user reads (messages.cpp).
MessageText TextOf(ErrorKind kind) noexcept;

// Every kind of failure, in the order of ErrorKind.
std::span<const ErrorKind> ErrorKinds();

// Every message the calculator can show, a kind's at a time: the titles and texts of the
// kinds that are shown, in the order of ErrorKind.
std::span<const MessageText> MessageTexts();

// The caption of a message box titled `title`: "Zentavo - DUP Error".
std::string CaptionOf(std::string_view title);

// The message of a paste refused for `refusal` (one of the Paste kinds), quoting what was
// pasted, `quoted`, where the message names it.
std::string PasteRefusalText(ErrorKind refusal, std::string_view quoted);

}  // namespace zentavo
