/*
 * Holds the wording of the messages and decides which failures get one. A failure kind goes
 * through MessageFor to a Message, and TextOf turns that into title and text by using its numeric
 * value as a row index, so the rows and the enumeration must stay in step.
 */
#include "messages.h"

#include <array>
#include <cstddef>
#include <utility>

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

// The failures that are shown; every other kind ends its key without a word.
constexpr std::array<std::pair<ErrorKind, Message>, 8> kShownFailures{{
    {ErrorKind::Overflow, Message::Overflow},
    {ErrorKind::DivisionByZero, Message::DivisionByZero},
    {ErrorKind::TooFewArguments, Message::TooFewArguments},
    {ErrorKind::NothingToDuplicate, Message::DupError},
    {ErrorKind::NothingToNegate, Message::NegError},
    {ErrorKind::NothingToSwap, Message::SwapError},
    {ErrorKind::NothingToDrop, Message::DropError},
    {ErrorKind::ImaginaryResult, Message::SqrError},
}};

}  // namespace

// Overflow has the value 1 and so reads the second row; a value past the last row makes at() throw
// std::out_of_range.
MessageText TextOf(Message message) {
    return kMessages.at(static_cast<std::size_t>(message));
}

std::span<const MessageText> MessageTexts() {
    return kMessages;
}

std::string CaptionOf(std::string_view title) {
    return "Zentavo - " + std::string(title);
}

// AsinError and AcosError are not reachable from here, as the math routines return them as notes.
// A kind without a row, such as InvalidArgument, gives nullopt.
std::optional<Message> MessageFor(ErrorKind kind) {
    for (const auto& [failure, message] : kShownFailures) {
        if (failure == kind) {
            return message;
        }
    }
    return std::nullopt;
}

}  // namespace zentavo
