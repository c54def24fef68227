/*
 * Watches the clipboard and the primary selection through data devices of its own and asks their
 * owner for text through a pipe. Watch() collects Qt's display and seat and the client library's
 * functions, and the WaylandWatch it makes asks for the registry, whose events lead to a manager
 * and a device for each protocol in kProtocols that the compositor has. Later events keep one
 * WatchedSelection per protocol current: an offer is made, names its types, then becomes the
 * selection or a drag's offer. askForText() only looks at that state, so it finds nothing until
 * those events have been dispatched.
 */
#include "wayland_selection.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <qpa/qplatformnativeinterface.h>
#include <unistd.h>
#include <wayland-client-core.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace zentavo::ui {
namespace {

// The library's calls that the watch makes. Qt's Wayland platform has loaded the library: it
// is looked up, never loaded here, so that a program on X11 never maps it.
struct WaylandLibrary {
    decltype(&wl_proxy_marshal_flags) marshal;
    decltype(&wl_proxy_add_listener) addListener;
    decltype(&wl_proxy_get_version) version;
    decltype(&wl_proxy_destroy) destroy;
    decltype(&wl_display_flush) flush;

    static std::optional<WaylandLibrary> Loaded() {
        // RTLD_NOLOAD gives a handle only if the library is already in the process, else null. The
        // handle is never closed, so the functions found stay valid as long as the program runs.
        void* library = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        if (library == nullptr) {
            return std::nullopt;
        }
        const auto symbol = [library](const char* name) { return ::dlsym(library, name); };
        const WaylandLibrary loaded{
            reinterpret_cast<decltype(&wl_proxy_marshal_flags)>(symbol("wl_proxy_marshal_flags")),
            reinterpret_cast<decltype(&wl_proxy_add_listener)>(symbol("wl_proxy_add_listener")),
            reinterpret_cast<decltype(&wl_proxy_get_version)>(symbol("wl_proxy_get_version")),
            reinterpret_cast<decltype(&wl_proxy_destroy)>(symbol("wl_proxy_destroy")),
            reinterpret_cast<decltype(&wl_display_flush)>(symbol("wl_display_flush"))};
        // An older library may lack wl_proxy_marshal_flags. One function missing gives up the
        // whole watch, so that no later call goes through a null pointer.
        const bool complete = loaded.marshal && loaded.addListener && loaded.version &&
                              loaded.destroy && loaded.flush;
        return complete ? std::optional(loaded) : std::nullopt;
    }
};

// The interfaces as wayland-scanner would describe them, but for the object types of the
// requests the program never sends, which the library needs only to send them. The data
// device is bound at version 3, as Qt binds it, so that a drag over the window finds the same
// answers from both devices.
extern const wl_interface kDataDevice;
// Declared ahead because the type tables below point to the interfaces, whose own messages point
// back to those tables.
extern const wl_interface kDataOffer;
extern const wl_interface kPrimaryDevice;
extern const wl_interface kPrimaryOffer;
// Not const: libwayland takes the types through a pointer to non-const.
const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface* kDataOfferType[] = {&kDataOffer};
// A type table has one entry per argument of its message. The drag's offer is the fifth argument
// of "enter", so its interface stands at index 4; the library needs it there to check the object
// that arrives.
const wl_interface* kDragEnterTypes[] = {nullptr, nullptr, nullptr, nullptr, &kDataOffer};
const wl_interface* kGetDataDeviceTypes[] = {&kDataDevice, nullptr};
const wl_interface* kPrimaryOfferType[] = {&kPrimaryOffer};
const wl_interface* kGetPrimaryDeviceTypes[] = {&kPrimaryDevice, nullptr};

// A message is its name, its signature and its types. In a signature a leading digit is the
// version that brought the message in, "?" lets the next argument be null, and each letter is one
// argument: u unsigned, s string, n new object, o object, f fixed point, h file descriptor. The
// place of a message in its table is its number on the wire, so the order must not change.
const wl_message kRegistryRequests[] = {{"bind", "usun", kNoTypes}};
const wl_message kRegistryEvents[] = {{"global", "usu", kNoTypes},
                                      {"global_remove", "u", kNoTypes}};
// After the name and version come the number of requests and their table, then the number of
// events and theirs. The counts are written by hand and must match the tables.
const wl_interface kRegistry = {"wl_registry", 1, 1, kRegistryRequests, 2, kRegistryEvents};

const wl_message kDataManagerRequests[] = {{"create_data_source", "n", kNoTypes},
                                           {"get_data_device", "no", kGetDataDeviceTypes}};
const wl_interface kDataManager = {"wl_data_device_manager", 3, 2,
                                   kDataManagerRequests,     0, nullptr};
const wl_message kDataDeviceRequests[] = {{"start_drag", "?oo?ou", kNoTypes},
                                          {"set_selection", "?ou", kNoTypes},
                                          {"release", "2", kNoTypes}};
const wl_message kDataDeviceEvents[] = {{"data_offer", "n", kDataOfferType},
                                        {"enter", "uoff?o", kDragEnterTypes},
                                        {"leave", "", kNoTypes},
                                        {"motion", "uff", kNoTypes},
                                        {"drop", "", kNoTypes},
                                        {"selection", "?o", kDataOfferType}};
const wl_interface kDataDevice = {"wl_data_device",    3, 3,
                                  kDataDeviceRequests, 6, kDataDeviceEvents};
const wl_message kDataOfferRequests[] = {{"accept", "u?s", kNoTypes},
                                         {"receive", "sh", kNoTypes},
                                         {"destroy", "", kNoTypes},
                                         {"finish", "3", kNoTypes},
                                         {"set_actions", "3uu", kNoTypes}};
const wl_message kDataOfferEvents[] = {
    {"offer", "s", kNoTypes}, {"source_actions", "3u", kNoTypes}, {"action", "3u", kNoTypes}};
const wl_interface kDataOffer = {"wl_data_offer", 3, 5, kDataOfferRequests, 3, kDataOfferEvents};

const wl_message kPrimaryManagerRequests[] = {{"create_source", "n", kNoTypes},
                                              {"get_device", "no", kGetPrimaryDeviceTypes},
                                              {"destroy", "", kNoTypes}};
const wl_interface kPrimaryManager = {
    "zwp_primary_selection_device_manager_v1", 1, 3, kPrimaryManagerRequests, 0, nullptr};
const wl_message kPrimaryDeviceRequests[] = {{"set_selection", "?ou", kNoTypes},
                                             {"destroy", "", kNoTypes}};
const wl_message kPrimaryDeviceEvents[] = {{"data_offer", "n", kPrimaryOfferType},
                                           {"selection", "?o", kPrimaryOfferType}};
const wl_interface kPrimaryDevice = {
    "zwp_primary_selection_device_v1", 1, 2, kPrimaryDeviceRequests, 2, kPrimaryDeviceEvents};
const wl_message kPrimaryOfferRequests[] = {{"receive", "sh", kNoTypes}, {"destroy", "", kNoTypes}};
const wl_message kPrimaryOfferEvents[] = {{"offer", "s", kNoTypes}};
const wl_interface kPrimaryOffer = {
    "zwp_primary_selection_offer_v1", 1, 2, kPrimaryOfferRequests, 1, kPrimaryOfferEvents};

// The numbers of the requests sent on the display and the registry.
enum : uint32_t {
    // Each number is the place of the request in its interface's list: "bind" is entry 0 of
    // kRegistryRequests.
    kGetRegistry = 1,  // wl_display
    kBind = 0,         // wl_registry
};

// The forms of text asked for, the preferred first; both are read as UTF-8, as Qt reads them.
constexpr std::array<const char*, 2> kTextTypes{"text/plain;charset=utf-8", "text/plain"};
// One past the last index, here 2, so it compares as worse than any real form and std::min can
// replace it.
constexpr std::size_t kNoText = kTextTypes.size();

using Listener = void (*)();
struct SelectionProtocol;

// One selection as the compositor offers it on one protocol.
struct WatchedSelection {
    const SelectionProtocol* protocol = nullptr;
    const WaylandLibrary* library = nullptr;
    wl_proxy* manager = nullptr;
    wl_proxy* device = nullptr;
    // This and `dragged` point to offers that textTypes also holds; null means there is none.
    wl_proxy* selection = nullptr;
    // The offer of a drag over the window, which the compositor makes for every device.
    wl_proxy* dragged = nullptr;
    // The offers alive, each with its best form of text (kNoText: none).
    std::unordered_map<wl_proxy*, std::size_t> textTypes;

