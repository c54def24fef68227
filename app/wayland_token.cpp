/*
 * Gets one activation token by speaking the Wayland protocol directly, with the client library
 * loaded at run time and the protocol tables written out here. RequestActivationToken drives it
 * all: it connects, finds the activation object through the registry, asks for a token, waits for
 * it and disconnects. Global and Done are called by libwayland from inside a roundtrip, on the
 * caller's thread, and leave their results in the Found on RequestActivationToken's stack. Each
 * listener has to be attached before the roundtrip that delivers its events. The call blocks until
 * the compositor answers or the connection fails.
 */
#include "wayland_token.h"

#include <dlfcn.h>
#include <wayland-client-core.h>

#include <cstring>
#include <optional>

namespace zentavo::app {
namespace {

// The Wayland client library, loaded only when a token is asked for: on Wayland Qt has
// loaded it already, and on X11, where it is never asked for, it would cost every start
// memory for nothing.
struct WaylandClient {
    // decltype takes the signatures from the library's header, so calls are checked by the
    // compiler though nothing is linked. Load fills these members by position: their order and
    // that of its initialisers must agree.
    decltype(&wl_display_connect) connect;
    decltype(&wl_display_disconnect) disconnect;
    decltype(&wl_display_roundtrip) roundtrip;
    decltype(&wl_proxy_marshal_flags) marshal;
    decltype(&wl_proxy_add_listener) addListener;
    decltype(&wl_proxy_get_version) version;
    const wl_interface* registryInterface;

    static std::optional<WaylandClient> Load() {
        void* library = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return std::nullopt;
        }
        const auto symbol = [library](const char* name) { return ::dlsym(library, name); };
        WaylandClient client{
            reinterpret_cast<decltype(&wl_display_connect)>(symbol("wl_display_connect")),
            reinterpret_cast<decltype(&wl_display_disconnect)>(symbol("wl_display_disconnect")),
            reinterpret_cast<decltype(&wl_display_roundtrip)>(symbol("wl_display_roundtrip")),
            reinterpret_cast<decltype(&wl_proxy_marshal_flags)>(symbol("wl_proxy_marshal_flags")),
            reinterpret_cast<decltype(&wl_proxy_add_listener)>(symbol("wl_proxy_add_listener")),
            reinterpret_cast<decltype(&wl_proxy_get_version)>(symbol("wl_proxy_get_version")),
            static_cast<const wl_interface*>(symbol("wl_registry_interface"))};
        // One absent symbol, such as wl_proxy_marshal_flags in an older library, makes the whole
        // client unusable, which ends in an empty token instead of a call through null.
        const bool complete = client.connect && client.disconnect && client.roundtrip &&
                              client.marshal && client.addListener && client.version &&
                              client.registryInterface;
        return complete ? std::optional(client) : std::nullopt;
    }
};

// xdg-activation-v1 as wayland-scanner would describe it, but for the object types of the
// requests the calculator never sends (a surface, a seat), which the library needs only to
// send them.
extern const wl_interface kTokenInterface;
// Not const: libwayland takes the types through a pointer to non-const.
const wl_interface* kTypes[] = {nullptr, &kTokenInterface, nullptr, nullptr,
                                nullptr, nullptr,          nullptr};
// A request's place in the array is its number on the wire, so unsent ones keep their entries.
// Each letter of a signature takes one entry of kTypes from the given offset: "n", a new object,
// finds kTokenInterface at 1, while "so" takes the nulls at 2 and 3.
const wl_message kActivationRequests[] = {
    {"destroy", "", kTypes},
    {"get_activation_token", "n", kTypes + 1},
    {"activate", "so", kTypes + 2},
};
// After the name come the version, the number of requests and their table, then the same for
// events. The counts must follow the tables.
const wl_interface kActivationInterface = {"xdg_activation_v1", 1, 3,
                                           kActivationRequests, 0, nullptr};
const wl_message kTokenRequests[] = {
    {"set_serial", "uo", kTypes + 4}, {"set_app_id", "s", kTypes}, {"set_surface", "o", kTypes + 6},
    {"commit", "", kTypes},           {"destroy", "", kTypes},
};
const wl_message kTokenEvents[] = {{"done", "s", kTypes}};
const wl_interface kTokenInterface = {
    "xdg_activation_token_v1", 1, 5, kTokenRequests, 1, kTokenEvents};

// The requests' numbers in the protocol.
enum : uint32_t {
    // These must match the positions in the request tables: kCommit is 3 because "commit" is the
    // fourth entry of kTokenRequests.
    kGetRegistry = 1,  // wl_display
    kBind = 0,         // wl_registry
    kActivationDestroy = 0,
    kGetActivationToken = 1,
    kSetAppId = 1,
    kCommit = 3,
    kTokenDestroy = 4,
};

// The data pointer of both listeners. It has to outlive every roundtrip on the connection.
struct Found {
    const WaylandClient* client;
    wl_proxy* activation = nullptr;
    QString token;
    bool done = false;
};

// Runs once for each global the compositor announces. `name` is the global's number, which bind
// needs; `interface` is what identifies it.
void Global(void* data, wl_proxy* registry, uint32_t name, const char* interface, uint32_t) {
    auto* found = static_cast<Found*>(data);
    if (std::strcmp(interface, kActivationInterface.name) == 0) {
        // Binds at version 1, the one the tables describe. The final nullptr holds the place of
        // the new object's id, which the library fills in.
        found->activation = found->client->marshal(registry, kBind, &kActivationInterface, 1, 0,
                                                   name, kActivationInterface.name, 1u, nullptr);
    }
}

// Listeners are called by event position, so the registry's second event needs a function here
// even though it has nothing to do.
void GlobalRemoved(void*, wl_proxy*, uint32_t) {}

// The text belongs to the event, so it is copied into a QString. `done` is kept apart from it so
// that an empty token ends the wait too.
void Done(void* data, wl_proxy*, const char* token) {
    auto* found = static_cast<Found*>(data);
    found->token = QString::fromUtf8(token);
    found->done = true;
}

using Listener = void (*)();
const Listener kRegistryListener[] = {reinterpret_cast<Listener>(Global),
                                      reinterpret_cast<Listener>(GlobalRemoved)};
const Listener kTokenListener[] = {reinterpret_cast<Listener>(Done)};

}  // namespace

