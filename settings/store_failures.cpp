#include "store_failures.h"

#include <string_view>

namespace zentavo::settings {
namespace {

// What is wrong, said of the problem's path; and what would mend it. The switches name every
// kind and the build treats a switch that misses one as an error (-Werror=switch), so a kind
// without its texts does not compile.
constexpr std::string_view WhatIsWrong(StoreFailure failure) {
    switch (failure) {
        case StoreFailure::NoHome:
            return "there is no home folder to keep it in";
        case StoreFailure::NotRegularFile:
            return "is not a regular file";
        case StoreFailure::FolderNotMade:
            return "cannot be made";
        case StoreFailure::NotWritten:
            return "cannot be written";
    }
    return "cannot be written";
}

std::string Mending(const StoreProblem& problem) {
    switch (problem.failure) {
        case StoreFailure::NoHome:
            return "Start it with HOME set to your home folder.";
        case StoreFailure::NotRegularFile:
            return "Remove what stands at " + problem.path + ", or put a regular file there.";
        case StoreFailure::FolderNotMade:
        case StoreFailure::NotWritten:
            return "Make the folder " + problem.folder +
                   " one of yours that you can write in, on a disk with room to spare.";
    }
    return {};
}

// What is kept in each file, and what is lost while it cannot be written.
struct KeptFileRow {
    std::string_view what;
    std::string_view title;
    std::string_view lost;
};

constexpr KeptFileRow RowOf(KeptFile file) {
    switch (file) {
        case KeptFile::Settings:
            return {"the settings", "Settings Not Kept",
                    "the window's place, the options and the angle mode are not kept for the "
                    "next start"};
        case KeptFile::Session:
            return {"the session", "Session Not Kept",
                    "a calculator closed now cannot be brought back by the next start"};
    }
    return {"the settings", "Settings Not Kept", ""};
}

}  // namespace

std::string ProblemText(const StoreProblem& problem) {
    std::string text(WhatIsWrong(problem.failure));
    if (problem.failure != StoreFailure::NoHome) {
        text = problem.path + " " + text;
    }
    if (!problem.reason.empty()) {
        text += " (" + problem.reason + ")";
    }
    return text;
}

std::string ErrorLine(KeptFile file, const StoreProblem& problem) {
    return "zentavo: " + std::string(RowOf(file).what) +
           " cannot be kept: " + ProblemText(problem) + "\n";
}

StoreNotice NoticeOf(KeptFile file, const StoreProblem& problem) {
    const KeptFileRow row = RowOf(file);
    std::string text = "The calculator cannot keep " + std::string(row.what) + ": " +
                       ProblemText(problem) + ".\n\nWhile it cannot, " + std::string(row.lost) +
                       ". " + Mending(problem);
    return {std::string(row.title), text};
}

}  // namespace zentavo::settings
