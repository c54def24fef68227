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

// Runs the built key player with `arguments` and `input` on standard input, in a
// configuration folder of the caller's.
PlayerRun RunPlayer(const std::vector<std::string>& arguments, const std::string& input,
                    const std::filesystem::path& configHome);

}  // namespace zentavo::testing
