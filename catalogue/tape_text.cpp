/*
 * Turns tape lines into text by walking a line's steps from `first` up to, but not including,
 * `end`. A step yields either the characters it added to the entry line or a word of its own, and
 * KeysText joins these. TextOf pairs the result with level 1, and StandingLines gathers such pairs
 * for the lines still standing.
 */
#include "tape_text.h"

#include <optional>

#include "constants.h"
#include "key_faces.h"

namespace zentavo::catalogue {
namespace {

// What a key that types into the entry line added to it; nothing for any other step.
std::optional<std::string_view> Typed(const TapeStep& step) {
    const Op op = step.mark.command.op;
    const bool typing = op == Op::Digit || op == Op::Decimal || op == Op::Exponent;
    // A typing key whose entry line did not simply grow at its end counts as untyped, so Word
    // gives its caption instead.
    if (step.mark.source != StepSource::Key || !typing ||
        !step.entryAfter.starts_with(step.entryBefore)) {
        return std::nullopt;
    }
    return step.entryAfter.substr(step.entryBefore.size());
}

std::string Word(const TapeStep& step) {
    if (step.mark.source == StepSource::Paste) {
        return "paste " + std::string(step.entryAfter);
    }
    const Command command = step.mark.command;
    if (command.op == Op::Constant) {
        return PhysicalConstants().at(static_cast<std::size_t>(command.index)).caption;
    }
    // The modes from before the step pick the caption, since the key itself can change them, as a
    // shift does.
    const FaceState pressedIn{step.before.layer, step.before.degrees, step.before.armedSinceStart};
    return std::string(FaceOf(*KeyOf(command), pressedIn).caption);
}

}  // namespace

std::string KeysText(const Tape& tape, const TapeLine& line) {
    if (line.kept != nullptr) {
        return line.kept->keys;
    }
    std::string text;
    bool typing = false;  // the last word is characters typed
    for (std::size_t index = line.first; index < line.end; ++index) {
        const TapeStep step = tape.step(index);
        const std::optional<std::string_view> typed = Typed(step);
        // Only typed characters in a row join without a space: 1, 2, ENTER, 3 gives "12 ENTER 3".
        if (!text.empty() && !(typed && typing)) {
            text += ' ';
        }
        text += typed ? std::string(*typed) : Word(step);
        typing = typed.has_value();
    }
    return text;
}

TapeText TextOf(const Tape& tape, const TapeLine& line) {
    return {KeysText(tape, line), tape.level1(line)};
}

std::vector<TapeText> StandingLines(const Tape& tape) {
    std::vector<TapeText> texts;
    for (const TapeLine& line : tape.lines()) {
        if (line.standing) {
            texts.push_back(TextOf(tape, line));
        }
    }
    return texts;
}

}  // namespace zentavo::catalogue
