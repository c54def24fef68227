#include "clipboard_request.h"

#include <QGuiApplication>
#include <QWidget>
#include <chrono>

#include "clipboard_numbers.h"
#include "wayland_selection.h"
#include "wayland_selection_read.h"
#include "x11_selection_read.h"

namespace zentavo::ui {
namespace {

using namespace std::chrono_literals;

// As long as Qt's X11 clipboard waits for one answer from an owner; on Wayland too.
constexpr std::chrono::milliseconds kOwnerPatience = 5s;

bool OwnedHere(QClipboard::Mode mode) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
}

// The connection of Qt's X11 platform; none on other platforms, the offscreen one included,
// which may offer the X11 interface without a connection.
xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return nullptr;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

// On Wayland the selection is watched from the start, before the window first has the focus.
ClipboardRequest::ClipboardRequest(QWidget& window)
    : QObject(&window), window_(window), wayland_(WaylandSelection::Watch()) {}

ClipboardRequest::~ClipboardRequest() = default;

void ClipboardRequest::ask(QClipboard::Mode mode) {
    if (waiting()) {
        return;
    }
    const auto done = [this](const QString& text) { answer(text); };
    xcb_connection_t* x = X11Connection();
    if (OwnedHere(mode)) {
        emit answered(ClipboardText(mode));
    } else if (x != nullptr) {
        x11Read_ = std::make_unique<X11SelectionRead>(x, mode, kClipboardBytesRead, kOwnerPatience,
                                                      *this, done);
    } else if (wayland_ && wayland_->watches(mode)) {
        waylandRead_ = std::make_unique<WaylandSelectionRead>(
            wayland_->askForText(mode), kClipboardBytesRead, kOwnerPatience, *this, done);
    } else {
        emit answered(ClipboardText(mode));
    }
}

void ClipboardRequest::answer(const QString& text) {
    x11Read_.reset();
    waylandRead_.reset();
    if (window_.isVisible()) {
        emit answered(CutForPaste(text));
    }
}

}  // namespace zentavo::ui
