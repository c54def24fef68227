#include "wayland_selection_read.h"

#include <unistd.h>

#include <QMetaObject>
#include <cerrno>
#include <utility>

namespace zentavo::ui {

WaylandSelectionRead::WaylandSelectionRead(int pipe, int maxBytes,
                                           std::chrono::milliseconds patience, QObject& context,
                                           std::function<void(QString)> done)
    : pipe_(pipe), maxBytes_(maxBytes), context_(context), done_(std::move(done)) {
    if (pipe_ < 0) {
        finish({});
        return;
    }
    bytes_.reserve(maxBytes_);
    readable_ = std::make_unique<QSocketNotifier>(pipe_, QSocketNotifier::Read);
    QObject::connect(readable_.get(), &QSocketNotifier::activated, [this] { readSome(); });
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, [this] { finish({}); });
    deadline_.start(patience);
}

WaylandSelectionRead::~WaylandSelectionRead() {
    letGo();
}

void WaylandSelectionRead::readSome() {
    const qsizetype had = bytes_.size();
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
    if (finished_) {
        return;
    }
    finished_ = true;
    letGo();
    // Never from inside the notifier's signal: what the text sets off may open a modal box.
    // The context, not this read, receives the call, so that it may end the read.
    QMetaObject::invokeMethod(
        &context_, [done = done_, text] { done(text); }, Qt::QueuedConnection);
}

void WaylandSelectionRead::letGo() {
    deadline_.stop();
    if (readable_) {
        readable_->setEnabled(false);
    }
    if (pipe_ >= 0) {
        ::close(std::exchange(pipe_, -1));
    }
}

}  // namespace zentavo::ui
