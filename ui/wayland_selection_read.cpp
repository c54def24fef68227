/*
 * Gathers text from a non-blocking pipe, a piece each time the notifier reports data, until
 * finish() hands it to the answer and lets the pipe go. The end of file or a full buffer gives the
 * bytes gathered; a read error, the end of the patience or a negative pipe gives an empty text.
 */
#include "wayland_selection_read.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zentavo::ui {

WaylandSelectionRead::WaylandSelectionRead(int pipe, int maxBytes,
                                           std::chrono::milliseconds patience, QObject& context,
                                           std::function<void(QString)> done)
    : pipe_(pipe), maxBytes_(maxBytes), answer_(context, std::move(done)) {
    if (pipe_ < 0) {
        finish({});
        return;
    }
    bytes_.reserve(maxBytes_);
    readable_ = std::make_unique<QSocketNotifier>(pipe_, QSocketNotifier::Read);
    QObject::connect(readable_.get(), &QSocketNotifier::activated, [this] { readSome(); });
    answer_.waitAtMost(patience, [this] { finish({}); });
}

WaylandSelectionRead::~WaylandSelectionRead() {
    letGo();
}

void WaylandSelectionRead::readSome() {
    const qsizetype had = bytes_.size();
    // Grown to the limit for read() to write into, then cut to what came: 10 bytes had and 5 got
    // leave 15.
    bytes_.resize(maxBytes_);
    const ssize_t got = ::read(pipe_, bytes_.data() + had, static_cast<size_t>(maxBytes_ - had));
    bytes_.resize(had + (got > 0 ? got : 0));
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (got < 0) {
        finish({});
    } else if (got == 0 || bytes_.size() == maxBytes_) {
        // A longer text is refused anyway; the owner sees the pipe close and stops writing.
        finish(QString::fromUtf8(bytes_));
    }
}

void WaylandSelectionRead::finish(const QString& text) {
    if (answer_.give(text)) {
        letGo();
    }
}

// May run again from the destructor; the -1 left in pipe_ prevents a second close.
void WaylandSelectionRead::letGo() {
    answer_.stopWaiting();
    // Switched off, not deleted: this may be running inside the notifier's own signal.
    if (readable_) {
        readable_->setEnabled(false);
    }
    if (pipe_ >= 0) {
        ::close(std::exchange(pipe_, -1));
    }
}

}  // namespace zentavo::ui