    // The best form of text of the selection; none when there is no selection or no text.
    const char* selectionTextType() const;
    void destroyOffer(wl_proxy*& offer);
    void stop();
};

// `data` is the pointer given to addListener with the device and passed on to each of its offers.
// It points into WaylandWatch::watched, so that array must stay in place while the proxies live.
WatchedSelection& Watched(void* data) {
    return *static_cast<WatchedSelection*>(data);
}

// Declared here for the listener tables; the body needs SelectionProtocol complete and so comes
// after it.
void OfferMade(void* data, wl_proxy*, wl_proxy* offer);

// Comes once for each type an offer names, in whatever order the owner chose, and keeps the lowest
// index. With "text/plain" first the entry goes from 2 to 1, and "text/plain;charset=utf-8" then
// takes it to 0; "image/png" is not found, counts as 2 and changes nothing.
void TextType(void* data, wl_proxy* offer, const char* type) {
    const auto* found =
        std::find_if(kTextTypes.begin(), kTextTypes.end(),
                     [type](const char* text) { return std::strcmp(type, text) == 0; });
    const auto known = Watched(data).textTypes.find(offer);
    if (known != Watched(data).textTypes.end()) {
        known->second =
            std::min(known->second, static_cast<std::size_t>(found - kTextTypes.begin()));
    }
}

// A null offer means that the selection is now empty. The old offer is destroyed only if it is
// another one: if the same offer were announced again, destroying it would leave `selection`
// pointing to a freed proxy.
void SelectionChanged(void* data, wl_proxy*, wl_proxy* offer) {
    WatchedSelection& watched = Watched(data);
    if (watched.selection != offer) {
        watched.destroyOffer(watched.selection);
    }
    watched.selection = offer;
}

void DragEntered(void* data, wl_proxy*, uint32_t, wl_proxy*, wl_fixed_t, wl_fixed_t,
                 wl_proxy* offer) {
    WatchedSelection& watched = Watched(data);
    // An offer kept after a drop, with no leave since, goes here.
    watched.destroyOffer(watched.dragged);
    watched.dragged = offer;
}

// The drag's offer goes when the drag leaves, as Qt's does; after a drop it waits for the leave
// or the next drag, since Qt may still be reading its own.
void DragLeft(void* data, wl_proxy*) {
    WatchedSelection& watched = Watched(data);
    watched.destroyOffer(watched.dragged);
}

// These handlers do nothing but must exist: libwayland aborts the program when an event arrives
// whose listener entry is null.
void DragDropped(void*, wl_proxy*) {}
void DragMoved(void*, wl_proxy*, uint32_t, wl_fixed_t, wl_fixed_t) {}
void DragActions(void*, wl_proxy*, uint32_t) {}

// Puts handlers of different signatures into one table. The library picks a handler by the event's
// number and calls it with the arguments its signature lists, so both the order and the parameters
// must match the interface's event table; the casts hide any mismatch from the compiler.
template <typename... Handlers>
std::array<Listener, sizeof...(Handlers)> Listeners(Handlers... handlers) {
    return {reinterpret_cast<Listener>(handlers)...};
}

// Not const: libwayland takes the listeners through a pointer to non-const.
std::array kDataDeviceListener =
    Listeners(OfferMade, DragEntered, DragLeft, DragMoved, DragDropped, SelectionChanged);
// DragActions stands twice, for "source_actions" and "action", which both carry one unsigned
// number.
std::array kDataOfferListener = Listeners(TextType, DragActions, DragActions);
std::array kPrimaryDeviceListener = Listeners(OfferMade, SelectionChanged);
std::array kPrimaryOfferListener = Listeners(TextType);

// How a selection is watched and asked for on one protocol, with the numbers of the requests
// sent.
struct SelectionProtocol {
    QClipboard::Mode mode;
    const wl_interface& manager;
    uint32_t getDevice;
    // Empty where the manager has no request that destroys it; then only the proxy on this side is
    // freed.
    std::optional<uint32_t> destroyManager;
    const wl_interface& device;
    uint32_t destroyDevice;
    // The library keeps this pointer and does not copy the table, so the table must outlive the
    // proxies.
    Listener* deviceEvents;
    uint32_t receive;
    uint32_t destroyOffer;
    Listener* offerEvents;
};

// The numbers are places in the request tables above and differ between the protocols: "receive"
// is entry 1 of kDataOfferRequests but entry 0 of kPrimaryOfferRequests.
const std::array kProtocols{
    SelectionProtocol{.mode = QClipboard::Clipboard,
                      .manager = kDataManager,
                      .getDevice = 1,
                      .destroyManager = std::nullopt,
                      .device = kDataDevice,
                      .destroyDevice = 2,  // release
                      .deviceEvents = kDataDeviceListener.data(),
                      .receive = 1,
                      .destroyOffer = 2,
                      .offerEvents = kDataOfferListener.data()},
    SelectionProtocol{.mode = QClipboard::Selection,
                      .manager = kPrimaryManager,
                      .getDevice = 1,
                      .destroyManager = 2,
                      .device = kPrimaryDevice,
                      .destroyDevice = 1,
                      .deviceEvents = kPrimaryDeviceListener.data(),
                      .receive = 0,
                      .destroyOffer = 1,
                      .offerEvents = kPrimaryOfferListener.data()},
};

// The listener is added at once, because the events that name the offer's types follow this one.
// What the offer is for is not known yet: a later selection or enter event tells.
void OfferMade(void* data, wl_proxy*, wl_proxy* offer) {
    WatchedSelection& watched = Watched(data);
    watched.textTypes.emplace(offer, kNoText);
    watched.library->addListener(offer, watched.protocol->offerEvents, data);
}

// A null selection is not a key of the map, so having no selection and having no text end alike.
const char* WatchedSelection::selectionTextType() const {
    const auto offer = textTypes.find(selection);
    return offer != textTypes.end() && offer->second != kNoText ? kTextTypes[offer->second]
                                                                : nullptr;
}

// Takes the caller's pointer by reference and clears it, so that no freed proxy stays within
// reach. The map entry must go too: a later offer may get the same address, and emplace() would
// then keep the old entry's form of text.
void WatchedSelection::destroyOffer(wl_proxy*& offer) {
    if (offer != nullptr) {
        textTypes.erase(offer);
        // With this flag the library sends the request and frees the proxy in one call.
        library->marshal(offer, protocol->destroyOffer, nullptr, library->version(offer),
                         WL_MARSHAL_FLAG_DESTROY);
        offer = nullptr;
    }
}

// Offers go first, then the device, then the manager. The map holds all the offers alive, also
// those not yet named as selection or drag, so emptying it covers `selection` and `dragged`, which
// are cleared beforehand. `device` and `manager` keep their values, so this may run only once.
void WatchedSelection::stop() {
    selection = nullptr;
    dragged = nullptr;
    while (!textTypes.empty()) {
        // A copy, since destroyOffer() clears what it is given; begin() is taken anew each time
        // because the erase ends the iterator.
        wl_proxy* offer = textTypes.begin()->first;
        destroyOffer(offer);
    }
    if (device != nullptr) {
        library->marshal(device, protocol->destroyDevice, nullptr, library->version(device),
                         WL_MARSHAL_FLAG_DESTROY);
    }
    if (manager != nullptr && protocol->destroyManager) {
        library->marshal(manager, *protocol->destroyManager, nullptr, library->version(manager),
                         WL_MARSHAL_FLAG_DESTROY);
    } else if (manager != nullptr) {
        library->destroy(manager);
    }
}

}  // namespace

