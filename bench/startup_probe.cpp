// Starts a program and reports how long it takes until it maps its first top-level
// window on the X display, its resident memory once it has settled, and the CPU time it
// spent until the map, which a loaded machine changes far less than the wall time:
//     startup_probe SETTLE_MS PROGRAM [ARGUMENTS...]
//         ->   "<milliseconds> <kilobytes> <CPU milliseconds>"
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// The time every thread of the process has spent on a CPU, in milliseconds: the first field
// of each task's schedstat, in nanoseconds.
double CpuMilliseconds(pid_t pid) {
    double nanoseconds = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long onCpu = 0;
        if (schedstat >> onCpu) {
            nanoseconds += static_cast<double>(onCpu);
        }
    }
    return nanoseconds / 1e6;
}

struct Connection {
    xcb_connection_t* handle;
    ~Connection() { xcb_disconnect(handle); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: startup_probe SETTLE_MS PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const auto settle = std::chrono::milliseconds(std::strtol(argv[1], nullptr, 10));
    const Connection x{xcb_connect(nullptr, nullptr)};
    if (xcb_connection_has_error(x.handle) != 0) {
        std::fputs("startup_probe: cannot reach the X display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.handle)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.handle, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x.handle);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("startup_probe: exec");
        _exit(127);
    }

    double milliseconds = -1;
    double cpuMilliseconds = -1;
    while (milliseconds < 0) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_wait_for_event(x.handle), &std::free);
        if (!event) {
            break;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            // Stopped while its threads are read, so that they all stand at the map.
            kill(child, SIGSTOP);
            waitpid(child, nullptr, WUNTRACED);
            cpuMilliseconds = CpuMilliseconds(child);
            kill(child, SIGCONT);
        }
    }
    std::this_thread::sleep_for(settle);
    const long kilobytes = ResidentKilobytes(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%.1f %ld %.1f\n", milliseconds, kilobytes, cpuMilliseconds);
    return milliseconds < 0 ? 1 : 0;
}
