#pragma once

#include <wayland-client.h>

#include <cstring>

namespace zentavo::testing {

// What a program that makes a virtual device needs of the compositor: the first seat, and the
// manager of the device's protocol (bound at version 1).
struct SeatGlobals {
    const wl_interface* managerInterface;
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
};

inline void SeatGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t) {
    auto* globals = static_cast<SeatGlobals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, globals->managerInterface->name) == 0) {
        globals->manager =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, globals->managerInterface, 1));
    }
}

inline void SeatGlobalRemoved(void*, wl_registry*, uint32_t) {}

inline const wl_registry_listener kSeatGlobalsListener{SeatGlobal, SeatGlobalRemoved};

// Binds the seat and the manager; false when the compositor lacks either.
inline bool BindSeatGlobals(wl_display* display, SeatGlobals& globals) {
    wl_registry_add_listener(wl_display_get_registry(display), &kSeatGlobalsListener, &globals);
    wl_display_roundtrip(display);
    return globals.seat != nullptr && globals.manager != nullptr;
}

}  // namespace zentavo::testing