// Owns the registry and all that is bound from it; the display and the seat belong to Qt and are
// never destroyed here. It cannot be copied, since the library holds its address and those of the
// entries of `watched`, and these point to its `library`.
struct WaylandWatch {
    WaylandLibrary library;
    wl_display* display;
    wl_proxy* seat;
    wl_proxy* registry = nullptr;
    std::array<WatchedSelection, kProtocols.size()> watched;

    WaylandWatch(const WaylandLibrary& loaded, wl_display* connection, wl_proxy* qtSeat);
    ~WaylandWatch();
    WaylandWatch(const WaylandWatch&) = delete;
    WaylandWatch& operator=(const WaylandWatch&) = delete;

    void found(uint32_t name, const char* interface, uint32_t version);
    WatchedSelection* of(QClipboard::Mode mode);
};

namespace {

void Global(void* data, wl_proxy*, uint32_t name, const char* interface, uint32_t version) {
    static_cast<WaylandWatch*>(data)->found(name, interface, version);
}

void GlobalRemoved(void*, wl_proxy*, uint32_t) {}

std::array kRegistryListener = Listeners(Global, GlobalRemoved);

}  // namespace

// The compositor's globals come in the program's event loop, before the window is first
// shown: the devices are there before the keyboard focus comes to the window.
WaylandWatch::WaylandWatch(const WaylandLibrary& loaded, wl_display* connection, wl_proxy* qtSeat)
    : library(loaded), display(connection), seat(qtSeat) {
    // Entry i belongs to kProtocols[i]. Both pointers are set before any listener can run and use
    // them.
    for (std::size_t i = 0; i < kProtocols.size(); ++i) {
        watched[i].protocol = &kProtocols[i];
        watched[i].library = &library;
    }
    // A wl_display begins with its proxy, so it can stand as the object that a request is sent on.
    auto* root = reinterpret_cast<wl_proxy*>(display);
    registry = library.marshal(root, kGetRegistry, &kRegistry, library.version(root), 0, nullptr);
    library.addListener(registry, kRegistryListener.data(), this);
    // Requests wait in a buffer on this side until a flush; nothing here waits for the reply.
    library.flush(display);
}

