// zentavo-keys: plays key presses on the calculator engine and prints the display.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc_engine.h"
#include "display_dump.h"
#include "key_tokens.h"
#include "stored_settings.h"

namespace {

using zentavo::keys::ShownMessage;

constexpr int kUsageError = 2;

constexpr std::string_view kUsage =
    "Usage: zentavo-keys [--json] [--trace] [TOKEN ...]\n"
    "Plays calculator keys and prints the display. With no TOKEN, reads tokens from\n"
    "standard input (whitespace-separated; '#' starts a comment).\n"
    "Tokens (any letter case): 0-9 . EEX CHS PI ENTER SWP DROP / * - +\n"
    "  F0-F5 SHIFTL SHIFTR DEGRAD C0-C23 K<code> (a typed character code, e.g. K13)\n"
    "  --json      print JSON Lines instead of text\n"
    "  --trace     print the display after every key\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n"
    "See zentavo-keys(1).\n";

// Messages go to standard error as they are shown and are kept for the JSON output.
class RecordingSink : public zentavo::MessageSink {
  public:
    void showMessage(const std::string& caption, const std::string& text) override {
        std::cerr << caption << ": " << text << '\n';
        shown_.push_back({caption, text});
    }
    std::vector<ShownMessage> takeShown() { return std::exchange(shown_, {}); }

  private:
    std::vector<ShownMessage> shown_;
};

struct Options {
    bool json = false;
    bool trace = false;
    bool fromArguments = false;
    std::vector<std::string> tokens;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--json") {
            options.json = true;
        } else if (argument == "--trace") {
            options.trace = true;
        } else if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else if (argument == "--version") {
            std::cout << "zentavo-keys " ZENTAVO_VERSION "\n";
            std::exit(0);
        } else if (argument.starts_with("--")) {
            std::cerr << "zentavo-keys: unknown option '" << argument << "'\n" << kUsage;
            return std::nullopt;
        } else {
            options.tokens.emplace_back(argument);
        }
    }
    options.fromArguments = !options.tokens.empty();
    if (!options.fromArguments) {
        options.tokens = zentavo::keys::ReadTokens(std::cin);
    }
    return options;
}

std::optional<std::vector<zentavo::Command>> CheckTokens(const std::vector<std::string>& tokens) {
    std::vector<zentavo::Command> commands;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto command = zentavo::keys::ParseToken(tokens[i]);
        if (!command) {
            std::cerr << "zentavo-keys: unknown token '" << tokens[i] << "' at position " << i + 1
                      << '\n';
            return std::nullopt;
        }
        commands.push_back(*command);
    }
    return commands;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const auto options = ParseArguments(argc, argv);
    if (!options) {
        return kUsageError;
    }
    const auto commands = CheckTokens(options->tokens);
    if (!commands) {
        return kUsageError;
    }

    RecordingSink messages;
    zentavo::settings::StoredSettings settings;
    zentavo::CalcEngine engine(messages, settings);
    engine.Load();

    std::vector<ShownMessage> allShown;
    const auto print = [&](const std::optional<std::string>& key,
                           const std::vector<ShownMessage>& shown) {
        if (options->json) {
            std::cout << zentavo::keys::DisplayJson(engine, key, shown).dump() << '\n';
        } else {
            if (options->trace) {
                std::cout << "> " << key.value_or("") << '\n';
            }
            std::cout << zentavo::keys::DisplayText(engine);
        }
    };

    for (std::size_t i = 0; i < commands->size(); ++i) {
        engine.Run((*commands)[i]);
        std::vector<ShownMessage> shown = messages.takeShown();
        if (options->trace) {
            print(options->tokens[i], shown);
        }
        allShown.insert(allShown.end(), shown.begin(), shown.end());
    }
    if (!options->trace) {
        const std::optional<std::string> lastKey =
            options->tokens.empty() ? std::nullopt : std::optional(options->tokens.back());
        print(lastKey, allShown);
    }
    return 0;
}
