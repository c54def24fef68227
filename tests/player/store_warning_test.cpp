// The key player says when DEGRAD's angle mode cannot be stored, and plays on.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "player_fixture.h"

namespace zentavo::testing {
namespace {

namespace fs = std::filesystem;

// The superuser writes where the permissions say no; the player runs without the
// capabilities that let it. A store that blocks the player fails the run instead of the test.
Plumbing PermissionsApplied() {
    return {.in = "",
            .out = "",
            .around = ::geteuid() == 0 ? "timeout 20 setpriv --bounding-set "
                                         "-dac_override,-dac_read_search,-fowner env PLAYER"
                                       : "timeout 20 env PLAYER"};
}

struct Unstorable {
    const char* name;
    std::function<void(const fs::path& storeFolder)> make;
};

void PrintTo(const Unstorable& store, std::ostream* out) {
    *out << store.name;
}

class AngleModeNotStored : public Player, public ::testing::WithParamInterface<Unstorable> {};

TEST_P(AngleModeNotStored, IsSaidAndThePlayGoesOn) {
    const fs::path storeFolder = folder_ / "config" / "Brovane";
    fs::create_directories(storeFolder);
    GetParam().make(storeFolder);
    const PlayerRun run = Run({"--json", "DEGRAD", "9", "0", "F0"}, "", PermissionsApplied());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("zentavo-keys: cannot store the angle mode: "), std::string::npos)
        << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["degrees"], true);
    EXPECT_EQ(lines[0]["levels"][0], "1");  // SIN 90 in degrees
    fs::permissions(storeFolder, fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(
    Player, AngleModeNotStored,
    ::testing::Values(Unstorable{"ReadOnlyFile",
                                 [](const fs::path& folder) {
                                     std::ofstream(folder / "Zentavo.conf")
                                         << "[General]\nDecimal=False\n";
                                     fs::permissions(folder / "Zentavo.conf",
                                                     fs::perms::owner_read | fs::perms::group_read);
                                 }},
                      Unstorable{"ReadOnlyFolder",
                                 [](const fs::path& folder) {
                                     fs::permissions(folder,
                                                     fs::perms::owner_read | fs::perms::owner_exec);
                                 }},
                      Unstorable{"Fifo",
                                 [](const fs::path& folder) {
                                     ASSERT_EQ(::mkfifo((folder / "Zentavo.conf").c_str(), 0600),
                                               0);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Player, StoredAngleModeIsNotMentioned) {
    const PlayerRun run = Run({"DEGRAD"}, "", PermissionsApplied());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
}

// A write cut short leaves its scratch folder beside the store; the next start removes it
// once it is old enough to belong to no write under way, and leaves the user's files alone.
TEST_F(Player, RemovesLeftoversOfACutWrite) {
    const fs::path storeFolder = folder_ / "config" / "Brovane";
    const fs::path old = storeFolder / "Zentavo.conf.zentavo-write-AbC123";
    const fs::path young = storeFolder / "Zentavo.conf.zentavo-write-XyZ789";
    const fs::path backup = storeFolder / "Zentavo.conf.backup";
    fs::create_directories(old);
    fs::create_directories(young);
    std::ofstream(old / "new.conf") << "[General]\n";
    std::ofstream(young / "new.conf") << "[General]\n";
    std::ofstream(backup) << "[General]\n";
    for (const fs::path& path : {old, backup}) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    EXPECT_EQ(Run({"1"}).exitCode, 0);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(young / "new.conf"));
    EXPECT_TRUE(fs::exists(backup));
}

// A relative XDG_CONFIG_HOME counts as unset: DEGRAD stores the angle mode in the home
// folder's .config, never under the folder the player runs in.
TEST_F(Player, RelativeConfigFolderCountsAsUnset) {
    const fs::path home = folder_ / "home";
    const fs::path here = folder_ / "here";
    fs::create_directories(home);
    fs::create_directories(here);
    const std::string command = "cd '" + here.string() + "' && HOME='" + home.string() +
                                "' XDG_CONFIG_HOME=cfg '" ZENTAVO_KEYS_PATH "' DEGRAD >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_FALSE(fs::exists(here / "cfg"));
    EXPECT_TRUE(fs::is_regular_file(home / ".config" / "Brovane" / "Zentavo.conf"));
}

}  // namespace
}  // namespace zentavo::testing
