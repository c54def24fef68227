#include "messages.h"

#include <array>
#include <cstddef>

namespace zentavo {
namespace {

constexpr std::string_view kTooFew = "Too Few Arguments";
constexpr std::string_view kInfinite = "Infinite result";

// In the order of Message.
constexpr std::array<MessageText, 10> kMessages{{
    {"Error", kTooFew},
    {"Error", "Overflow"},
    {"Error", "Division by zero"},
    {"DUP Error", kTooFew},
    {"NEG Error", kTooFew},
    {"Swap Error", kTooFew},
    {"Drop Error", kTooFew},
    {"SQR Error", "Imaginary Result"},
    {"ASIN Error", kInfinite},
    {"ACOS Error", kInfinite},
}};

}  // namespace

MessageText TextOf(Message message) {
    return kMessages.at(static_cast<std::size_t>(message));
}

std::string CaptionOf(std::string_view title) {
    return "Zentavo - " + std::string(title);
}

std::optional<Message> MessageFor(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Overflow:
            return Message::Overflow;
        case ErrorKind::DivisionByZero:
            return Message::DivisionByZero;
        default:
            return std::nullopt;
    }
}

}  // namespace zentavo
