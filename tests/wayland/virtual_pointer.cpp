// A pointer for a compositor that has none, such as a headless sway: a virtual pointer on the
// first seat (wlroots' virtual-pointer protocol), so that windows get a pointer, which sway's
// `seat seat0 cursor ...` commands then move and press. Prints "ready" once the compositor
// has it, and keeps it until its standard input closes.
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

#include <array>
#include <cstdio>
#include <cstring>

#include "seat_globals.h"

namespace {

// zwlr_virtual_pointer_manager_v1 as wayland-scanner would describe it, with only the request
// this program sends; the pointer's own requests are the compositor's to know.
extern const wl_interface kPointerInterface;
// Not const: libwayland takes the types through a pointer to non-const.
const wl_interface* kCreateTypes[] = {&wl_seat_interface, &kPointerInterface};
const wl_message kManagerRequests[] = {{"create_virtual_pointer", "?on", kCreateTypes}};
const wl_interface kManagerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 1, kManagerRequests, 0, nullptr};
const wl_interface kPointerInterface = {"zwlr_virtual_pointer_v1", 1, 0, nullptr, 0, nullptr};

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fputs("virtual_pointer: no Wayland compositor\n", stderr);
        return 1;
    }
    zentavo::testing::SeatGlobals globals{&kManagerInterface};
    if (!zentavo::testing::BindSeatGlobals(display, globals)) {
        std::fputs("virtual_pointer: the compositor has no seat or no virtual pointers\n", stderr);
        return 1;
    }
    wl_proxy_marshal_flags(globals.manager, 0, &kPointerInterface, 1, 0, globals.seat, nullptr);
    wl_display_roundtrip(display);
    std::puts("ready");
    std::fflush(stdout);
    std::array<pollfd, 2> waits{pollfd{wl_display_get_fd(display), POLLIN, 0},
                                pollfd{STDIN_FILENO, POLLIN, 0}};
    std::array<char, 64> ignored{};
    while (poll(waits.data(), waits.size(), -1) > 0) {
        if (waits[1].revents != 0 && read(STDIN_FILENO, ignored.data(), ignored.size()) <= 0) {
            break;
        }
        if (waits[0].revents != 0 && wl_display_dispatch(display) < 0) {
            break;
        }
    }
    wl_display_disconnect(display);
    return 0;
}