QString RequestActivationToken(const QString& appId) {
    const std::optional<WaylandClient> client = WaylandClient::Load();
    // A null name makes libwayland use WAYLAND_DISPLAY, or its default socket name when that is
    // unset.
    wl_display* display = client ? client->connect(nullptr) : nullptr;
    if (display == nullptr) {
        return {};
    }
    auto* root = reinterpret_cast<wl_proxy*>(display);
    Found found{&*client, nullptr, {}, false};
    wl_proxy* registry = client->marshal(root, kGetRegistry, client->registryInterface,
                                         client->version(root), 0, nullptr);
    client->addListener(registry, const_cast<Listener*>(kRegistryListener), &found);
    // The roundtrip returns once the compositor has handled the registry request, so its globals
    // have been announced by then. An activation still null means it is not offered, or the
    // connection failed.
    client->roundtrip(display);
    if (found.activation != nullptr) {
        wl_proxy* token =
            client->marshal(found.activation, kGetActivationToken, &kTokenInterface, 1, 0, nullptr);
        client->addListener(token, const_cast<Listener*>(kTokenListener), &found);
        client->marshal(token, kSetAppId, nullptr, 1, 0, appId.toUtf8().constData());
        client->marshal(token, kCommit, nullptr, 1, 0);
        // The token may take longer than one roundtrip. A negative result means the connection is
        // lost; the token then stays empty.
        while (!found.done && client->roundtrip(display) >= 0) {
        }
        // The flag frees the proxy along with sending the request, so neither proxy may be used
        // after its line.
        client->marshal(token, kTokenDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
        client->marshal(found.activation, kActivationDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    }
    // The registry goes with the connection.
    client->disconnect(display);
    return found.token;
}

}  // namespace zentavo::app