// The registry has no request to destroy it, so only its proxy is freed. The flush sends the
// destroy requests that stop() has left in the buffer.
WaylandWatch::~WaylandWatch() {
    for (WatchedSelection& selection : watched) {
        selection.stop();
    }
    library.destroy(registry);
    library.flush(display);
}

// Runs for each global the compositor announces, most of which match neither manager. The first
// match is kept and a second of the same name is passed over. A data device manager announced at
// version 2 is refused, as 3 is needed; one at version 4 is bound at 3.
void WaylandWatch::found(uint32_t name, const char* interface, uint32_t version) {
    for (WatchedSelection& selection : watched) {
        const SelectionProtocol& protocol = *selection.protocol;
        const auto bound = static_cast<uint32_t>(protocol.manager.version);
        if (selection.manager != nullptr || std::strcmp(interface, protocol.manager.name) != 0 ||
            version < bound) {
            continue;
        }
        // The arguments follow the signature "usun": name, interface, version, and a null in the
        // place of the new object, which the library fills in.
        selection.manager = library.marshal(registry, kBind, &protocol.manager, bound, 0, name,
                                            protocol.manager.name, bound, nullptr);
        selection.device = library.marshal(selection.manager, protocol.getDevice, &protocol.device,
                                           bound, 0, nullptr, seat);
        // The entry's own address becomes the `data` of the device's handlers.
        library.addListener(selection.device, protocol.deviceEvents, &selection);
    }
}

