#include "command_line.h"

#include <string_view>

namespace zentavo::app {
namespace {

constexpr std::string_view kUsage =
    "Usage: zentavo [--help | --version] [Qt options]\n"
    "A desktop calculator in reverse Polish notation. Only one calculator runs at a time:\n"
    "starting another while one runs brings that one forward.\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n"
    "Qt's own options, such as -platform NAME, -style NAME and -display DISPLAY, are\n"
    "understood; any other argument is reported and ignored. See zentavo(1).\n";

}  // namespace

std::optional<std::string> HelpOrVersionText(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            return std::string(kUsage);
        }
        if (argument == "--version") {
            return "zentavo " ZENTAVO_VERSION "\n";
        }
    }
    return std::nullopt;
}

std::string IgnoredArguments(int argc, const char* const* argv) {
    std::string report;
    for (int i = 1; i < argc; ++i) {
        report += "zentavo: ignoring argument '" + std::string(argv[i]) + "'\n";
    }
    return report;
}

}  // namespace zentavo::app
