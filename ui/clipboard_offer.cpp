#include "clipboard_offer.h"

#include <xcb/xcb.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>
#include <optional>

namespace zentavo::ui {
namespace {

// Whether a program holds the X11 clipboard: a question to the X server, which answers at
// once, not to the holder. Nothing where the calculator does not run on X11.
std::optional<bool> X11ClipboardHeld() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return std::nullopt;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* x = x11 != nullptr ? x11->connection() : nullptr;
    if (x == nullptr) {
        return std::nullopt;
    }
    constexpr char kClipboard[] = "CLIPBOARD";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof kClipboard - 1, kClipboard), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_NONE) {
        return false;
    }
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, atom->atom), nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
}

}  // namespace

bool ClipboardOffersText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard()) {
        if (const std::optional<bool> held = X11ClipboardHeld()) {
            return *held;
        }
    }
    const QMimeData* data = clipboard->mimeData();
    return data != nullptr && data->hasText();
}

}  // namespace zentavo::ui
