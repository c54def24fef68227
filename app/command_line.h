#pragma once

#include <optional>
#include <string>

namespace zentavo::app {

// What the calculator prints for --help (or -h) or --version, whichever comes first among
// the arguments; nothing when they ask for neither. Meant to be asked before anything
// else, so that it needs no display and answers while another calculator runs.
std::optional<std::string> HelpOrVersionText(int argc, const char* const* argv);

// One line on each argument that the calculator does not use. Meant for the arguments that
// QApplication leaves once it has taken its own (-platform, -style, -display, ...).
std::string IgnoredArguments(int argc, const char* const* argv);

}  // namespace zentavo::app
