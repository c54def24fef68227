#include "key_script.h"

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "palette_functions.h"
#include "pasted_number.h"
#include "token_spelling.h"

namespace zentavo::catalogue {
namespace {

// The characters that the digit keys, the decimal point and EEX type.
constexpr std::string_view kTypedCharacters = "0123456789.E";

// Adds a token to a line of tokens.
void Add(std::string& tokens, std::string_view token) {
    if (!tokens.empty()) {
        tokens += ' ';
    }
    tokens += token;
}

// The keys that type `text` character by character into the entry line.
std::string TypingTokens(std::string_view text) {
    std::string tokens;
    for (const char c : text) {
        const Command key = c == 'E'   ? Command{Op::Exponent}
                            : c == '.' ? Command{Op::Decimal}
                                       : Command{Op::Digit, c - '0'};
        Add(tokens, TokenOf(key));
    }
    return tokens;
}

bool Typeable(std::string_view text) {
    return text.find_first_not_of(kTypedCharacters) == std::string_view::npos;
}

// Whether a paste of `text` puts exactly that text into the entry line.
bool PastesAsItself(std::string_view text) {
    const PastedNumber pasted = ReadPastedNumber(text, NumberConventions{});
    const auto* entry = std::get_if<std::string>(&pasted);
    return entry != nullptr && *entry == text;
}

// A number that came from outside the keys (a paste, a draw of RAND), which a script cannot
// ask for again: the keys that type it into an empty entry line, else a paste of it.
std::string NumberTokens(std::string_view entryBefore, std::string_view number) {
    return entryBefore.empty() && Typeable(number) ? TypingTokens(number) : PasteToken(number);
}

// The tokens that build an entry line's text in an empty entry line with no layer armed. The
// keys type no sign: what comes up to the last sign is pasted (with a digit after a sign
// that ends it, then backspaced), the rest typed.
std::string EntryTokens(std::string_view entry) {
    if (Typeable(entry)) {
        return TypingTokens(entry);
    }
    if (PastesAsItself(entry)) {
        return PasteToken(entry);
    }
    const std::size_t signEnd = entry.find_last_of("+-") + 1;
    const std::string pasted(entry.substr(0, signEnd));
    const bool whole = PastesAsItself(pasted);
    std::string tokens = PasteToken(whole ? pasted : pasted + "1");
    if (!whole) {
        Add(tokens, TokenOf({Op::Drop}));
    }
    if (signEnd < entry.size()) {
        Add(tokens, TypingTokens(entry.substr(signEnd)));
    }
    return tokens;
}

// A value with every digit it needs to be read back to the same double.
std::string ExactText(double value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end};
}

// The lines that build the calculator as the tape's first standing step found it.
std::vector<std::string> StartLines(const TapeStart& start, bool degreesNow) {
    std::vector<std::string> lines;
    if (start.modes.degrees != degreesNow) {
        lines.push_back(TokenOf({Op::AngleMode}));
    }
    const Session& session = start.session;
    for (auto level = static_cast<std::size_t>(session.count); level >= 1; --level) {
        lines.push_back(PasteToken(ExactText(session.values.at(level - 1))) + " " +
                        TokenOf({Op::Enter}));
    }
    if (!session.entry.empty()) {
        lines.push_back(EntryTokens(session.entry));
    }
    if (start.modes.layer != Layer::Base) {
        lines.push_back(
            TokenOf({start.modes.layer == Layer::Left ? Op::ShiftLeft : Op::ShiftRight}));
    } else if (start.modes.armedSinceStart) {
        lines.push_back(TokenOf({Op::ShiftLeft}) + " " + TokenOf({Op::ShiftLeft}));
    }
    return lines;
}

bool IsDraw(Command command) {
    return command.op == Op::Palette && PaletteFunction(command.index).operands == 0;
}

std::string StepTokens(const TapeStep& step) {
    if (step.mark.source == StepSource::Paste || IsDraw(step.mark.command)) {
        return NumberTokens(step.entryBefore, step.entryAfter);
    }
    return TokenOf(step.mark.command);
}

}  // namespace

std::string KeyScript(const CalcEngine& engine) {
    std::string script;
    for (const std::string& line : StartLines(engine.tapeStart(), engine.degreesMode())) {
        script += line + "\n";
    }
    const Tape tape = engine.tape();
    for (const TapeLine& line : tape.lines()) {
        if (!line.standing || line.kept != nullptr) {
            continue;
        }
        std::string tokens;
        for (std::size_t index = line.first; index < line.end; ++index) {
            Add(tokens, StepTokens(tape.step(index)));
        }
        script += tokens + "\n";
    }
    return script;
}

}  // namespace zentavo::catalogue
