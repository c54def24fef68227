/*
 * Runs the key player through the shell and collects its exit code and both output streams. Input
 * and output pass through files beside the configuration folder, which its parent must hold; runs
 * sharing that parent overwrite each other's files.
 */
#include "player_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zentavo::testing {
namespace {

// Makes one shell word: a quote inside closes the string, adds an escaped quote and reopens it, so
// it's becomes 'it'\''s'.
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
                    const std::filesystem::path& configHome, const Plumbing& plumbing) {
    const std::filesystem::path folder = configHome.parent_path();
    const auto in = folder / "player.in";
    const auto out = folder / "player.out";
    const auto err = folder / "player.err";
    std::ofstream(in, std::ios::binary) << input;
    // When plumbing.out sends the output elsewhere, no file is made, and an earlier run's text
    // must not be read as this one's.
    std::filesystem::remove(out);

    std::string command =
        "XDG_CONFIG_HOME=" + Quoted(configHome.string()) + " " + Quoted(ZENTAVO_KEYS_PATH);
    // Two appends, not `" " + Quoted(argument)`: GCC 12 at -O3 warns of that (-Wrestrict)
    // wrongly.
    for (const std::string& argument : arguments) {
        command += ' ';
        command += Quoted(argument);
    }
    command += " " + (plumbing.in.empty() ? "<" + Quoted(in.string()) : plumbing.in);
    command += " " + (plumbing.out.empty() ? ">" + Quoted(out.string()) : plumbing.out);
    command += " 2>" + Quoted(err.string());
    if (!plumbing.around.empty()) {
        std::string around = plumbing.around;
        // The redirections are already in the command, so they stay with the player. Without
        // PLAYER in the text, replace() throws.
        command = around.replace(around.find("PLAYER"), 6, command);
    }

    PlayerRun run;
    const int status = std::system(command.c_str());
    // -1 stands for a shell that did not exit normally, such as one ended by a signal.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = std::filesystem::exists(out) ? FileText(out) : "";
    run.err = FileText(err);
    return run;
}

}  // namespace zentavo::testing
