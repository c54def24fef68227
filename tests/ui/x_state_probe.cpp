// Whether the X server on $DISPLAY keeps what its only client left once that client has gone:
// exit status 0 when it does, 1 when it reset (which wipes the root window's properties, and
// fails a client that connects meanwhile), 2 when no server can be reached at all.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

constexpr char kName[] = "ZENTAVO_STATE_PROBE";
constexpr char kValue[] = "kept";

Connection Connect() {
    Connection x(xcb_connect(nullptr, nullptr));
    return xcb_connection_has_error(x.get()) == 0 ? std::move(x) : nullptr;
}

xcb_window_t Root(xcb_connection_t* x) {
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

// The atom of kName; XCB_ATOM_NONE when it does not exist and `make` is false.
xcb_atom_t Atom(xcb_connection_t* x, bool make) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, make ? 0 : 1, sizeof kName - 1, kName),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

int main() {
    {
        const Connection first = Connect();
        if (!first) {
            std::fputs("x_state_probe: cannot reach the X display\n", stderr);
            return 2;
        }
        xcb_change_property(first.get(), XCB_PROP_MODE_REPLACE, Root(first.get()),
                            Atom(first.get(), true), XCB_ATOM_STRING, 8, sizeof kValue - 1, kValue);
        // A round trip: the property is set before the client goes.
        std::free(
            xcb_get_input_focus_reply(first.get(), xcb_get_input_focus(first.get()), nullptr));
    }
    const Connection second = Connect();
    if (!second) {
        std::fputs("x_state_probe: the next client could not connect\n", stderr);
        return 1;
    }
    const xcb_atom_t atom = Atom(second.get(), false);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        atom == XCB_ATOM_NONE
            ? nullptr
            : xcb_get_property_reply(second.get(),
                                     xcb_get_property(second.get(), 0, Root(second.get()), atom,
                                                      XCB_ATOM_STRING, 0, sizeof kValue),
                                     nullptr),
        &std::free);
    const bool kept =
        property && xcb_get_property_value_length(property.get()) == sizeof kValue - 1 &&
        std::memcmp(xcb_get_property_value(property.get()), kValue, sizeof kValue - 1) == 0;
    if (!kept) {
        std::fputs("x_state_probe: the server forgot the last client's property\n", stderr);
    }
    return kept ? 0 : 1;
}