// Null for a mode that no protocol serves, such as QClipboard::FindBuffer.
WatchedSelection* WaylandWatch::of(QClipboard::Mode mode) {
    const auto found = std::find_if(
        watched.begin(), watched.end(),
        [mode](const WatchedSelection& selection) { return selection.protocol->mode == mode; });
    return found != watched.end() ? &*found : nullptr;
}

std::unique_ptr<WaylandSelection> WaylandSelection::Watch() {
    // Matched by its beginning, since there are variants such as "wayland-egl".
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return nullptr;
    }
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* seat = static_cast<wl_proxy*>(native->nativeResourceForIntegration("wl_seat"));
    // Without a display or a seat the library is not even looked for, and all three cases end in
    // no watch.
    const std::optional<WaylandLibrary> library =
        display != nullptr && seat != nullptr ? WaylandLibrary::Loaded() : std::nullopt;
    if (!library) {
        return nullptr;
    }
    return std::unique_ptr<WaylandSelection>(
        new WaylandSelection(std::make_unique<WaylandWatch>(*library, display, seat)));
}

WaylandSelection::WaylandSelection(std::unique_ptr<WaylandWatch> watch)
    : watch_(std::move(watch)) {}

// Defined here, where WaylandWatch is complete: the header only declares it, and unique_ptr needs
// the whole type to delete it.
WaylandSelection::~WaylandSelection() = default;

// False until the registry's events have brought the device. True does not mean that there is a
// selection at the moment.
bool WaylandSelection::watches(QClipboard::Mode mode) const {
    const WatchedSelection* watched = watch_->of(mode);
    return watched != nullptr && watched->device != nullptr;
}

// A `type` that is not null also proves that `watched` and its selection are not null, which the
// lines after the check rely on.
int WaylandSelection::askForText(QClipboard::Mode mode) {
    WatchedSelection* watched = watch_->of(mode);
    const char* type = watched != nullptr ? watched->selectionTextType() : nullptr;
    // Only the reading end waits for nothing: the owner writes as it always does.
    std::array<int, 2> ends{};
    // Also -1 when no pipe can be made. O_CLOEXEC keeps both ends out of programs started
    // meanwhile, where a writing end left open would hold back the end of the text.
    if (type == nullptr || ::pipe2(ends.data(), O_CLOEXEC) != 0) {
        return -1;
    }
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    const WaylandLibrary& library = watch_->library;
    library.marshal(watched->selection, watched->protocol->receive, nullptr,
                    library.version(watched->selection), 0, type, ends[1]);
    // Without the flush the request could stay in the buffer while the caller waits on the pipe.
    library.flush(watch_->display);
    // The library has sent a copy of its own.
    ::close(ends[1]);
    // With the writing end closed on this side, the reader meets the end of file once the owner
    // closes its copy.
    return ends[0];
}

}  // namespace zentavo::ui
