#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "player_run.h"

namespace zentavo::testing {

// Each test runs the built key player in a configuration folder of its own.
class Player : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // A case of a table is named "Test/Case": one folder, not a folder in another.
        std::string name = test->name();
        std::ranges::replace(name, '/', '-');
        folder_ = std::filesystem::temp_directory_path() /
                  ("zentavo-player-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "config");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    PlayerRun Run(const std::vector<std::string>& arguments, const std::string& input = "",
                  const Plumbing& plumbing = {}) {
        return RunPlayer(arguments, input, folder_ / "config", plumbing);
    }

    static std::vector<nlohmann::json> Lines(const std::string& out) {
        std::vector<nlohmann::json> lines;
        std::istringstream stream(out);
        std::string line;
        while (std::getline(stream, line)) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    std::filesystem::path folder_;
};

}  // namespace zentavo::testing
