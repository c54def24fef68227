// A keyboard for a compositor that has none, such as a headless sway: one virtual keyboard on
// the first seat (the virtual-keyboard protocol) with a US keymap, kept for as long as the
// program runs, so that keys need no new keyboard each time (whose first keys a new keyboard
// may lose) and a menu that a key opens stays open (a keyboard leaving the seat closes it).
// Prints "ready" once the compositor has it. Then reads lines from its standard input, each
// key names separated by blanks, a chord as "ctrl+shift+z" (ctrl, shift, alt, logo), presses
// and releases them in order, and prints "done" once the compositor has taken them all, or
// "unknown NAME" for a key the keymap does not have.
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "seat_globals.h"

namespace {

// zwp_virtual_keyboard_manager_v1 and zwp_virtual_keyboard_v1 as wayland-scanner would describe
// them, with the requests this program sends.
extern const wl_interface kKeyboardInterface;
const wl_interface* kCreateTypes[] = {&wl_seat_interface, &kKeyboardInterface};
const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr, nullptr};
const wl_message kManagerRequests[] = {{"create_virtual_keyboard", "on", kCreateTypes}};
const wl_interface kManagerInterface = {
    "zwp_virtual_keyboard_manager_v1", 1, 1, kManagerRequests, 0, nullptr};
const wl_message kKeyboardRequests[] = {{"keymap", "uhu", kNoTypes},
                                        {"key", "uuu", kNoTypes},
                                        {"modifiers", "uuuu", kNoTypes},
                                        {"destroy", "", kNoTypes}};
const wl_interface kKeyboardInterface = {"zwp_virtual_keyboard_v1", 1, 4,
                                         kKeyboardRequests,         0, nullptr};

enum Request : uint32_t { Keymap = 0, Key = 1, Modifiers = 2 };
constexpr uint32_t kXkbV1Keymap = 1;
constexpr uint32_t kReleased = 0;
constexpr uint32_t kPressed = 1;
// Evdev's key codes are XKB's less 8.
constexpr uint32_t kEvdevOffset = 8;

uint32_t Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// A key of the keymap and the modifiers that it and its chord need held.
struct Chord {
    uint32_t keycode;
    uint32_t modifiers;
};

class Keyboard {
  public:
    Keyboard(wl_proxy* keyboard, xkb_keymap* keymap) : keyboard_(keyboard), keymap_(keymap) {}

    std::optional<Chord> chordOf(const std::string& chord) const {
        std::vector<std::string> parts;
        std::istringstream split(chord);
        for (std::string part; std::getline(split, part, '+');) {
            parts.push_back(part);
        }
        if (parts.empty()) {
            return std::nullopt;
        }
        // "plus" names the key; a "+" alone is no chord.
        const xkb_keysym_t keysym = xkb_keysym_from_name(parts.back().c_str(), XKB_KEYSYM_NO_FLAGS);
        if (keysym == XKB_KEY_NoSymbol) {
            return std::nullopt;
        }
        uint32_t modifiers = 0;
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap_, ModifierName(parts[i]));
            if (index == XKB_MOD_INVALID) {
                return std::nullopt;
            }
            modifiers |= 1U << index;
        }
        for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap_);
             code <= xkb_keymap_max_keycode(keymap_); ++code) {
            for (xkb_level_index_t level = 0; level < 2; ++level) {
                const xkb_keysym_t* syms = nullptr;
                if (xkb_keymap_key_get_syms_by_level(keymap_, code, 0, level, &syms) == 1 &&
                    syms[0] == keysym) {
                    // The second level of a US key is its shifted one.
                    const uint32_t shift =
                        level == 1 ? 1U << xkb_keymap_mod_get_index(keymap_, XKB_MOD_NAME_SHIFT)
                                   : 0;
                    return Chord{code - kEvdevOffset, modifiers | shift};
                }
            }
        }
        return std::nullopt;
    }

    void press(const Chord& chord) const {
        send(Modifiers, chord.modifiers, 0, 0, 0);
        send(Key, Milliseconds(), chord.keycode, kPressed);
        send(Key, Milliseconds(), chord.keycode, kReleased);
        send(Modifiers, 0, 0, 0, 0);
    }

  private:
    static const char* ModifierName(const std::string& name) {
        if (name == "ctrl") {
            return XKB_MOD_NAME_CTRL;
        }
        if (name == "shift") {
            return XKB_MOD_NAME_SHIFT;
        }
        if (name == "alt") {
            return XKB_MOD_NAME_ALT;
        }
        return name == "logo" ? XKB_MOD_NAME_LOGO : "";
    }

    template <typename... Arguments>
    void send(Request request, Arguments... arguments) const {
        wl_proxy_marshal_flags(keyboard_, request, nullptr, 1, 0, arguments...);
    }

    wl_proxy* keyboard_;
    xkb_keymap* keymap_;
};

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fputs("virtual_keyboard: no Wayland compositor\n", stderr);
        return 1;
    }
    zentavo::testing::SeatGlobals globals{&kManagerInterface};
    if (!zentavo::testing::BindSeatGlobals(display, globals)) {
        std::fputs("virtual_keyboard: the compositor has no seat or no virtual keyboards\n",
                   stderr);
        return 1;
    }
    auto* keyboard = wl_proxy_marshal_flags(globals.manager, 0, &kKeyboardInterface, 1, 0,
                                            globals.seat, nullptr);

    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names us{"evdev", "pc105", "us", "", ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &us, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr) {
        std::fputs("virtual_keyboard: no US keymap\n", stderr);
        return 1;
    }
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const std::size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text, size) != static_cast<ssize_t>(size)) {
        std::fputs("virtual_keyboard: cannot hand the keymap over\n", stderr);
        return 1;
    }
    std::free(text);
    wl_proxy_marshal_flags(keyboard, Keymap, nullptr, 1, 0, kXkbV1Keymap, fd,
                           static_cast<uint32_t>(size));
    close(fd);
    wl_display_roundtrip(display);
    std::cout << "ready" << std::endl;

    const Keyboard keys(keyboard, keymap);
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream names(line);
        std::vector<Chord> chords;
        std::string unknown;
        for (std::string name; names >> name && unknown.empty();) {
            if (const std::optional<Chord> chord = keys.chordOf(name)) {
                chords.push_back(*chord);
            } else {
                unknown = name;
            }
        }
        if (!unknown.empty()) {
            std::cout << "unknown " << unknown << std::endl;
            continue;
        }
        for (const Chord& chord : chords) {
            keys.press(chord);
        }
        wl_display_roundtrip(display);
        std::cout << "done" << std::endl;
    }
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    wl_display_disconnect(display);
    return 0;
}
