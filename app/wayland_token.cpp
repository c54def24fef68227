#include "wayland_token.h"

#include <wayland-client.h>

#include <cstring>
#include <memory>

#include "xdg-activation-v1-client-protocol.h"

namespace zentavo::app {
namespace {

struct Found {
    xdg_activation_v1* activation = nullptr;
    QString token;
    bool done = false;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        static_cast<Found*>(data)->activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    }
}

void GlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener{Global, GlobalRemoved};

void Done(void* data, xdg_activation_token_v1*, const char* token) {
    auto* found = static_cast<Found*>(data);
    found->token = QString::fromUtf8(token);
    found->done = true;
}

constexpr xdg_activation_token_v1_listener kTokenListener{Done};

struct Disconnect {
    void operator()(wl_display* display) const { wl_display_disconnect(display); }
};

}  // namespace

QString RequestActivationToken(const QString& appId) {
    const std::unique_ptr<wl_display, Disconnect> display(wl_display_connect(nullptr));
    if (!display) {
        return {};
    }
    Found found;
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &kRegistryListener, &found);
    wl_display_roundtrip(display.get());
    if (found.activation != nullptr) {
        xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(found.activation);
        xdg_activation_token_v1_add_listener(token, &kTokenListener, &found);
        xdg_activation_token_v1_set_app_id(token, appId.toUtf8().constData());
        xdg_activation_token_v1_commit(token);
        while (!found.done && wl_display_roundtrip(display.get()) >= 0) {
        }
        xdg_activation_token_v1_destroy(token);
        xdg_activation_v1_destroy(found.activation);
    }
    wl_registry_destroy(registry);
    return found.token;
}

}  // namespace zentavo::app
