/*
 * Scans the raw argv before Qt sees it, to answer help and version requests, report stray
 * arguments and pick out the requested platform. UnknownArguments and PlatformArgument read an
 * option with one or two dashes alike and step over values by the same table, so that an option's
 * value is not taken for an option. HelpOrVersionText has to be asked first: the unknown-argument
 * scan has no entry for --help, -h or --version and would report them.
 */
#include "command_line.h"

#include <algorithm>
#include <array>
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
    "understood; any other argument is reported and the calculator does not start\n"
    "(exit status 2). QT_QPA_PLATFORM=wayland or =xcb picks the platform. See zentavo(1).\n";

// The options that QGuiApplication, QApplication and Qt's X11 platform take out of the
// arguments (Qt 6), by how many arguments follow them. Each may also be written with two
// dashes, and those that take a text after "=" are listed with it.
constexpr std::array<std::string_view, 17> kQtOptionsWithValue{
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin",      "-qwindowgeometry",
    "-geometry", "-qwindowtitle",       "-title",         "-qwindowicon", "-icon",
    "-style",    "-stylesheet",         "-session",       "-display",     "-name",
    "-visual",   "-qmljsdebugger"};
constexpr std::array<std::string_view, 6> kQtFlags{"-reverse", "-widgetcount", "-testability",
                                                   "-nograb",  "-dograb",      "-sync"};
// Matched as prefixes, with the value in the same argument: "-style=fusion" uses up one argument,
// "-style fusion" two.
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals{
    "-style=", "-stylesheet=", "-qmljsdebugger="};

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view option) {
    return std::find(list.begin(), list.end(), option) != list.end();
}

// "--style" means what "-style" does.
std::string_view OneDash(std::string_view argument) {
    // A bare "--" keeps both dashes and so matches no entry in the tables.
    return argument.starts_with("--") && argument.size() > 2 ? argument.substr(1) : argument;
}

bool IsQtFlag(std::string_view option) {
    return Listed(kQtFlags, option) ||
           std::any_of(kQtOptionsWithEquals.begin(), kQtOptionsWithEquals.end(),
                       [option](std::string_view prefix) { return option.starts_with(prefix); });
}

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

std::string UnknownArguments(int argc, const char* const* argv) {
    std::string report;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = OneDash(argv[i]);
        // In "-title --foo" the second argument is the title, so it goes unreported.
        if (Listed(kQtOptionsWithValue, option)) {
            ++i;  // its value, whatever it reads
        } else if (!IsQtFlag(option)) {
            report +=
                "zentavo: unknown argument '" + std::string(argv[i]) + "' (see zentavo --help)\n";
        }
    }
    return report;
}

std::optional<std::string> PlatformArgument(int argc, const char* const* argv) {
    std::optional<std::string> platform;
    // Stops one short of the end so that argv[i + 1] exists; a -platform that comes last gives no
    // value.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view option = OneDash(argv[i]);
        if (option == "-platform") {
            platform = argv[i + 1];
        }
        // Done for -platform as well. In "-title -platform xcb" the title is "-platform", and the
        // skip keeps xcb from being taken as a platform.
        if (Listed(kQtOptionsWithValue, option)) {
            ++i;
        }
    }
    return platform;
}

}  // namespace zentavo::app
