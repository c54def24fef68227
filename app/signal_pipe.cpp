#include "signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

namespace zentavo::app {
namespace {

// The pipe's two ends, for the whole process: a signal handler can reach nothing else.
int readEnd = -1;
int writeEnd = -1;

extern "C" void WriteToPipe(int number) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds more than enough to wake the program; this one may be lost.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

bool SignalPipe::catchSignals(std::initializer_list<int> numbers) {
    if (readEnd < 0) {
        std::array<int, 2> ends{};
        if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
            return false;
        }
        readEnd = ends[0];
        writeEnd = ends[1];
    }
    struct sigaction action {};
    action.sa_handler = WriteToPipe;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on: the program meets the signal at its next event.
    action.sa_flags = SA_RESTART;
    for (const int number : numbers) {
        ::sigaction(number, &action, nullptr);
    }
    return true;
}

SignalPipe::SignalPipe(std::function<void(int)> received) : received_(std::move(received)) {
    if (readEnd < 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(readEnd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { drain(); });
}

SignalPipe::~SignalPipe() = default;

void SignalPipe::drain() {
    std::array<unsigned char, 64> bytes{};
    ssize_t got = 0;
    while ((got = ::read(readEnd, bytes.data(), bytes.size())) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            received_(bytes[static_cast<std::size_t>(i)]);
        }
    }
}

}  // namespace zentavo::app
