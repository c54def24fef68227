#include "player_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zentavo::testing {
namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

PlayerRun RunPlayer(const std::vector<std::string>& arguments, const std::string& input,
                    const std::filesystem::path& configHome) {
    const std::filesystem::path folder = configHome.parent_path();
    const auto in = folder / "player.in";
    const auto out = folder / "player.out";
    const auto err = folder / "player.err";
    std::ofstream(in, std::ios::binary) << input;

    std::string command =
        "XDG_CONFIG_HOME=" + Quoted(configHome.string()) + " " + Quoted(ZENTAVO_KEYS_PATH);
    // Two appends, not `" " + Quoted(argument)`: GCC 12 at -O3 warns of that (-Wrestrict)
    // wrongly.
    for (const std::string& argument : arguments) {
        command += ' ';
        command += Quoted(argument);
    }
    command +=
        " <" + Quoted(in.string()) + " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());

    PlayerRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = FileText(out);
    run.err = FileText(err);
    return run;
}

}  // namespace zentavo::testing
