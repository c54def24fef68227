// zentavo-keys: plays key presses on the calculator engine and prints the display.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <deque>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc_engine.h"
#include "checked_output.h"
#include "display_dump.h"
#include "key_script.h"
#include "key_tokens.h"
#include "played_messages.h"
#include "settings_store.h"
#include "store_leftovers.h"
#include "stored_settings.h"
#include "tape_text.h"
#include "token_reader.h"

namespace {

using zentavo::keys::CheckedOutput;
using zentavo::keys::PlayedKey;

// The exit statuses.
constexpr int kPlayed = 0;
constexpr int kInputOutputError = 1;
constexpr int kUsageError = 2;

// Words in lines of at most 80 characters, each after two blanks.
std::string Indented(std::string_view words) {
    constexpr std::size_t kWidth = 80;
    std::string lines;
    std::string line = " ";
    while (!words.empty()) {
        const std::size_t end = std::min(words.find(' '), words.size());
        if (line.size() + 1 + end > kWidth) {
            lines += line + "\n";
            line = " ";
        }
        line += " ";
        line += words.substr(0, end);
        words.remove_prefix(std::min(end + 1, words.size()));
    }
    return lines + line + "\n";
}

std::string Usage() {
    return "Usage: zentavo-keys [--json | --tape | --tape-keys] [--trace] [--seed N] [TOKEN ...]\n"
           "Plays calculator keys and prints the display. With no TOKEN, reads tokens from\n"
           "standard input (whitespace-separated; '#' starts a comment).\n"
           "Tokens (any letter case; K<code> types the character of that code, K13 Enter;\n"
           "PASTE:<text> pastes the text as Ctrl+V pastes the clipboard's):\n" +
           Indented(zentavo::keys::TokenSummary()) +
           "  --json      print JSON Lines instead of text\n"
           "  --tape      print the tape instead, a line per step: the keys, a tab and\n"
           "              level 1, '~' before a step undone\n"
           "  --tape-keys print the tape's standing steps as tokens that play back to the\n"
           "              same display, as the calculator's Copy as keys copies them\n"
           "  --trace     print the display after every key (not with --tape, --tape-keys)\n"
           "  --seed N    start RAND's generator from N (0 to 18446744073709551615), so\n"
           "              that a run repeats; without it, from the clock\n"
           "  -h, --help  print this help and exit\n"
           "  --version   print the version and exit\n"
           "Exit status: 0 played, 1 input or output error, 2 unknown token or option.\n"
           "See zentavo-keys(1).\n";
}

// What the player prints after the keys.
enum class Output { Text, Json, Tape, TapeKeys };

struct Options {
    Output output = Output::Text;
    bool trace = false;
    std::optional<std::uint64_t> seed;
    std::vector<std::string_view> tokens;  // from the command line
};

// A seed written as a decimal number, and nothing else.
std::optional<std::uint64_t> SeedOf(std::string_view text) {
    std::uint64_t seed = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || read.ec != std::errc() || read.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return seed;
}

// A new seed at every run, for a run that was given none.
std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// A failure that ends the program with `status` after `message` on standard error.
struct Failure {
    int status;
    std::string message;
};

// The options that choose what is printed, each with its output.
constexpr std::array<std::pair<std::string_view, Output>, 3> kOutputOptions{{
    {"--json", Output::Json},
    {"--tape", Output::Tape},
    {"--tape-keys", Output::TapeKeys},
}};

// Says that the arguments cannot go together, with the usage.
int Conflict(std::string_view why, CheckedOutput& errors) {
    errors.write("zentavo-keys: " + std::string(why) + "\n");
    errors.write(Usage());
    return kUsageError;
}

// The options, or the exit status when the arguments end the program at once.
std::variant<Options, int> ParseArguments(int argc, char** argv, CheckedOutput& out,
                                          CheckedOutput& errors) {
    Options options;
    std::string_view outputOption;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto* output =
            std::find_if(kOutputOptions.begin(), kOutputOptions.end(),
                         [&](const auto& option) { return option.first == argument; });
        if (output != kOutputOptions.end()) {
            if (!outputOption.empty() && outputOption != argument) {
                return Conflict(std::string(outputOption) + " and " + std::string(argument) +
                                    " print different things: choose one",
                                errors);
            }
            outputOption = argument;
            options.output = output->second;
        } else if (argument == "--trace") {
            options.trace = true;
        } else if (argument == "--seed") {
            const std::string_view value = i + 1 < argc ? argv[++i] : "";
            options.seed = SeedOf(value);
            if (!options.seed) {
                errors.write(
                    "zentavo-keys: --seed needs a whole number from 0 to "
                    "18446744073709551615, not '" +
                    zentavo::keys::ShownToken(value, value.size()) + "'\n");
                errors.write(Usage());
                return kUsageError;
            }
        } else if (argument == "--help" || argument == "-h") {
            out.write(Usage());
            return kPlayed;
        } else if (argument == "--version") {
            out.write("zentavo-keys " ZENTAVO_VERSION "\n");
            return kPlayed;
        } else if (argument.starts_with("--")) {
            errors.write("zentavo-keys: unknown option '" +
                         zentavo::keys::ShownToken(argument, argument.size()) + "'\n");
            errors.write(Usage());
            return kUsageError;
        } else {
            options.tokens.push_back(argument);
        }
    }
    const bool tape = options.output == Output::Tape || options.output == Output::TapeKeys;
    if (tape && options.trace) {
        return Conflict(
            std::string(outputOption) + " prints once, after the last key: not with --trace",
            errors);
    }
    return options;
}

