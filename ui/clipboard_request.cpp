#include "clipboard_request.h"

#include <QGuiApplication>
#include <QWidget>
#include <chrono>

#include "clipboard_numbers.h"
#include "x11_selection_read.h"

namespace zentavo::ui {
namespace {

using namespace std::chrono_literals;

// As long as Qt's X11 clipboard waits for one answer from an owner.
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

ClipboardRequest::ClipboardRequest(QWidget& window) : QObject(&window), window_(window) {}

ClipboardRequest::~ClipboardRequest() = default;

void ClipboardRequest::ask(QClipboard::Mode mode) {
    if (read_) {
        return;
    }
    xcb_connection_t* x = X11Connection();
    if (x == nullptr || OwnedHere(mode)) {
        emit answered(ClipboardText(mode));
        return;
    }
    auto answer = [this](const QString& text) {
        read_.reset();
        if (window_.isVisible()) {
            emit answered(CutForPaste(text));
        }
    };
    read_ = std::make_unique<X11SelectionRead>(x, mode, kClipboardBytesRead, kOwnerPatience, *this,
                                               answer);
}

}  // namespace zentavo::ui
