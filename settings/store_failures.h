#pragma once

#include <string>

namespace zentavo::settings {

// Why a file the calculator keeps (its settings, its session) was not written.
enum class StoreFailure {
    NoHome,          // no home folder to keep anything in
    NotRegularFile,  // the path holds a device, a FIFO, a socket, a folder or a dangling link
    FolderNotMade,   // the folder that is to hold the file cannot be made
    NotWritten,      // the new file cannot be made, filled or put in place of the old
};

// What a failed write met: its kind, the path it concerns (the file, or for FolderNotMade the
// folder), the folder a user would mend, and the system's reason ("Permission denied", "No
// space left on device"), as the system spells them.
struct StoreProblem {
    StoreFailure failure = StoreFailure::NotWritten;
    std::string path;
    std::string folder;
    std::string reason;
    bool operator==(const StoreProblem&) const = default;
};

// The files whose failures a user is told of.
enum class KeptFile { Settings, Session };

// What the user reads of a failure, from the one table of these texts (store_failures.cpp).
// The problem in a line: "/home/u/.config/Brovane/Zentavo.conf cannot be written (Permission
// denied)".
std::string ProblemText(const StoreProblem& problem);
// The line on standard error: "zentavo: the session cannot be kept: " and the problem.
std::string ErrorLine(KeptFile file, const StoreProblem& problem);
// The message box: its title, shown after "Zentavo - " in the caption, and its text, which
// names the folder to mend.
struct StoreNotice {
    std::string title;
    std::string text;
};
StoreNotice NoticeOf(KeptFile file, const StoreProblem& problem);

}  // namespace zentavo::settings