// Every token is checked before any key is played, each kept as its compact key.
class Script {
  public:
    // Takes one token; false, with the failure set, when it names no key.
    bool add(std::string_view token, std::size_t length) {
        const auto press = length == token.size() ? zentavo::keys::ParseToken(token) : std::nullopt;
        if (!press) {
            failure =
                Failure{kUsageError, "zentavo-keys: unknown token '" +
                                         zentavo::keys::ShownToken(token, length) +
                                         "' at position " + std::to_string(keys.size() + 1) + "\n"};
            return false;
        }
        keys.push_back(PlayedKey::Of(token, *press));
        if (const auto* pasted = std::get_if<zentavo::keys::Pasted>(&*press)) {
            pastes.emplace_back(pasted->text);
        }
        return true;
    }

    std::deque<PlayedKey> keys;
    std::deque<std::string> pastes;  // the texts of the paste tokens, in their order
    std::optional<Failure> failure;
};

void ReadStandardInput(Script& script) {
    zentavo::keys::TokenReader reader([&](const zentavo::keys::TokenReader::Token& token) {
        return script.add(token.text, token.length);
    });
    std::array<char, 1 << 16> block{};
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, block.data(), block.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            script.failure =
                Failure{kInputOutputError, std::string("zentavo-keys: cannot read input: ") +
                                               std::strerror(errno) + "\n"};
            return;
        }
        if (got == 0) {
            reader.finish();
            return;
        }
        if (!reader.feed({block.data(), static_cast<std::size_t>(got)})) {
            return;
        }
    }
}

// The tape as text: a line per step, its keys and level 1 after a tab, "~" before a line
// that undo has taken back.
std::string TapeText(const zentavo::CalcEngine& engine) {
    const zentavo::Tape tape = engine.tape();
    std::string text;
    for (const zentavo::TapeLine& line : tape.lines()) {
        const zentavo::TapeText shown = zentavo::catalogue::TextOf(tape, line);
        text += (line.standing ? "" : "~") + shown.keys + "\t" + shown.level1 + "\n";
    }
    return text;
}

