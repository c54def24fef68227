#include "exit_duties.h"

#include <cstdlib>
#include <utility>

namespace zentavo::app {
namespace {

// The duties of the ExitDuties that lives, if one does.
std::function<void()>* pending = nullptr;

extern "C" void RunPendingDuties() {
    if (std::function<void()>* duties = std::exchange(pending, nullptr)) {
        (*duties)();
    }
}

}  // namespace

ExitDuties::ExitDuties(std::function<void()> duties) : duties_(std::move(duties)) {
    static const bool registered = std::atexit(RunPendingDuties) == 0;
    if (registered) {
        pending = &duties_;
    }
}

ExitDuties::~ExitDuties() {
    if (pending == &duties_) {
        pending = nullptr;
    }
}

}  // namespace zentavo::app
