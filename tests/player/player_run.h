#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zentavo::testing {

struct PlayerRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Where the player's standard streams go, as shell redirections; an empty one keeps the
// default: `input` on standard input, standard output and error to files the run reads back.
struct Plumbing {
    std::string in;
    std::string out;
    std::string around;  // a shell command line with PLAYER where the player's command goes
};

// Runs the built key player with `arguments` and `input` on standard input, in a
// configuration folder of the caller's.
PlayerRun RunPlayer(const std::vector<std::string>& arguments, const std::string& input,
                    const std::filesystem::path& configHome, const Plumbing& plumbing = {});

}  // namespace zentavo::testing