void Print(const zentavo::CalcEngine& engine, const Options& options, CheckedOutput& out,
           const std::optional<std::string>& key, zentavo::keys::PlayedMessages& messages) {
    if (options.output == Output::Tape) {
        out.write(TapeText(engine));
        return;
    }
    if (options.output == Output::TapeKeys) {
        out.write(zentavo::catalogue::KeyScript(engine));
        return;
    }
    if (options.output == Output::Json) {
        // The messages come last, written as they are kept: a tree of millions of them
        // would take gigabytes.
        std::string state = zentavo::keys::DisplayJson(engine, key).dump();
        state.pop_back();  // the object's closing brace
        out.write(state);
        out.write(",\"messages\":");
        messages.writeJson(out);
        out.write("}\n");
        return;
    }
    if (options.trace) {
        out.write("> " + key.value_or("") + "\n");
    }
    out.write(zentavo::keys::DisplayText(engine));
}

void Play(const Script& script, const Options& options, CheckedOutput& out, CheckedOutput& errors) {
    zentavo::keys::PlayedMessages messages(errors, options.output == Output::Json);
    zentavo::settings::RemoveStoreLeftovers();
    // Unlike the window, which has no one to tell, the player says when DEGRAD's angle mode
    // could not be stored, and plays on: the mode in use is the one the key chose.
    zentavo::settings::StoredSettings settings(
        zentavo::settings::TheUserStore(),
        [&errors](const zentavo::settings::StoreProblem& problem) {
            errors.write("zentavo-keys: cannot store the angle mode: " +
                         zentavo::settings::ProblemText(problem) + "\n");
        });
    zentavo::CalcEngine engine(messages, settings);
    engine.seedRandom(options.seed.value_or(ClockSeed()));
    engine.load();

    auto pasted = script.pastes.begin();
    for (const PlayedKey& key : script.keys) {
        const std::string_view text = key.pastes() ? std::string_view(*pasted++) : "";
        zentavo::keys::Play(engine, key.press(text), messages);
        if (options.trace) {
            Print(engine, options, out, key.token(text), messages);
            if (!out.failure().empty()) {
                return;  // nothing more can be shown
            }
        }
    }
    if (!options.trace) {
        const std::optional<std::string> lastKey =
            script.keys.empty()
                ? std::nullopt
                : std::optional(script.keys.back().token(
                      script.pastes.empty() ? std::string_view() : script.pastes.back()));
        Print(engine, options, out, lastKey, messages);
    }
}

int Run(int argc, char** argv, CheckedOutput& out, CheckedOutput& errors) {
    const auto parsed = ParseArguments(argc, argv, out, errors);
    if (const int* status = std::get_if<int>(&parsed)) {
        return *status;
    }
    const Options* options = &std::get<Options>(parsed);
    Script script;
    if (options->tokens.empty()) {
        ReadStandardInput(script);
    } else {
        for (const std::string_view token : options->tokens) {
            if (!script.add(token, token.size())) {
                break;
            }
        }
    }
    if (script.failure) {
        errors.write(script.failure->message);
        return script.failure->status;
    }
    Play(script, *options, out, errors);
    return kPlayed;
}

// Said without allocating: it may be memory that ran out.
void Say(std::string_view text) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that closes the pipe loses output like a full disk does: the write fails, and
    // the program says so and ends with status 1 rather than being killed by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    CheckedOutput out(STDOUT_FILENO);
    CheckedOutput errors(STDERR_FILENO);
    int status = kPlayed;
    try {
        status = Run(argc, argv, out, errors);
    } catch (const std::bad_alloc&) {
        errors.flush();
        Say("zentavo-keys: out of memory\n");
        return kInputOutputError;
    }
    // Messages first, as they were shown before the display that follows them.
    const bool errorsWritten = errors.flush();
    if (!out.flush()) {
        Say("zentavo-keys: cannot write output: " + out.failure() + "\n");
        return kInputOutputError;
    }
    return errorsWritten ? status : kInputOutputError;
}
