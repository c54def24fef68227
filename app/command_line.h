#pragma once

#include <optional>
#include <string>

namespace zentavo::app {

// What the calculator prints for --help (or -h) or --version, whichever comes first among
// the arguments; nothing when they ask for neither. Meant to be asked before anything
// else, so that it needs no display and answers while another calculator runs.
std::optional<std::string> HelpOrVersionText(int argc, const char* const* argv);

// One line on each argument that is neither the calculator's nor one of Qt's own options
// (-platform, -style, -display, ... with their values); empty when there is none. Asked
// before the lock and the display, so that a mistyped option is reported whether or not
// another calculator runs.
std::string UnknownArguments(int argc, const char* const* argv);

// The value of the last -platform option, which Qt takes over QT_QPA_PLATFORM; nothing when
// there is none.
std::optional<std::string> PlatformArgument(int argc, const char* const* argv);

}  // namespace zentavo::app
