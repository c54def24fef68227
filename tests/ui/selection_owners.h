#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QClipboard>
#include <QProcess>
#include <QTemporaryFile>
#include <atomic>
#include <thread>

#include "x_server.h"

namespace zentavo::testing {

// Another program that holds a selection on the X server that the test runs on (DISPLAY),
// for the paste tests.
class OtherOwner {
  public:
    virtual ~OtherOwner() = default;
    // It holds the selection by now.
    bool owns() const { return owns_; }

  protected:
    bool owns_ = false;
};

// xclip holding `text` in the selection of `mode`, as a user runs it from a terminal.
class XclipOwner : public OtherOwner {
  public:
    XclipOwner(QClipboard::Mode mode, const QByteArray& text);
    ~XclipOwner() override;

    // It keeps the selection and never answers again, as a program stopped in a debugger or
    // by Ctrl+Z does.
    void freeze();

  private:
    QTemporaryFile file_;
    QProcess xclip_;
};

// An old X program's way with the clipboard: it holds its text only as Latin-1 (STRING) and
// refuses every other form. It answers from a thread of its own, on a connection of its own.
class LatinOnlyOwner : public OtherOwner {
  public:
    explicit LatinOnlyOwner(const QByteArray& text);
    ~LatinOnlyOwner() override;

  private:
    void answer(const xcb_selection_request_event_t& request);

    Connection x_;
    xcb_window_t window_ = XCB_NONE;
    QByteArray text_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace zentavo::testing
